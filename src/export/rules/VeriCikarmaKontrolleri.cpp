#include "export/rules/VeriCikarmaKontrolleri.h"

#include <QFileInfo>

#include "core/settings/FtpBaglantiTesti.h"

namespace kf {

std::optional<VeriCikarmaHatasi> VeriCikarmaKontrolu(const VeriCikarmaIstegi& i)
{
    auto hata = [](const char* mesaj, const char* odak) {
        return VeriCikarmaHatasi{QString::fromUtf8(mesaj), QString::fromLatin1(odak)};
    };
    // A link to a folder counts as the folder.
    auto klasorVar = [](const QString& k) { return !k.isEmpty() && QFileInfo(k).isDir(); };

    if (i.ilkGun > i.sonGun)
        return hata("HATA: Başlangıç tarihi, bitiş tarihinden büyük olamaz!", "DateTimePicker1");
    if (i.firmaId <= 0)
        return hata("HATA: Firma seçimi yapılmamış! Lütfen firma seçimi yapın.", "Button1");
    if (!i.faturalar && !i.dekontlar)
        return hata("HATA: Çıkarılacak veri türleri seçilmemiş! Lütfen veri türlerini seçiniz.", "ChkFaturalar");
    if (!klasorVar(i.dizin))
        return hata("HATA: Veri çıkarılacak ana dizin hatalı! Lütfen kontrol edin.", "Edit2");
    if (i.yedeklensin && !klasorVar(i.yedekDizin))
        return hata("HATA: Veri çıkarılacak yedek dizin hatalı! Lütfen kontrol edin.", "Edit3");
    // Before anything is written, not after the files are on disk.
    if (i.ftpGonder)
        if (const std::optional<FtpAyarHatasi> h = FtpAyarlariniDenetle(i.ftp)) {
            static const char* const kutular[] = {"EditFTPHostName", "EditFTPPort", "EditFTPUser", "EditFTPPassword",
                                                  "EditFTPFolder"};
            return VeriCikarmaHatasi{h->mesaj, QString::fromLatin1(kutular[int(h->alan)])};
        }
    return std::nullopt;
}

} // namespace kf
