#pragma once
#include <QLayout>
#include <QList>

namespace kf {

// Lays its items out left to right and starts a new line when the next one no
// longer fits, so that a panel of boxes and buttons works on a narrow screen
// too: the window grows taller instead of cutting its right edge off.
class AkisDuzeni : public QLayout {
public:
    explicit AkisDuzeni(QWidget* parent = nullptr, int yatayAra = 6, int dikeyAra = 2);
    ~AkisDuzeni() override;

    void addItem(QLayoutItem* oge) override;
    int count() const override { return int(ogeler_.size()); }
    QLayoutItem* itemAt(int i) const override { return ogeler_.value(i); }
    QLayoutItem* takeAt(int i) override;
    // Puts a widget before the item at `yer`.
    void insertWidget(int yer, QWidget* w);

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return yerlestir(QRect(0, 0, genislik, 0), false); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;

private:
    int yerlestir(const QRect& alan, bool uygula) const;

    QList<QLayoutItem*> ogeler_;
    int yatayAra_;
    int dikeyAra_;
};

} // namespace kf
