#include "core/settings/FtpBaglantiTesti.h"

#include "platform/ftp/FtpClient.h"

namespace kf {

namespace {

std::optional<FtpAyarHatasi> denetle(const FtpAyarlari& a, bool portDahil)
{
    const struct {
        FtpAlani alan;
        const char* baslik;
        const QString& deger;
    } alanlar[] = {
        {FtpAlani::Sunucu, "FTP Sunucu Adı/IP:", a.sunucu},
        {FtpAlani::Port, "FTP Sunucu PORT:", a.port},
        {FtpAlani::Kullanici, "FTP Kullanıcı Adı:", a.kullanici},
        {FtpAlani::Sifre, "FTP Kullanıcı Şifre:", a.sifre},
        {FtpAlani::Klasor, "FTP Klasör:", a.klasor},
    };
    for (const auto& f : alanlar) {
        const QString baslik = QString::fromUtf8(f.baslik);
        if (f.alan == FtpAlani::Port) {
            if (portDahil && !ftp::portNumber(f.deger))
                return FtpAyarHatasi{f.alan,
                                     QStringLiteral("HATA: \"%1\" alanına 1 ile 65535 arasında bir sayı giriniz!").arg(baslik)};
        } else if (!ftp::safeValue(f.deger)) {
            return FtpAyarHatasi{f.alan, QStringLiteral("HATA: \"%1\" alanında satır sonu, sekme ya da başka bir kontrol "
                                                        "karakteri olamaz! Lütfen alanı yeniden yazın.")
                                             .arg(baslik)};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<FtpAyarHatasi> FtpAyarlariniDenetle(const FtpAyarlari& a)
{
    return denetle(a, true);
}

std::optional<FtpAyarHatasi> FtpKarakterDenetimi(const FtpAyarlari& a)
{
    return denetle(a, false);
}

FtpTestSonucu FtpBaglantiTesti(const FtpAyarlari& a, std::chrono::milliseconds zamanAsimi)
{
    if (const std::optional<FtpAyarHatasi> h = FtpAyarlariniDenetle(a))
        return {false, h->mesaj, h->alan};
    ftp::Timeouts sure;
    sure.connect = zamanAsimi;
    sure.read = zamanAsimi;
    if (ftp::testConnection({a.sunucu, *ftp::portNumber(a.port), a.kullanici, a.sifre}, a.klasor, sure))
        return {true, QStringLiteral("BİLGİ: FTP bağlantısı başarılı"), std::nullopt};
    return {false, QStringLiteral("HATA: FTP bağlantısı başarısız! Lütfen ayarlarınızı kontrol edin."), std::nullopt};
}

} // namespace kf
