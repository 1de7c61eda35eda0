#include "core/helpers/SayiMetin.h"

#include <QLocale>

#include "core/helpers/YerelAyarlar.h"

namespace kf {

bool SayisalMi(const QString& metin)
{
    const QChar ayirac = ondalikAyiraci();
    int ayiracSayisi = 0;
    for (QChar c : metin) {
        if (c == ayirac) {
            if (++ayiracSayisi > 1)
                return false;
        } else if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

Money TutaraCevir(const QString& metin)
{
    QString s = metin;
    s.remove(binlikAyiraci());
    s = s.trimmed();
    if (s.isEmpty())
        return Money();
    const QChar ayirac = ondalikAyiraci();
    if (ayirac != u'.') {
        if (s.contains(u'.'))
            return Money();
        s.replace(ayirac, u'.');
    }
    if (const auto m = Money::parse(s))
        return *m;
    // More decimals than a money value keeps: round as the money type does.
    bool ok = false;
    const double d = QLocale::c().toDouble(s, &ok);
    return ok ? Money::fromDouble(d) : Money();
}

int TamSayiyaCevir(const QString& metin)
{
    bool ok = false;
    const int n = metin.trimmed().toInt(&ok, 10);
    return ok ? n : 0;
}

QString OndalikAyiraciDuzelt(const QString& metin)
{
    const QChar ayirac = ondalikAyiraci();
    QString s = metin;
    for (QChar& c : s)
        if (c == u',' || c == u'.')
            c = ayirac;
    return s;
}

} // namespace kf
