#pragma once
#include <QCheckBox>

namespace kf {

// A check box whose caption breaks into lines where its column is narrower
// than the caption: the text stays as given (no line break of its own), the
// box grows in height instead of cutting the words off at the right.
class WrappingCheckBox : public QCheckBox {
public:
    explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    // Where the indicator ends and the caption begins.
    int textLeft() const;
    QRect textRect(int width) const;
};

} // namespace kf
