#include "core/helpers/ByteDosya.h"

#include <QFile>
#include <QSaveFile>

namespace kf {

DosyaHatasi::DosyaHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()) {}

void ByteDizisiDosyayaYaz(const QByteArray& veri, const QString& dosyaAdi)
{
    // Written beside and renamed over, so a failed write never leaves half a document.
    QSaveFile f(dosyaAdi);
    if (!f.open(QIODevice::WriteOnly) || f.write(veri) != veri.size() || !f.commit())
        throw DosyaHatasi(QStringLiteral("%1 dosyası yazılamadı: %2").arg(dosyaAdi, f.errorString()));
}

void DosyadanByteDizisiOku(const QString& dosyaAdi, QByteArray& veri)
{
    QFile f(dosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        throw DosyaHatasi(QStringLiteral("%1 dosyası okunamadı: %2").arg(dosyaAdi, f.errorString()));
    QByteArray sonuc;
    char blok[1024];
    for (;;) {
        const qint64 n = f.read(blok, sizeof blok);
        if (n < 0)
            throw DosyaHatasi(QStringLiteral("%1 dosyası okunamadı: %2").arg(dosyaAdi, f.errorString()));
        if (n == 0)
            break;
        sonuc.append(blok, n);
    }
    veri = sonuc;
}

} // namespace kf
