#include "core/helpers/YerelAyarlar.h"

#include <QLocale>

namespace kf {
namespace {

QChar ilkAyirac(const QString& format, QChar yedek)
{
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    return yedek;
}

QChar ilkKarakter(const QString& s, QChar yedek) { return s.isEmpty() ? yedek : s.front(); }

} // namespace

QChar ondalikAyiraci() { return ilkKarakter(QLocale().decimalPoint(), u'.'); }
QChar binlikAyiraci() { return ilkKarakter(QLocale().groupSeparator(), u','); }
QChar tarihAyiraci() { return ilkAyirac(kisaTarihFormati(), u'.'); }
QChar saatAyiraci() { return ilkAyirac(uzunSaatFormati(), u':'); }
QString kisaTarihFormati() { return QLocale().dateFormat(QLocale::ShortFormat); }
QString uzunSaatFormati() { return QLocale().timeFormat(QLocale::LongFormat); }

} // namespace kf
