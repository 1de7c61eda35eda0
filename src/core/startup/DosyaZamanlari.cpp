#include "core/startup/DosyaZamanlari.h"

#include <QFile>
#include <QFileInfo>

namespace kf {

bool DosyaZamanlariOku(const QString& dosya, QDateTime& olusturma, QDateTime& sonErisim, QDateTime& sonYazma)
{
    olusturma = sonErisim = sonYazma = QDateTime();
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QFileInfo bilgi(dosya);
    olusturma = bilgi.birthTime().isValid() ? bilgi.birthTime() : bilgi.metadataChangeTime();
    sonErisim = bilgi.lastRead();
    sonYazma = bilgi.lastModified();
    return true;
}

void DosyaBoyZamanOku(const QString& dosya, qint64& boy, QDateTime& sonYazma)
{
    const QFileInfo bilgi(dosya);
    boy = bilgi.exists() ? bilgi.size() : -1;
    QDateTime o, e;
    DosyaZamanlariOku(dosya, o, e, sonYazma);
}

} // namespace kf
