#include "einvoice/status/IsaretliFaturaSorgusu.h"

#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/GonderimIsareti.h"
#include "einvoice/send/NumarasizIsaret.h"
#include "einvoice/send/OncekiGonderim.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace kf::einvoice {

namespace {

constexpr qint64 kGeriCekilenTaslak = 10;

qint64 yuvarlakDakika(std::chrono::milliseconds ms)
{
    return std::chrono::ceil<std::chrono::minutes>(ms).count();
}

// The integrator's invoice of that number; nullopt (the user told) when it
// could not be asked or answered with no invoice at all.
std::optional<integrator::Invoice> entegratordenSor(const EFaturaOrtami& o, const QString& no)
{
    const QString sorulamadi =
        QStringLiteral("HATA: %1 nolu fatura entegratörden sorulamadı; fatura değiştirilmedi, gönderilmedi. "
                       "Bağlantıyı kontrol edip tekrar sorunuz.")
            .arg(no);
    std::optional<integrator::Invoice> okunan;
    if (ReferanstanOku(o.baglanti(), no, sorulamadi, okunan) && !okunan)
        showErrorMessage(sorulamadi);
    return okunan;
}

void ilerideTalebiBirak(FaturaEkrani& ekran, const EFaturaOrtami& o, const GonderimTalebi& talep, const QString& no)
{
    Dataset& f = ekran.Fatura();
    const QString yok = QStringLiteral("%1 nolu fatura entegratörde bulunamadı; gönderim işaretinin saati bu "
                                       "bilgisayarın saatine göre %2 dakika ileride.")
                            .arg(no)
                            .arg(yuvarlakDakika(-talep.yas));
    if (!(o.isaretKaldirabilir && o.isaretKaldirabilir())) {
        showInfoMessage(QStringLiteral("BİLGİ: ") + yok
                        + QStringLiteral(" Fatura gönderilmedi. İşareti fatura silme yetkisi olan bir kullanıcı "
                                         "\"Fatura Durumu Sor\" ile kaldırabilir."));
        return;
    }
    if (!askYesNo(QStringLiteral("UYARI: ") + yok
                  + QStringLiteral(" İşareti koyan gönderim hâlâ sürüyorsa (isteği entegratöre henüz ulaşmadıysa) "
                                   "işaret kaldırılıp fatura yeniden gönderildiğinde fatura entegratöre iki kez "
                                   "gönderilmiş olur. Gönderim işaretini kaldırmak istiyor musunuz?")))
        return;
    if (!GonderimIsaretiniKaldir(f)) {
        showErrorMessage(KaybedilenTalepMesaji(f));
        return;
    }
    showInfoMessage(QStringLiteral("BİLGİ: Gönderim işareti kaldırıldı; fatura \"Fatura Gönder\" ile gönderilebilir."));
}

} // namespace

bool IsaretliFaturaninDurumunuSor(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    Dataset& f = ekran.Fatura();
    const GonderimTalebi talep = GonderimTalebiniOku(f, o.istasyon());
    if (talep.durum != GonderimTalebi::Suruyor && talep.durum != GonderimTalebi::Ileride)
        return false;
    const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString().trimmed();
    const bool ilerideBirak = talep.durum == GonderimTalebi::Ileride && talep.cokIleride;
    if (no.isEmpty() && ilerideBirak) {
        NumarasizIsaretiCoz(ekran, o);
        return true;
    }
    if (no.isEmpty() || !(talep.buIstasyonun || ilerideBirak)) {
        showInfoMessage(YoldakiGonderimBilgisi(f, talep));
        return true;
    }
    std::optional<integrator::Invoice> okunan = entegratordenSor(o, no);
    if (!okunan)
        return true;
    if (okunan->InvoiceId > 0 && okunan->Status != kGeriCekilenTaslak) {
        const qint64 bulunan = okunan->InvoiceId;
        BulunanFaturayiKaydet(f, o, *okunan, bulunan);
        showInfoMessage(BulunanFaturaMesaji(bulunan));
        return true;
    }
    if (ilerideBirak) {
        ilerideTalebiBirak(ekran, o, talep, no);
        return true;
    }
    showInfoMessage(QStringLiteral("BİLGİ: %1 nolu faturanın gönderimi sürüyor (bu bilgisayardan başlatıldı); fatura "
                                   "entegratörde henüz yok: istek yolda olabilir. %2 dakika sonra \"Fatura Gönder\" "
                                   "ile tekrar deneyiniz: fatura önce entegratörden sorulur.")
                        .arg(no)
                        .arg(yuvarlakDakika(talep.kalan)));
    return true;
}

} // namespace kf::einvoice
