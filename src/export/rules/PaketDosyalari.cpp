/*
 * Builds the package file names, joins a folder and a name, and writes or copies files through
 * SteadySaveFile, whose finish() decides whether the write succeeded.
 */
#include "export/rules/PaketDosyalari.h"

#include <QFile>

#include "core/helpers/MetinYardimcilari.h"
#include "export/packages/PaketDegerleri.h"
#include "platform/SteadyWriteback.h"

namespace kf {

QString PaketDosyaAdi(PaketTuru tur, const QString& firma, const QDate& ilkGun, const QDate& sonGun)
{
    QString ad = (tur == PaketTuru::Fatura ? QStringLiteral("FT_") : QStringLiteral("DK_"))
               + TurkceKarakterTemizle(BoslukSil(firma)) + u'_' + NoktaVirgulSil(paket::kisaTarihMetni(ilkGun)) + u'_'
               + NoktaVirgulSil(paket::kisaTarihMetni(sonGun)) + QStringLiteral(".xml");
    // The name is checked after it is put together, so a forbidden character from the firm's name
    // or from the locale's date (a short date written with "/") becomes "_".
    for (QChar& c : ad)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    return ad;
}

QString KlasordekiDosya(const QString& klasor, const QString& ad)
{
    // An empty folder gives the bare name.
    if (klasor.isEmpty() || klasor.endsWith(u'/'))
        return klasor + ad;
    return klasor + u'/' + ad;
}

bool DosyaYaz(const QString& yol, const QByteArray& icerik)
{
    SteadySaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(icerik);
    return f.finish();
}

bool DosyaKopyala(const QString& kaynak, const QString& hedef)
{
    QFile k(kaynak);
    // The package's copy is as large as the package: handed to the disk as it goes.
    SteadySaveFile h(hedef);
    if (!k.open(QIODevice::ReadOnly) || !h.open(QIODevice::WriteOnly))
        return false;
    // 64 KiB reused for every piece; it is left uninitialized because read() fills it before each
    // write.
    QByteArray parca(1 << 16, Qt::Uninitialized);
    for (qint64 n; (n = k.read(parca.data(), parca.size())) > 0;)
        if (h.write(parca.constData(), n) != n)
            return false;
    // read() ends the loop both at the end of the file (0) and on an error (-1), so error() tells
    // the two apart; the copy is finished only when the whole source was read.
    return k.error() == QFileDevice::NoError && h.finish();
}

} // namespace kf
