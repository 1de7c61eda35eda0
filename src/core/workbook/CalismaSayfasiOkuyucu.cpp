#include "core/workbook/CalismaSayfasiOkuyucu.h"

#include "core/workbook/XlsOkuyucu.h"

#include <QFile>
#include <QFileInfo>

namespace kf {

std::optional<SayfaOkumaHatasi> CalismaSayfasiSatirlari(const QString& dosya, SatirAlicisi& alici)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return SayfaOkumaHatasi::Okunamadi;
    const QByteArray bas = f.read(8);
    f.close();
    // .xlsx is a zip package; .xls lives in an OLE compound file.
    if (bas.startsWith("PK\x03\x04"))
        return XlsxSatirlari(dosya, alici);
    if (bas == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return XlsSatirlari(dosya, alici);
    return SayfaOkumaHatasi::Okunamadi;
}

std::optional<CalismaSayfasi> CalismaSayfasiOku(const QString& dosya, SayfaOkumaHatasi* hata)
{
    return SayfaTopla([&](SatirAlicisi& a) { return CalismaSayfasiSatirlari(dosya, a); }, hata);
}

QString CalismaSayfasiHatasi(const QString& dosya, SayfaOkumaHatasi hata)
{
    const QString ad = QFileInfo(dosya).fileName();
    const QString zararli = QStringLiteral(" (bozuk ya da zararlı bir dosya olabilir).");
    switch (hata) {
    case SayfaOkumaHatasi::Okunamadi:
        break;
    case SayfaOkumaHatasi::SinirAsildi:
        return QStringLiteral("HATA: %1 okunamadı! Dosyanın içeriği açıldığında okunabilecek boyutu aşıyor").arg(ad)
            + zararli;
    case SayfaOkumaHatasi::DerinIcIce:
        return QStringLiteral("HATA: %1 okunamadı! Dosyadaki öğeler bir çalışma kitabında olamayacak kadar derin iç içe")
                   .arg(ad)
            + zararli;
    case SayfaOkumaHatasi::AsiriIsaret:
        return QStringLiteral("HATA: %1 okunamadı! Dosyada bir çalışma kitabında olamayacak büyüklükte bir öğe ya da "
                              "metin var")
                   .arg(ad)
            + zararli;
    case SayfaOkumaHatasi::AsiriIcerik:
        return QStringLiteral("HATA: %1 okunamadı! Sayfanın metinleri ve hücreleri (uzağa yayılmış boş hücreler dahil) "
                              "okunabilecek boyutu aşıyor")
                   .arg(ad)
            + zararli;
    case SayfaOkumaHatasi::YabanciKodlama:
        return QStringLiteral("HATA: %1 okunamadı! Dosyadaki bir XML parçası UTF-8 dışında bir kodlama bildiriyor")
                   .arg(ad)
            + zararli;
    }
    return QStringLiteral("HATA: %1 okunamadı! Dosya bir Excel çalışma kitabı (.xlsx ya da .xls) değil ya da bozuk.")
        .arg(ad);
}

} // namespace kf
