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
    const long double scaled = std::nearbyint(static_cast<long double>(value) * Scale);
    if (!(std::fabs(scaled) < 9.2e18L))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return fromRaw(static_cast<qint64>(scaled));
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text[0] == u'-' || text[0] == u'+') {
        negative = text[0] == u'-';
        ++i;
    }
    Int128 value = 0;   // in billionths
    int digits = 0;
    for (; i < text.size() && text[i].isDigit(); ++i, ++digits) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > std::numeric_limits<qint64>::max())
            return std::nullopt;
    }
    value *= Scale;
    int fracDigits = 0;
    int next = -1;       // the first decimal past the ninth
    bool beyond = false; // anything non-zero after it
    if (i < text.size() && text[i] == u'.') {
        ++i;
        Int128 unit = Scale / 10;
        for (; i < text.size() && text[i].isDigit(); ++i, ++fracDigits) {
            const int d = text[i].unicode() - u'0';
            if (fracDigits < Places) {
                value += d * unit;
                unit /= 10;
            } else if (fracDigits == Places) {
                next = d;
            } else if (d != 0) {
                beyond = true;
            }
        }
    }
    if (i != text.size() || digits + fracDigits == 0)
        return std::nullopt;
    if (next > 5 || (next == 5 && (beyond || (value % 2) != 0)))
        ++value;
    if (value > std::numeric_limits<qint64>::max())
        return std::nullopt;
    const qint64 r = static_cast<qint64>(value);
    return fromRaw(negative ? -r : r);
}

Decimal Decimal::fromMoney(Money amount)
{
    return fromRaw(exact::fitRaw(exact::mulChecked(amount.raw(), Scale / Money::Scale)));
}

Money Decimal::toMoney(Rounding rounding) const
{
    const int d = std::clamp(rounding.decimals, 0, 4);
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
    while (decimals > 0 && r % 10 == 0) {
        r /= 10;
        --decimals;
    }
    return toString(decimals);
}

Decimal Decimal::operator-() const
{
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
