#include "platform/WideAmount.h"

namespace kf {

GenisTutar GenisTutar::operator+(GenisTutar o) const
{
    exact::Int128 r = 0;
    if (__builtin_add_overflow(m_raw, o.m_raw, &r))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return fromRaw(r);
}

GenisTutar GenisTutar::operator*(qint64 n) const { return fromRaw(exact::mulChecked(m_raw, n)); }

QString GenisTutar::toString(int decimals) const
{
    decimals = qBound(0, decimals, 4);
    const exact::Int128 birim = exact::pow10(4 - decimals);
    const exact::Int128 deger = exact::divRound(m_raw, birim, Ties::AwayFromZero);
    exact::Int128 mutlak = deger < 0 ? -deger : deger;
    QString rakamlar;
    do {
        rakamlar.prepend(QChar(u'0' + int(mutlak % 10)));
        mutlak /= 10;
    } while (mutlak > 0);
    if (rakamlar.size() <= decimals)
        rakamlar = QString(decimals + 1 - rakamlar.size(), u'0') + rakamlar;
    if (decimals > 0)
        rakamlar.insert(rakamlar.size() - decimals, u'.');
    return deger < 0 ? u'-' + rakamlar : rakamlar;
}

} // namespace kf
