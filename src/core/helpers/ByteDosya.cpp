#include "core/helpers/ByteDosya.h"

#include <QFile>
#include "platform/SteadyWriteback.h"

#include <algorithm>
#include <cstring>

namespace kf {

DosyaHatasi::DosyaHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()) {}

void ByteDizisiDosyayaYaz(const QByteArray& veri, const QString& dosyaAdi)
{
    // Written beside and renamed over, so a failed write never leaves half a document.
    SteadySaveFile f(dosyaAdi);
    if (!f.open(QIODevice::WriteOnly) || f.write(veri) != veri.size() || !f.finish())
        throw DosyaHatasi(QStringLiteral("%1 dosyası yazılamadı: %2").arg(dosyaAdi, f.errorString()));
}

void DosyadanByteDizisiOku(const QString& dosyaAdi, QByteArray& veri)
{
    QFile f(dosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        throw DosyaHatasi(QStringLiteral("%1 dosyası okunamadı: %2").arg(dosyaAdi, f.errorString()));
    // The file's size is its one block; a file that grows meanwhile grows it
    // by half again at a time. The end is found by a small read of its own,
    // so a file read whole is never given room it does not fill.
    QByteArray sonuc(qsizetype(std::max<qint64>(f.size(), 0)), Qt::Uninitialized);
    qsizetype okunan = 0;
    const auto hata = [&] { return DosyaHatasi(QStringLiteral("%1 dosyası okunamadı: %2").arg(dosyaAdi, f.errorString())); };
    for (;;) {
        if (okunan == sonuc.size()) {
            char ek[4096];
            const qint64 n = f.read(ek, sizeof ek);
            if (n < 0)
                throw hata();
            if (n == 0)
                break;
            sonuc.resize(std::max<qsizetype>(4096, sonuc.size() + sonuc.size() / 2));
            std::memcpy(sonuc.data() + okunan, ek, std::size_t(n));
            okunan += qsizetype(n);
            continue;
        }
        const qint64 n = f.read(sonuc.data() + okunan, sonuc.size() - okunan);
        if (n < 0)
            throw hata();
        if (n == 0)
            break;
        okunan += qsizetype(n);
    }
    sonuc.truncate(okunan);
    veri = std::move(sonuc);
}

} // namespace kf
