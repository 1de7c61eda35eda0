#include "platform/WideAmount.h"

namespace kf {

WideAmount WideAmount::operator+(WideAmount o) const
{
    exact::Int128 r = 0;
    if (__builtin_add_overflow(m_raw, o.m_raw, &r))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return fromRaw(r);
}

WideAmount WideAmount::operator*(qint64 n) const { return fromRaw(exact::mulChecked(m_raw, n)); }

QString WideAmount::toString(int decimals) const
{
    decimals = qBound(0, decimals, 4);
    const exact::Int128 unit = exact::pow10(4 - decimals);
    const exact::Int128 value = exact::divRound(m_raw, unit, Ties::AwayFromZero);
    exact::Int128 magnitude = value < 0 ? -value : value;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    if (digits.size() <= decimals)
        digits = QString(decimals + 1 - digits.size(), u'0') + digits;
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    return value < 0 ? u'-' + digits : digits;
}

} // namespace kf
