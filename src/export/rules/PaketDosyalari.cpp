#include "export/rules/PaketDosyalari.h"

#include <QSaveFile>

#include "core/helpers/MetinYardimcilari.h"
#include "export/packages/PaketDegerleri.h"

namespace kf {

QString PaketDosyaAdi(PaketTuru tur, const QString& firma, const QDate& ilkGun, const QDate& sonGun)
{
    QString ad = (tur == PaketTuru::Fatura ? QStringLiteral("FT_") : QStringLiteral("DK_"))
               + TurkceKarakterTemizle(BoslukSil(firma)) + u'_' + NoktaVirgulSil(paket::kisaTarihMetni(ilkGun)) + u'_'
               + NoktaVirgulSil(paket::kisaTarihMetni(sonGun)) + QStringLiteral(".xml");
    for (QChar& c : ad)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    return ad;
}

QString KlasordekiDosya(const QString& klasor, const QString& ad)
{
    if (klasor.isEmpty() || klasor.endsWith(u'/'))
        return klasor + ad;
    return klasor + u'/' + ad;
}

bool DosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(icerik);
    return f.commit();
}

} // namespace kf
