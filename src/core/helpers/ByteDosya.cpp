#include "core/helpers/ByteDosya.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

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
    // The file's size is its one block; a file that grows meanwhile grows it
    // by half again at a time.
    QByteArray sonuc(qsizetype(std::max<qint64>(f.size(), 0)), Qt::Uninitialized);
    qsizetype okunan = 0;
    for (;;) {
        if (okunan == sonuc.size())
            sonuc.resize(std::max<qsizetype>(4096, sonuc.size() + sonuc.size() / 2));
        const qint64 n = f.read(sonuc.data() + okunan, sonuc.size() - okunan);
        if (n < 0)
            throw DosyaHatasi(QStringLiteral("%1 dosyası okunamadı: %2").arg(dosyaAdi, f.errorString()));
        if (n == 0)
            break;
        okunan += qsizetype(n);
    }
    sonuc.truncate(okunan);
    veri = std::move(sonuc);
}

} // namespace kf
