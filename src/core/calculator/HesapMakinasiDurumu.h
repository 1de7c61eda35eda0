#pragma once
// Working state and key rules of the pop-up calculator, without a window.
// Operations run strictly left to right: 1 + 2 x 3 = gives 9. The running
// value is an exact amount (four decimals, products and quotients rounded
// half to even), since its result goes into a money field.
#include <QLocale>
#include <QString>

#include "platform/Money.h"

namespace kf {

class HesapMakinasiDurumu {
public:
    explicit HesapMakinasiDurumu(const QLocale& yerel = QLocale());

    // One key: a digit, the decimal separator of the locale, '.', '+', '-',
    // 'x', '/', '=', 'C' or '\b' (back-space). Anything else is ignored.
    void tus(QChar t);

    void rakam(QChar c);          // digit or the decimal separator
    void geriSil();
    void temizle();               // "C"
    void islem(QChar islemTusu);  // '+', '-', 'x', '/'
    void esittir();

    QString ekran() const { return ekran_; }
    QChar ondalikAyirac() const { return ayirac_; }

    QString pending_operation;
    Money running_total;
    bool answer_shown = false;

    static QString sifiraBolmeHatasi();

private:
    enum class Kapanis { Tamam, SayiDegil, SifiraBolme };
    Kapanis operandKapat();
    void kapatVeGoster(const QString& sonrakiIslem);
    void sonucGoster();

    QLocale yerel_;
    QChar ayirac_;
    QString ekran_ = QStringLiteral("0");
};

} // namespace kf
