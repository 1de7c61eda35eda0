#pragma once
// A titled group of radio buttons whose item index is the choice, as the
// dialogs' kind, scenario and type choices are: setItemIndex(-1) leaves no
// button checked, and `tiklandi` reports only the user's clicks (setting the
// index from code runs no handler).
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace kf {

class RadioGrubu : public QGroupBox {
    Q_OBJECT
public:
    RadioGrubu(const QString& baslik, const QStringList& ogeler, QWidget* parent = nullptr, int sutunlar = 1);

    int itemIndex() const;
    void setItemIndex(int i);
    QRadioButton* oge(int i) const;
    int count() const;

signals:
    void tiklandi(int i);

private:
    QButtonGroup* grup_;
};

} // namespace kf
