/*
 * Arithmetic on the billionths count widens to 128-bit integers through the exact helpers. Each
 * result passes fitRaw on its way back to 64 bits.
 */
#include "platform/Decimal.h"
#include <algorithm>
#include <cmath>
#include "platform/ExactArithmetic.h"
#include "platform/Money.h"

namespace kf {

using exact::Int128;

Decimal Decimal::fromInt(qint64 units)
{
    return fromRaw(exact::fitRaw(exact::mulChecked(units, Scale)));
}

Decimal Decimal::fromDouble(double value)
{
    // The negated test also throws on NaN. The 9.2e18 bound keeps the cast to qint64 in range.
    const long double scaled = std::nearbyint(static_cast<long double>(value) * Scale);
    if (!(std::fabs(scaled) < 9.2e18L))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return fromRaw(static_cast<qint64>(scaled));
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const auto raw = exact::parseScaled(text, Places);
    if (!raw)
        return std::nullopt;
    return fromRaw(*raw);
}

Decimal Decimal::fromMoney(Money amount)
{
    // Money's raw count is multiplied by the ratio of the two scales to become billionths.
    return fromRaw(exact::fitRaw(exact::mulChecked(amount.raw(), Scale / Money::Scale)));
}

Money Decimal::toMoney(Rounding rounding) const
{
    const int d = std::clamp(rounding.decimals, 0, 4);
    // Rounds away the billionths below the wanted decimals, then pads back up to Money's four
    // places: with two decimals, 1.23456 gives 123 units, times 100 makes 12300.
    const Int128 units = exact::divRound(m_raw, exact::pow10(Places - d), rounding.ties);
    return Money::fromRaw(exact::fitRaw(units * exact::pow10(4 - d)));
}

Decimal Decimal::rounded(Rounding rounding) const
{
    const int d = std::clamp(rounding.decimals, 0, Places);
    const Int128 unit = exact::pow10(Places - d);
    return fromRaw(exact::fitRaw(exact::divRound(m_raw, unit, rounding.ties) * unit));
}

QString Decimal::toString(int decimals) const
{
    decimals = std::clamp(decimals, 0, Places);
    const Int128 scaled = exact::divRound(m_raw, exact::pow10(Places - decimals), Ties::ToEven);
    const bool negative = scaled < 0;
    const Int128 mag = negative ? -scaled : scaled;
    const Int128 p = exact::pow10(decimals);
    QString s = QString::number(qulonglong(mag / p));
    if (decimals > 0)
        s += u'.' + QString::number(qulonglong(mag % p)).rightJustified(decimals, u'0');
    return negative ? u'-' + s : s;
}

QString Decimal::toString() const
{
    int decimals = Places;
    qint64 r = m_raw;
    // Strips trailing zeros from the raw count to find the fewest decimals: 12.5 is 12500000000,
    // which loses eight zeros and leaves one decimal. Zero ends with no decimals.
    while (decimals > 0 && r % 10 == 0) {
        r /= 10;
        --decimals;
    }
    return toString(decimals);
}

Decimal Decimal::operator-() const
{
    // Negation is done in 128 bits because the most negative qint64 has no positive counterpart.
    return fromRaw(exact::fitRaw(-Int128(m_raw)));
}

Decimal Decimal::operator+(Decimal o) const
{
    return fromRaw(exact::fitRaw(Int128(m_raw) + o.m_raw));
}

Decimal Decimal::operator-(Decimal o) const
{
    return fromRaw(exact::fitRaw(Int128(m_raw) - o.m_raw));
}

} // namespace kf
