#include "core/helpers/SayiMetin.h"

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
    // More decimals than an amount keeps are rounded exactly, halves to even;
    // a binary double would turn 16 digits into an approximation.
    return Money::parse(s).value_or(Money());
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
