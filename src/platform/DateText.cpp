/*
 * Parses the stored date-time text by fixed character positions, with one template serving both
 * QStringView and QLatin1String through a shared index accessor. Text that is only a date leaves
 * the time at midnight.
 */
#include "platform/DateText.h"

namespace kf {

namespace {

template <typename Text>
bool parseStored(Text t, QDate& date, QTime& time)
{
    const auto at = [&](qsizetype i) { return char16_t(t[i].unicode()); };
    const auto num = [&](qsizetype from, qsizetype len, int& out) {
        int v = 0;
        for (qsizetype i = from; i < from + len; ++i) {
            const char16_t c = at(i);
            if (c < u'0' || c > u'9')
                return false;
            v = v * 10 + (c - u'0');
        }
        out = v;
        return true;
    };
    int y, mo, d, h = 0, mi = 0, sec = 0, ms = 0;
    if (t.size() < 10 || at(4) != u'-' || at(7) != u'-' || !num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d))
        return false;
    if (t.size() > 10) {
        if (t.size() < 19 || (at(10) != u' ' && at(10) != u'T') || at(13) != u':' || at(16) != u':'
            || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, sec))
            return false;
        if (t.size() > 19) {
            // One to three fraction digits are allowed; a point with no digits (size 20) fails.
            if (at(19) != u'.' || t.size() > 23 || t.size() == 20 || !num(20, t.size() - 20, ms))
                return false;
            // The fraction is scaled up to milliseconds: ".5" gives size 21, so ms is multiplied
            // twice and becomes 500.
            for (qsizetype k = t.size(); k < 23; ++k)
                ms *= 10;
        }
    }
    date = QDate(y, mo, d);
    time = QTime(h, mi, sec, ms);
    // num() checks only for digits, so an impossible month, day or hour fails here, after date and
    // time have already been overwritten.
    return date.isValid() && time.isValid();
}

} // namespace

bool parseStoredDateTime(QStringView t, QDate& date, QTime& time) { return parseStored(t, date, time); }

bool parseStoredDateTime(QLatin1String t, QDate& date, QTime& time) { return parseStored(t, date, time); }

} // namespace kf
