#include "platform/FormatMask.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace kf {

namespace {

struct Section {
    int minInt = 0;      // '0' before the point
    int minDec = 0;      // '0' after the point
    int maxDec = 0;      // '0' and '#' after the point
    bool grouping = false;
    QString prefix;      // literal text before the first placeholder
    QString suffix;      // literal text after the last placeholder
};

Section parseSection(const QString& s)
{
    Section r;
    int first = -1, last = -1;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'0' || c == u'#' || c == u',' || c == u'.') {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) {
        r.prefix = s;
        return r;
    }
    r.prefix = s.left(first);
    r.suffix = s.mid(last + 1);
    bool afterPoint = false;
    for (int i = first; i <= last; ++i) {
        const QChar c = s[i];
        if (c == u'.') afterPoint = true;
        else if (c == u',' && !afterPoint) r.grouping = true;
        else if (c == u'0') (afterPoint ? (++r.minDec, ++r.maxDec) : ++r.minInt);
        else if (c == u'#' && afterPoint) ++r.maxDec;
    }
    return r;
}

QString render(const Section& sec, long double absValue, const QLocale& loc)
{
    const long double scale = std::pow(10.0L, sec.maxDec);
    const long double scaled = std::floor(absValue * scale + 0.5L);
    QString digits = QString::number(static_cast<qulonglong>(scaled));
    while (digits.size() <= sec.maxDec) digits.prepend(u'0');
    QString intPart = digits.left(digits.size() - sec.maxDec);
    QString decPart = digits.right(sec.maxDec);
    // Trim optional decimals, then optional leading integer zeros.
    while (decPart.size() > sec.minDec && decPart.endsWith(u'0')) decPart.chop(1);
    while (intPart.size() > sec.minInt && intPart.startsWith(u'0')) intPart.remove(0, 1);
    while (intPart.size() < sec.minInt) intPart.prepend(u'0');
    if (sec.grouping) {
        const QString sep = loc.groupSeparator();
        for (int i = intPart.size() - 3; i > 0; i -= 3) intPart.insert(i, sep);
    }
    QString out = intPart;
    if (!decPart.isEmpty()) out += loc.decimalPoint() + decPart;
    return sec.prefix + out + sec.suffix;
}

} // namespace

QString formatMask(const QString& mask, long double value, const QLocale& locale)
{
    const QStringList parts = mask.split(u';');
    const Section positive = parseSection(parts.value(0));
    if (value == 0 && parts.size() > 2 && !parts[2].isEmpty())
        return render(parseSection(parts[2]), 0, locale);
    if (value < 0) {
        if (parts.size() > 1 && !parts[1].isEmpty())
            return render(parseSection(parts[1]), -value, locale);
        const QString body = render(positive, -value, locale);
        // A value that rounds to nothing shows no sign.
        return body.contains(QRegularExpression(QStringLiteral("[1-9]"))) ? u'-' + body : body;
    }
    return render(positive, value, locale);
}

} // namespace kf
