/*
 * Reads an outgoing invoice back from TÜRKKEP by its integrator number and stores what came back.
 * GidenFaturaDurumunuSorgula logs in and reads the invoice. When the answer has a UUID, it passes
 * it to OkunanDurumuYaz, saves the row, and for statuses 4, 5 and 6 calls the activity stamp.
 * OkunanDurumuYaz writes the UUID, status and UBL text, and marks the invoice void when a
 * rejection or cancellation is read, returning the notice to show.
 */
#include "einvoice/status/GidenFaturaDurumu.h"

#include "core/lookup/BelgeAramalari.h"
#include "einvoice/send/EntegratorOturumu.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/send/GeriOkunanFatura.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "platform/Dataset.h"

namespace kf::einvoice {

const QString kReddedildiBildirimi =
    QStringLiteral("BİLGİ: Faturanız alıcı tarafından reddedilmiştir! Faturanız İPTAL olarak işaretlenmiştir.");
const QString kIptalEdildiBildirimi =
    QStringLiteral("BİLGİ: e-Arşiv faturanız tarafınızca iptal edilmiştir! Faturanız İPTAL olarak işaretlenmiştir.");

namespace {

// Integrator status codes used here: 8 is rejected for an e-Fatura, 15 is cancelled for an
// e-Arşiv, and 10 is a withdrawn draft.
constexpr qint64 kEFatura = 1;
constexpr qint64 kEArsiv = 2;
constexpr qint64 kReddedildi = 8;
constexpr qint64 kEArsivIptal = 15;
constexpr qint64 kGeriCekildi = 10;

} // namespace

QString OkunanDurumuYaz(Dataset& f, integrator::Invoice& okunan)
{
    f.field(QStringLiteral("EFATURAUUID")).setString(okunan.UUID.value_or(QString()));
    const qint64 tur = f.field(QStringLiteral("EFATURATYPE")).asInteger();
    QString bildirim;
    // Marked void whenever the integrator says so: the status may already
    // have been stored by a look-up or a document fetch.
    if (!f.field(QStringLiteral("FTIPTAL")).asBoolean()) {
        // A notice comes only while FTIPTAL is unset, so the user is told once. For example, an
        // e-Arşiv with Status 15 gives kIptalEdildiBildirimi and sets FTIPTAL, and a second query
        // returns an empty notice. The status is written every time.
        if (tur == kEFatura && okunan.Status == kReddedildi)
            bildirim = kReddedildiBildirimi;
        else if (tur == kEArsiv && okunan.Status == kEArsivIptal)
            bildirim = kIptalEdildiBildirimi;
        if (!bildirim.isEmpty())
            f.field(QStringLiteral("FTIPTAL")).setBoolean(true);
    }
    f.field(QStringLiteral("EFATURASTATUS")).setInteger(okunan.Status);
    // UBL text is stored only when the content is longer than five characters and the status is
    // not 10, so a withdrawn draft keeps no text from this read.
    if (okunan.Status != kGeriCekildi && okunan.XMLContent.value_or(QString()).size() > 5)
        f.field(QStringLiteral("EFATURAUBLXML")).setBytes(UblMetniniAl(okunan));
    return bildirim;
}

DurumSorgusuSonucu GidenFaturaDurumunuSorgula(Dataset& f, const EntegratorBaglantisi& b, const FaaliyetDamgasi& damga)
{
    DurumSorgusuSonucu s;
    const qint64 id = f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger();
    // A row without a positive number returns s as constructed and touches nothing.
    if (id <= 0)
        return s;
    const QString token = b.Servis()->OturumAc(b.kullanici, b.sifre);
    if (token.isEmpty()) {
        s.sonuc = DurumSorgusuSonucu::Sonuc::TokenYok;
        return s;
    }
    std::optional<integrator::Invoice> okunan = b.Servis()->GidenFaturaOku(token, id);
    if (!okunan)
        throw integrator::ESOAPDomConvertError(QStringLiteral("GidenFaturaOku yanıtında fatura yok."));
    // An answer without a UUID writes nothing, and the stored status stays as it was.
    if (okunan->UUID.value_or(QString()).isEmpty()) {
        s.sonuc = DurumSorgusuSonucu::Sonuc::UuidYok;
        return s;
    }
    s.bildirim = OkunanDurumuYaz(f, *okunan);
    FaturaSatiriniKaydet(f);
    s.sonuc = DurumSorgusuSonucu::Sonuc::Yazildi;

    const qint64 durum = f.field(QStringLiteral("EFATURASTATUS")).asInteger();
    const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString();
    // Only statuses 4, 5 and 6 with an e-invoice number reach the stamp. It is damga when set,
    // otherwise FaaliyetRaporEkGuncelle, and it receives the number, file year, file number and
    // invoice date.
    if ((durum == 4 || durum == 5 || durum == 6) && !no.isEmpty()) {
        const FaaliyetDamgasi& d = damga ? damga : FaaliyetDamgasi(&FaaliyetRaporEkGuncelle);
        d(no, int(f.field(QStringLiteral("FTDOSYAYIL")).asInteger()), f.field(QStringLiteral("FTDOSYANO")).asInteger(),
          f.field(QStringLiteral("FTFATURATARIHI")).asDateTime());
    }
    return s;
}

} // namespace kf::einvoice
