#include "core/calculator/HesapMakinasiAc.h"

#include "core/calculator/TfrmCalculator.h"
#include "platform/Dataset.h"

#include <QLocale>
#include <QWidget>

namespace kf {

namespace {

bool acilabilir(QWidget* edit, bool atla)
{
    return edit && !atla && edit->hasFocus() && edit->isEnabled() && !edit->property("readOnly").toBool();
}

// Runs the calculator; true with the transferred amount in `tutar`.
bool hesapla(QWidget* edit, int dikeyOfset, int yatayOfset, QWidget* sahipForm, Money& tutar)
{
    bool aktarildi = false;
    {
        TfrmCalculator f(sahipForm);
        f.move(yatayOfset + edit->x() + edit->width(), dikeyOfset + edit->y());
        f.exec();
        if (f.Aktar) {
            bool ok = false;
            const double deger = QLocale().toDouble(f.Sonuc, &ok);
            if (ok) {
                tutar = Money::fromDouble(deger);
                aktarildi = true;
            }
        }
    }
    edit->setFocus();
    return aktarildi;
}

} // namespace

bool HesapMakinasiAc(Field& ondalikAlan, QWidget* edit, bool atla, int dikeyOfset, int yatayOfset,
                     QWidget* sahipForm)
{
    if (!acilabilir(edit, atla))
        return false;
    Money tutar;
    if (!hesapla(edit, dikeyOfset, yatayOfset, sahipForm, tutar))
        return false;
    ondalikAlan.setMoney(tutar);
    return true;
}

bool HesapMakinasiAcCurrency(Field& paraAlan, QWidget* edit, bool atla, int dikeyOfset, int yatayOfset,
                             QWidget* sahipForm)
{
    if (!acilabilir(edit, atla))
        return false;
    Money tutar;
    if (!hesapla(edit, dikeyOfset, yatayOfset, sahipForm, tutar))
        return false;
    paraAlan.setDecimal(tutar.toLongDouble());
    return true;
}

} // namespace kf
