#include "core/settings/KontorSorgusu.h"

#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"

namespace kf {

QString KalanKontorMesaji(const QString& adres, const QString& kullanici, const QString& sifre)
{
    using namespace integrator;
    const QString servis = EntegratorAdresiKirp(adres);
    try {
        const QString token = EFaturaEntegrasyon2ServisiGetir(false, servis)->OturumAc(kullanici, sifre);
        if (token.isEmpty())
            return QStringLiteral("HATA: TURKKEP'ten token alınamadı!");
        const qint64 eFatura = EFaturaEntegrasyon2ServisiGetir(false, servis)->EFaturaKalanKontorSorgula(token);
        const qint64 eArsiv = EFaturaEntegrasyon2ServisiGetir(false, servis)->EArsivKalanKontorSorgula(token);
        return QStringLiteral("TÜRKKEP\re-Fatura Kalan Kontör Sayısı: %1\re-Arşiv  Kalan Kontör Sayısı: %2")
            .arg(eFatura)
            .arg(eArsiv);
    } catch (const ESoapHatasi& e) {
        return e.ClassName() + QStringLiteral(" hatası oluştu. Hata Mesajı : ") + e.Message();
    } catch (const std::exception& e) {
        return QStringLiteral("Exception hatası oluştu. Hata Mesajı : ") + QString::fromUtf8(e.what());
    }
}

} // namespace kf
