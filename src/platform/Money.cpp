#include "platform/Money.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "platform/ExactArithmetic.h"

namespace kf {

namespace {
const bool g_convertersRegistered = [] {
    QMetaType::registerConverter<Money, QString>([](const Money& m) { return m.toString(4); });
    QMetaType::registerConverter<Money, double>([](const Money& m) { return m.toDouble(); });
    return true;
}();

constexpr qint64 pow10i(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Integer division rounding half to even.
qint64 divHalfEven(qint64 value, qint64 unit)
{
    qint64 q = value / unit;
    qint64 r = value % unit;
    const qint64 twice = 2 * (r < 0 ? -r : r);
    if (twice > unit || (twice == unit && (q % 2) != 0))
        q += value < 0 ? -1 : 1;
    return q;
}
} // namespace

long double roundHalfEven(long double x, int decimals)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest
    // with ties to even unless somebody changed it.
    long double p = 1.0L;
    for (int i = 0; i < decimals; ++i)
        p *= 10.0L;
    return std::nearbyint(x * p) / p;
}

Money Money::fromDouble(long double value)
{
    const long double scaled = std::nearbyint(value * static_cast<long double>(Scale));
    if (!(std::fabs(scaled) < 9.2e18L))
        return fromRaw(scaled < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max());
    return fromRaw(static_cast<qint64>(scaled));
}

std::optional<Money> Money::parse(QStringView text)
{
    const auto raw = exact::parseScaled(text, 4);
    if (!raw)
        return std::nullopt;
    return fromRaw(*raw);
}

Money Money::rounded(int decimals) const
{
    if (decimals >= 4)
        return *this;
    if (decimals < 0)
        decimals = 0;
    const qint64 unit = pow10i(4 - decimals);
    return fromRaw(divHalfEven(m_raw, unit) * unit);
}

Money Money::rounded(Rounding rounding) const
{
    const int d = std::clamp(rounding.decimals, 0, 4);
    const qint64 unit = pow10i(4 - d);
    return fromRaw(exact::fitRaw(exact::divRound(m_raw, unit, rounding.ties) * unit));
}

// Every product and quotient below is formed exactly in 128 bits as a
// fraction num / den of the result's unit, 10^-decimals, and divided once
// with the named tie rule; only the final amount has to fit in 64 bits.
namespace {
using exact::Int128;

Money roundedAmount(Int128 num, Int128 den, Rounding rounding)
{
    const int d = std::clamp(rounding.decimals, 0, 4);
    const Int128 units = exact::divRound(num, den, rounding.ties);
    return Money::fromRaw(exact::fitRaw(exact::mulChecked(units, exact::pow10(4 - d))));
}

int moneyDecimals(Rounding r) { return std::clamp(r.decimals, 0, 4); }
int decimalDecimals(Rounding r) { return std::clamp(r.decimals, 0, Decimal::Places); }
} // namespace

Money Money::times(Decimal factor, Rounding rounding) const
{
    // raw·10^-4 × f·10^-9 in units of 10^-d: raw·f / 10^(13-d).
    const Int128 num = Int128(m_raw) * factor.raw();
    return roundedAmount(num, exact::pow10(13 - moneyDecimals(rounding)), rounding);
}

Money Money::percent(Decimal rate, Rounding rounding) const
{
    const Int128 num = Int128(m_raw) * rate.raw();
    return roundedAmount(num, exact::pow10(15 - moneyDecimals(rounding)), rounding);
}

Money Money::dividedBy(Decimal divisor, Rounding rounding) const
{
    if (divisor.isZero())
        throw ArithmeticError(ArithmeticError::Kind::DivisionByZero);
    // raw·10^-4 / (f·10^-9) in units of 10^-d: raw·10^(5+d) / f.
    const Int128 num = exact::mulChecked(Int128(m_raw), exact::pow10(5 + moneyDecimals(rounding)));
    return roundedAmount(num, divisor.raw(), rounding);
}

Money Money::share(Money part, Money whole, Rounding rounding) const
{
    if (whole.isZero())
        throw ArithmeticError(ArithmeticError::Kind::DivisionByZero);
    // raw × part / whole stays in units of 10^-4; in units of 10^-d divide
    // by a further 10^(4-d).
    const Int128 num = Int128(m_raw) * part.raw();
    const Int128 den = exact::mulChecked(Int128(whole.raw()), exact::pow10(4 - moneyDecimals(rounding)));
    return roundedAmount(num, den, rounding);
}

Decimal Money::ratio(Money part, Money whole, Rounding rounding)
{
    if (whole.isZero())
        throw ArithmeticError(ArithmeticError::Kind::DivisionByZero);
    const int d = decimalDecimals(rounding);
    const Int128 num = exact::mulChecked(Int128(part.raw()), exact::pow10(d));
    const Int128 units = exact::divRound(num, whole.raw(), rounding.ties);
    return Decimal::fromRaw(exact::fitRaw(exact::mulChecked(units, exact::pow10(Decimal::Places - d))));
}

Decimal Money::percentOf(Money part, Money whole, Rounding rounding)
{
    if (whole.isZero())
        throw ArithmeticError(ArithmeticError::Kind::DivisionByZero);
    const int d = decimalDecimals(rounding);
    const Int128 num = exact::mulChecked(Int128(part.raw()), exact::pow10(d + 2));
    const Int128 units = exact::divRound(num, whole.raw(), rounding.ties);
    return Decimal::fromRaw(exact::fitRaw(exact::mulChecked(units, exact::pow10(Decimal::Places - d))));
}

QList<Money> Money::splitEvenly(int parts, Rounding rounding) const
{
    QList<Money> out;
    if (parts <= 0)
        return out;
    const int d = moneyDecimals(rounding);
    const Money each = roundedAmount(m_raw, Int128(parts) * exact::pow10(4 - d), rounding);
    Money rest = *this;
    for (int i = 0; i + 1 < parts; ++i) {
        out.append(each);
        rest -= each;
    }
    out.append(rest);
    return out;
}

QList<Money> Money::splitByWeights(const QList<Money>& weights, Rounding rounding) const
{
    QList<Money> out;
    if (weights.isEmpty())
        return out;
    Money total;
    for (Money w : weights)
        total += w;
    Money rest = *this;
    for (qsizetype i = 0; i + 1 < weights.size(); ++i) {
        const Money part = total.isZero() ? Money() : share(weights[i], total, rounding);
        out.append(part);
        rest -= part;
    }
    out.append(rest);
    return out;
}

QString Money::toString(int decimals) const
{
    decimals = std::clamp(decimals, 0, 4);
    const qint64 unit = pow10i(4 - decimals);
    const qint64 scaled = divHalfEven(m_raw, unit); // value * 10^decimals
    const bool negative = scaled < 0;
    const quint64 mag = negative ? quint64(0) - quint64(scaled) : quint64(scaled);
    const quint64 p = quint64(pow10i(decimals));
    QString s = QString::number(mag / p);
    if (decimals > 0)
        s += u'.' + QString::number(mag % p).rightJustified(decimals, u'0');
    return negative ? u'-' + s : s;
}

} // namespace kf
