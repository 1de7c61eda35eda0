#include "platform/FloatAmount.h"

#include <QString>
#include <charconv>
#include <cmath>

namespace kf {

Money amountOfDouble(double value)
{
    // The shortest decimal that reads back as this double is the amount that
    // was written; the double itself × 10 000 is only near it.
    char text[400];
    if (std::isfinite(value)) {
        const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        if (r.ec == std::errc())
            if (const auto m = Money::parse(QString::fromLatin1(text, r.ptr - text)))
                return *m;
    }
    return Money::fromDouble(value);
}

} // namespace kf
