#include "core/settings/FtpBaglantiTesti.h"

#include "platform/ftp/FtpClient.h"

namespace kf {

FtpTestSonucu FtpBaglantiTesti(const FtpAyarlari& a, std::chrono::milliseconds zamanAsimi)
{
    const std::optional<int> port = ftp::portNumber(a.port);
    if (!port)
        return FtpTestSonucu::PortHatali;
    ftp::Timeouts sure;
    sure.connect = zamanAsimi;
    sure.read = zamanAsimi;
    return ftp::testConnection({a.sunucu, *port, a.kullanici, a.sifre}, a.klasor, sure) ? FtpTestSonucu::Basarili
                                                                                           : FtpTestSonucu::Basarisiz;
}

QString FtpTestMesaji(FtpTestSonucu s)
{
    switch (s) {
    case FtpTestSonucu::Basarili:
        return QStringLiteral("BİLGİ: FTP bağlantısı başarılı");
    case FtpTestSonucu::PortHatali:
        return QStringLiteral("HATA: \"FTP Sunucu PORT:\" alanına 1 ile 65535 arasında bir sayı giriniz!");
    case FtpTestSonucu::Basarisiz:
        break;
    }
    return QStringLiteral("HATA: FTP bağlantısı başarısız! Lütfen ayarlarınızı kontrol edin.");
}

} // namespace kf
