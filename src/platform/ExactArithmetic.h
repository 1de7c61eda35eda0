#pragma once
#include <QStringView>
#include <QtGlobal>
#include <limits>
#include <optional>
#include "platform/Rounding.h"

// 128-bit helpers shared by Money and Decimal: a product of two 64-bit values
// always fits, so a product or quotient is formed exactly and rounded once.
namespace kf::exact {

using Int128 = __int128;

inline Int128 pow10(int n)
{
    Int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

inline Int128 mulChecked(Int128 a, Int128 b)
{
    Int128 r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return r;
}

// num / den rounded to an integer by the tie rule; den must not be zero.
inline Int128 divRound(Int128 num, Int128 den, Ties ties)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Int128 q = num / den;
    const Int128 r = num % den;
    const Int128 twice = 2 * (r < 0 ? -r : r);
    const bool up = twice > den
        || (twice == den && (ties == Ties::AwayFromZero || (q % 2) != 0));
    if (up)
        q += num < 0 ? -1 : 1;
    return q;
}

inline qint64 fitRaw(Int128 v)
{
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return static_cast<qint64>(v);
}

// Text such as "-12.345" as a count of 10^-places units, rounded half to even
// on the decimals past `places`; nullopt when it is not a plain decimal number
// or does not fit 64 bits. Money and Decimal differ only in their places.
std::optional<qint64> parseScaled(QStringView text, int places);

} // namespace kf::exact
