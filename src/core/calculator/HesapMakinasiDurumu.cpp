#include "core/calculator/HesapMakinasiDurumu.h"

#include "platform/ExactArithmetic.h"
#include "platform/MoneyText.h"

namespace kf {

HesapMakinasiDurumu::HesapMakinasiDurumu(const QLocale& yerel)
    : yerel_(yerel)
{
    yerel_.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString ayirac = yerel_.decimalPoint();
    ayirac_ = ayirac.isEmpty() ? QLatin1Char('.') : ayirac.at(0);
}

QString HesapMakinasiDurumu::sifiraBolmeHatasi()
{
    return QStringLiteral("HATA: Sıfıra bölünemez!");
}

void HesapMakinasiDurumu::tus(QChar t)
{
    if (t.isDigit() && t.unicode() < 128)
        rakam(t);
    else if (t == ayirac_ || t == QLatin1Char('.'))
        rakam(ayirac_);
    else if (t == QLatin1Char('+') || t == QLatin1Char('-') || t == QLatin1Char('x') || t == QLatin1Char('/'))
        islem(t);
    else if (t == QLatin1Char('='))
        esittir();
    else if (t == QLatin1Char('C'))
        temizle();
    else if (t == QLatin1Char('\b'))
        geriSil();
}

void HesapMakinasiDurumu::rakam(QChar c)
{
    if (answer_shown) {
        answer_shown = false;
        ekran_.clear();
    }
    // A number has one decimal separator; a second one would make the display
    // unreadable for every later operation, so it is not taken.
    if (c == ayirac_ && ekran_.contains(ayirac_))
        return;
    if (ekran_ == QLatin1String("0"))
        ekran_.clear();
    ekran_ += c;
}

void HesapMakinasiDurumu::geriSil()
{
    if (!ekran_.isEmpty())
        ekran_.chop(1);
}

void HesapMakinasiDurumu::temizle()
{
    running_total = Money();
    ekran_.clear();
}

HesapMakinasiDurumu::Kapanis HesapMakinasiDurumu::operandKapat()
{
    if (ekran_.trimmed().isEmpty()) {
        pending_operation.clear();
        running_total = Money();
        return Kapanis::Tamam;
    }
    const std::optional<Money> okunan = moneyFromLocaleText(ekran_.trimmed(), yerel_);
    if (!okunan)
        return Kapanis::SayiDegil;
    const Money deger = *okunan;
    using namespace exact;
    try {
        if (pending_operation.isEmpty())
            running_total = deger;
        else if (pending_operation == QLatin1String("+"))
            running_total = deger + running_total;
        else if (pending_operation == QLatin1String("x"))
            running_total = Money::fromRaw(
                fitRaw(divRound(mulChecked(deger.raw(), running_total.raw()), Money::Scale, Ties::ToEven)));
        else if (pending_operation == QLatin1String("/")) {
            if (deger.isZero())
                return Kapanis::SifiraBolme;
            running_total = Money::fromRaw(
                fitRaw(divRound(mulChecked(running_total.raw(), Money::Scale), deger.raw(), Ties::ToEven)));
        } else if (pending_operation == QLatin1String("-"))
            running_total = running_total - deger;
    } catch (const ArithmeticError&) {
        // Beyond what an amount can hold: the key is not taken.
        return Kapanis::SayiDegil;
    }
    return Kapanis::Tamam;
}

void HesapMakinasiDurumu::sonucGoster()
{
    // Every digit of the amount, never an exponent: the result is transferred as shown.
    QString s = running_total.toString(4);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    ekran_ = s.replace(u'.', ayirac_);
    answer_shown = true;
}

// An operation key and "=" both close the operand being typed; the operation
// key then waits for the next operand, "=" waits for nothing.
void HesapMakinasiDurumu::kapatVeGoster(const QString& sonrakiIslem)
{
    switch (operandKapat()) {
    case Kapanis::Tamam:
        pending_operation = sonrakiIslem;
        sonucGoster();
        break;
    case Kapanis::SifiraBolme:
        // The operation and the total stay as they were; the next digit
        // replaces the message and the user can go on with another divisor.
        ekran_ = sifiraBolmeHatasi();
        answer_shown = true;
        break;
    case Kapanis::SayiDegil:
        break;
    }
}

void HesapMakinasiDurumu::islem(QChar islemTusu) { kapatVeGoster(QString(islemTusu)); }

void HesapMakinasiDurumu::esittir() { kapatVeGoster(QString()); }

} // namespace kf
