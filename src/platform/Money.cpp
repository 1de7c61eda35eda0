#include "platform/Money.h"
#include <algorithm>
#include <cmath>
#include <limits>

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
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text[0] == u'-' || text[0] == u'+') {
        negative = text[0] == u'-';
        ++i;
    }
    // Collect the integer part, up to five decimals (the fifth and the rest
    // decide the rounding) and remember whether anything non-zero followed.
    unsigned __int128 intPart = 0;
    int digits = 0;
    for (; i < text.size() && text[i].isDigit(); ++i, ++digits) {
        intPart = intPart * 10 + (text[i].unicode() - u'0');
        if (intPart > (unsigned __int128)std::numeric_limits<qint64>::max())
            return std::nullopt;
    }
    qint64 frac = 0;   // first four decimals
    int fracDigits = 0;
    int fifth = -1;    // fifth decimal
    bool beyond = false;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        for (; i < text.size() && text[i].isDigit(); ++i, ++fracDigits) {
            const int d = text[i].unicode() - u'0';
            if (fracDigits < 4)
                frac = frac * 10 + d;
            else if (fracDigits == 4)
                fifth = d;
            else if (d != 0)
                beyond = true;
        }
    }
    if (i != text.size() || digits + fracDigits == 0)
        return std::nullopt;
    for (int k = fracDigits; k < 4; ++k)
        frac *= 10;
    unsigned __int128 raw = intPart * Scale + frac;
    if (fifth > 5 || (fifth == 5 && (beyond || (raw % 2) != 0)))
        ++raw;
    if (raw > (unsigned __int128)std::numeric_limits<qint64>::max())
        return std::nullopt;
    const qint64 r = static_cast<qint64>(raw);
    return fromRaw(negative ? -r : r);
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
