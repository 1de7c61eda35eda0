#include "einvoice/send/OncekiGonderim.h"

#include "core/helpers/BeklemeImleci.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/send/GeriOkunanFatura.h"
#include "einvoice/send/GidenFaturaKopyasi.h"
#include "einvoice/send/GonderimIsareti.h"
#include "einvoice/send/NumarasizIsaret.h"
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
    if (!alindi && !GonderimIsaretli(id))
        return false;

    ekran.EFaturaDugmeleriniKapat();
    // A young mark is a send on its way: asking the integrator now would
    // answer "not found" before the request arrives there.
    if (!alindi) {
        const GonderimTalebi talep = GonderimTalebiniOku(f, o.istasyon());
        if (talep.durum != GonderimTalebi::Eski) {
            SatiriYenidenOku(f);
            showErrorMessage(SurenGonderimMesaji(f, talep));
            return true;
        }
    }
    const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString();
    // A send started before rows were numbered first: no reference to ask by.
    if (!alindi && no.trimmed().isEmpty()) {
        NumarasizIsaretiCoz(ekran, o);
        return true;
    }
    const EntegratorBaglantisi b = o.baglanti();
    const QString token = TokenAl(b, QString());
    if (token.isEmpty()) {
        showErrorMessage(kSorulamadi);
        return true;
    }
    const BeklemeImleci imlec;
    std::optional<integrator::Invoice> okunan;
    // Only a well-formed answer that carries an invoice without a number says
    // the integrator does not have it; a fault, a time-out, an HTTP error or
    // an answer that cannot be read says nothing, and nothing is sent.
    try {
        okunan = alindi ? b.Servis()->GidenFaturaOku(token, id) : b.Servis()->GidenFaturaOkuByInvoiceRef(token, no);
    } catch (const integrator::ESoapHatasi& e) {
        EntegratorHatasiGoster(e);
        showErrorMessage(kSorulamadi);
        return true;
    }
    if (!okunan) {
        showErrorMessage(kSorulamadi);
        return true;
    }
    if (!alindi && (okunan->InvoiceId <= 0 || okunan->Status == kTaslakIptal))
        return false;
    const qint64 bulunan = alindi ? id : okunan->InvoiceId;
    BulunanFaturayiKaydet(f, o, *okunan, bulunan);
    showInfoMessage(BulunanFaturaMesaji(bulunan));
    return true;
}

void BulunanFaturayiKaydet(Dataset& f, const EFaturaOrtami& o, integrator::Invoice& okunan, qint64 bulunan)
{
    f.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(bulunan);
    const EntegratorFaturaAyarlari ayarlar = o.faturaAyarlari();
    // The copy of what was sent is built from the row as it was sent, before
    // the read-back overwrites its date. The number and status matter more:
    // a copy that cannot be built is left to the viewer, which builds it later.
    try {
        integrator::Invoice gonderilen = EntegratorFaturasiOlustur(f, ayarlar);
        GidenFaturaKopyasiniYaz(f, gonderilen, bulunan);
    } catch (const std::exception&) {
    }
    GeriOkunanFaturayiYaz(f, okunan, ayarlar.saat.bolge);
    FaturaSatiriniKaydet(f);
    GonderimTalebiniBirak(f);
}

QString BulunanFaturaMesaji(qint64 bulunan)
{
    return QStringLiteral("Fatura ID: %1 - Fatura daha önce entegratöre gönderilmiş; yeniden gönderilmedi, "
                          "entegratördeki durumu kaydedildi.")
        .arg(bulunan);
}

} // namespace kf::einvoice
