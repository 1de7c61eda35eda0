#include "einvoice/send/OncekiGonderim.h"

#include "core/helpers/BeklemeImleci.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/send/GeriOkunanFatura.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace kf::einvoice {

namespace {

constexpr qint64 kTaslakIptal = 10;

const QString kSorulamadi =
    QStringLiteral("HATA: Faturanın daha önce başlatılan gönderiminin sonucu entegratörden öğrenilemedi. "
                   "Fatura ikinci kez gönderilmemesi için gönderilmedi; bağlantıyı kontrol edip tekrar deneyiniz.");

} // namespace

bool OncekiGonderimiTamamla(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    Dataset& f = ekran.Fatura();
    const qint64 id = f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger();
    const QVariant durum = f.field(QStringLiteral("EFATURASTATUS")).value();
    const bool alindi = id > 0 && !(durum.isValid() && durum.toLongLong() == kTaslakIptal);
    if (!alindi && id != kGonderimBasladi)
        return false;

    ekran.EFaturaDugmeleriniKapat();
    const EntegratorBaglantisi b = o.baglanti();
    const QString token = TokenAl(b, kTokenAlinamadiGonderim);
    if (token.isEmpty())
        return true;
    const BeklemeImleci imlec;
    std::optional<integrator::Invoice> okunan;
    try {
        if (alindi) {
            okunan = b.Servis()->GidenFaturaOku(token, id);
        } else {
            const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString();
            try {
                okunan = b.Servis()->GidenFaturaOkuByInvoiceRef(token, no);
            } catch (const integrator::ERemotableException&) {
                // The integrator answered and does not know the number.
                okunan.reset();
            }
            if (!okunan || okunan->InvoiceId <= 0 || okunan->Status == kTaslakIptal)
                return false;
        }
    } catch (const integrator::ESoapHatasi& e) {
        EntegratorHatasiGoster(e);
        showErrorMessage(kSorulamadi);
        return true;
    }
    if (!okunan) {
        showErrorMessage(kSorulamadi);
        return true;
    }
    const qint64 bulunan = alindi ? id : okunan->InvoiceId;
    f.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(bulunan);
    GeriOkunanFaturayiYaz(f, *okunan, o.faturaAyarlari().saat.bolge);
    FaturaSatiriniKaydet(f);
    showInfoMessage(QStringLiteral("Fatura ID: %1 - Fatura daha önce entegratöre gönderilmiş; yeniden gönderilmedi, "
                               "entegratördeki durumu kaydedildi.")
                    .arg(bulunan));
    return true;
}

} // namespace kf::einvoice
