#include "invoicing/sidetables/FaturaEkDosyalari.h"

#include "core/helpers/ByteDosya.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QFileInfo>

namespace kf {

qint64 DosyaBoyuOku(const QString& dosya)
{
    const QFileInfo f(dosya);
    return f.exists() ? f.size() : -1;
}

QDateTime DosyaZamaniOku(const QString& dosya)
{
    const QFileInfo f(dosya);
    const QDateTime t = f.exists() ? f.lastModified() : QDateTime();
    if (!t.isValid())
        throw DosyaHatasi(QStringLiteral("HATA: %1 dosyasının zamanı okunamadı!").arg(dosya));
    return t.toLocalTime();
}

bool FaturaEkleriSaltOkunur(const QVariant& efaturaStatus)
{
    if (!efaturaStatus.isValid() || efaturaStatus.isNull())
        return false;
    const int durum = efaturaStatus.toInt();
    return durum != 10 && durum != -1;
}

bool FaturaEkiYukle(Dataset& ekler, qint64 faturaId, const QString& dosya)
{
    if (dosya.isEmpty() || !QFileInfo(dosya).isFile())
        return false;
    const QString ad = QFileInfo(dosya).fileName();
    const int adSutunu = ekler.field(QStringLiteral("DOSYAADI")).index();
    for (int r = 0; r < ekler.recordCount(); ++r)
        if (ekler.cell(r, adSutunu).toString() == ad) {
            showErrorMessage(QStringLiteral("HATA: ") + dosya +
                       QStringLiteral(" dosyası zaten yüklenmiş! Yenilemek istiyorsanız silip yeniden yükleyiniz."));
            return false;
        }
    const auto buyuk = [&dosya] {
        showErrorMessage(QStringLiteral("HATA: %1 dosyası %2 MB'den büyük! Faturaya en fazla %2 MB'lik bir dosya "
                                        "eklenebilir.")
                             .arg(dosya, QString::number(kEnBuyukFaturaEki >> 20)));
        return false;
    };
    const qint64 boy = DosyaBoyuOku(dosya);
    if (boy > kEnBuyukFaturaEki)
        return buyuk();
    const QDateTime zaman = DosyaZamaniOku(dosya);
    QByteArray veri;
    DosyadanByteDizisiOku(dosya, veri);
    // It may have grown since its size was read.
    if (veri.size() > kEnBuyukFaturaEki)
        return buyuk();

    ekler.append();
    try {
        ekler.field(QStringLiteral("FTFATURAID")).setInteger(faturaId);
        ekler.field(QStringLiteral("DOSYAADI")).setString(ad);
        ekler.field(QStringLiteral("DOSYABOYU")).setInteger(boy);
        ekler.field(QStringLiteral("DOSYAZAMANI")).setDateTime(zaman);
        ekler.field(QStringLiteral("DOSYA")).setBytes(veri);
        ekler.post();
    } catch (...) {
        ekler.cancel();
        throw;
    }
    showInfoMessage(dosya + QStringLiteral(" dosyası yüklendi."));
    return true;
}

} // namespace kf
