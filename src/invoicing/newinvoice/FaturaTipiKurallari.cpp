#include "invoicing/newinvoice/FaturaTipiKurallari.h"

#include "core/settings/SabitAynasi.h"
#include "invoicing/screen/AliciEtiketleri.h"
#include "platform/ui/Messages.h"

namespace kf {

namespace {

const QString kTokenHatasi = QStringLiteral("HATA: TURKKEP token alınamadı! Kullanıcı adı ve şifresi hatalı olabilir.");

} // namespace

QString FaturaTipiAciklamasi(int tur)
{
    switch (tur) {
    case 0: return QStringLiteral("KAĞIT FATURA: Kağıt üzerine dökülen klasik fatura");
    case 1: return QStringLiteral("e-FATURA: e-Fatura mükelleflerine kesilen elektronik fatura");
    case 2: return QStringLiteral("e-ARŞİV FATURA: e-Fatura mükellefi olmayanlara kesilen elektronik fatura");
    default: return {};
    }
}

QString SenaryoAciklamasi(int senaryo)
{
    switch (senaryo) {
    case 0: return QStringLiteral("TEMEL FATURA: \"Kabul\" yada \"Ret\" onayı beklenmeyecek genel fatura");
    case 1: return QStringLiteral("TİCARİ FATURA: \"Kabul\" yada \"Ret\" onayı beklenecek fatura");
    case 2: return QStringLiteral("KAMU: Kamu kurumlarına kesilen temel fatura");
    default: return {};
    }
}

FaturaTipiTiklamasi FaturaTipiTikla(int tur, int efaturaServisi, int varsayilanSenaryo)
{
    if ((tur == 1 || tur == 2) && efaturaServisi == 0) {
        showInfoMessage(QStringLiteral(
            "e-Fatura kullanıma açılmamış! Lütfen sabitlerden e-Fatura servis sağlayıcınızı seçiniz."));
        tur = 0;
    }
    // e-Fatura keeps the settings' scenario; paper and e-Arşiv are always TEMEL.
    if (tur == 1)
        return {1, varsayilanSenaryo, true};
    return {tur, 0, false};
}

EntegratorAyarlari EntegratorAyarlariniOku(const SabitAynasi& sabit)
{
    return {sabit.EFaturaService, sabit.EFaturaTURKKEPServiceUrl, sabit.EFaturaUserNameTKEP, sabit.EFaturaPasswordTKEP};
}

int FaturaTipiFind(const EntegratorAyarlari& ayarlar, const QString& VergiNo, bool MesajGoster)
{
    if (ayarlar.servis == 0 && MesajGoster)
        showInfoMessage(QStringLiteral(
            "e-Fatura servis sağlayıcınız belirlenmemiş! Bu firmaya \"Kağıt Fatura\" kesilmelidir."));
    if (ayarlar.servis != 2)
        return 0;
    if (VergiNo.isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: Vergi No girilmeden firma sorgulama yapılamaz!"));
        return 0;
    }
    EtiketSonucu s;
    try {
        s = AliciEtiketleriniSorgula({ayarlar.adres, ayarlar.kullanici, ayarlar.sifre, VergiNo});
    } catch (const std::exception&) {
        s.hata = kTokenHatasi;
    }
    // No session (a refused login or an empty token) is a failure like any
    // other: answering "no answer" would let the chosen kind through unchecked.
    if (!s.listeYenilenir || !s.hata.isEmpty()) {
        showErrorMessage(kTokenHatasi);
        return -1;
    }
    if (!s.etiketler.isEmpty()) {
        if (MesajGoster)
            showInfoMessage(QStringLiteral("Firma e-Fatura sistemine kayıtlı bir firmadır.Bu firmaya \"e-Fatura\" "
                                       "kesilmelidir."));
        return 1;
    }
    if (MesajGoster)
        showInfoMessage(QStringLiteral("Firma e-Fatura sistemine kayıtlı bir firma değildir.Bu firmaya \"e-Arşiv Fatura\" "
                                   "kesilmelidir."));
    return 2;
}

FaturaTipiOnayi FaturaTipiOnayla(int tur, const QString& vergiNo, int efaturaServisi,
                                 const std::function<int(const QString&)>& sorgula)
{
    if ((tur == 1 || tur == 2) && vergiNo.trimmed().isEmpty()) {
        showErrorMessage(QStringLiteral("HATA: e-Fatura gönderimlerinde e-Fatura yada e-Arşiv fatura tipini belirleyebilmek "
                                  "için mutlaka firma vergi numarası girilmelidir."));
        return FaturaTipiOnayi::VergiNoEksik;
    }
    if (tur == 0 && (efaturaServisi == 0 || vergiNo.isEmpty()))
        return FaturaTipiOnayi::Kabul;
    const int r = sorgula(vergiNo);
    if (r == tur || r == 0)
        return FaturaTipiOnayi::Kabul;
    if (r == -1)
        return FaturaTipiOnayi::Red;
    const QString soru = r == 1 ? QStringLiteral("Bu firmaya e-Fatura kesilmelidir! Yinede devam etmek istiyor musunuz?")
                                : QStringLiteral("Bu firmaya e-Arşiv Fatura kesilmelidir! Yinede devam etmek istiyor "
                                                 "musunuz?");
    return askOkCancel(soru) ? FaturaTipiOnayi::Kabul : FaturaTipiOnayi::Red;
}

} // namespace kf
