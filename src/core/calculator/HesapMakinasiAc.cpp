/*
 * Opens the pop-up calculator beside a money editor the user may change, and writes a transferred
 * result into a dataset field. Both entry points share one helper that checks the editor, runs the
 * dialog modally and returns the amount. They differ only in storing it as money or as a decimal.
 */
#include "core/calculator/HesapMakinasiAc.h"

#include "core/calculator/TfrmCalculator.h"
#include "platform/Dataset.h"
#include "platform/MoneyText.h"

#include <QWidget>
#include <optional>

namespace kf {

namespace {

bool acilabilir(QWidget* edit, bool atla)
{
    return edit && !atla && edit->hasFocus() && edit->isEnabled() && !edit->property("readOnly").toBool();
}

// Runs the calculator for an editor the user may change; the amount it
// transferred, if any.
std::optional<Money> hesapla(QWidget* edit, bool atla, int dikeyOfset, int yatayOfset, QWidget* sahipForm)
{
    if (!acilabilir(edit, atla))
        return std::nullopt;
    std::optional<Money> tutar;
    {
        TfrmCalculator f(sahipForm);
        // Left edge just past the editor: an editor at x=100, width 80, with yatayOfset 10 puts
        // the calculator at x=190.
        f.move(yatayOfset + edit->x() + edit->width(), dikeyOfset + edit->y());
        f.exec();
        if (f.Aktar)
            tutar = moneyFromLocaleText(f.Sonuc);
    }
    // The dialog's scope has closed, so focus returns after it is gone, whether or not anything
    // was transferred.
    edit->setFocus();
    return tutar;
}

} // namespace

bool HesapMakinasiAc(Field& ondalikAlan, QWidget* edit, bool atla, int dikeyOfset, int yatayOfset,
                     QWidget* sahipForm)
{
    const auto tutar = hesapla(edit, atla, dikeyOfset, yatayOfset, sahipForm);
    if (tutar)
        ondalikAlan.setMoney(*tutar);
    return tutar.has_value();
}

bool HesapMakinasiAcCurrency(Field& paraAlan, QWidget* edit, bool atla, int dikeyOfset, int yatayOfset,
                             QWidget* sahipForm)
{
    const auto tutar = hesapla(edit, atla, dikeyOfset, yatayOfset, sahipForm);
    if (tutar)
        paraAlan.setDecimal(tutar->toLongDouble());
    return tutar.has_value();
}

} // namespace kf
