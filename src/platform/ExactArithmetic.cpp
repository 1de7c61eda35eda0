#include "platform/ExactArithmetic.h"

namespace kf::exact {

std::optional<qint64> parseScaled(QStringView text, int places)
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
    constexpr Int128 Max = std::numeric_limits<qint64>::max();
    Int128 whole = 0;
    int digits = 0;
    for (; i < text.size() && text[i].isDigit(); ++i, ++digits) {
        whole = whole * 10 + (text[i].unicode() - u'0');
        if (whole > Max)
            return std::nullopt;
    }
    // The first `places` decimals are kept; the one after them and whether
    // anything non-zero follows it decide the rounding.
    Int128 frac = 0;
    int fracDigits = 0;
    int next = -1;
    bool beyond = false;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        for (; i < text.size() && text[i].isDigit(); ++i, ++fracDigits) {
            const int d = text[i].unicode() - u'0';
            if (fracDigits < places)
                frac = frac * 10 + d;
            else if (fracDigits == places)
                next = d;
            else if (d != 0)
                beyond = true;
        }
    }
    if (i != text.size() || digits + fracDigits == 0)
        return std::nullopt;
    const int kept = fracDigits < places ? fracDigits : places;
    Int128 raw = whole * pow10(places) + frac * pow10(places - kept);
    if (next > 5 || (next == 5 && (beyond || (raw % 2) != 0)))
        ++raw;
    if (raw > Max)
        return std::nullopt;
    const qint64 r = static_cast<qint64>(raw);
    return negative ? -r : r;
}

} // namespace kf::exact
