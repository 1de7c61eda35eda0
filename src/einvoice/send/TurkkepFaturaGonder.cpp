/*
 * Sends the invoice on the screen to TÜRKKEP, or in copy mode only stores the object copy for an
 * invoice that already has an integrator number. The send path checks the provider column, logs in
 * and fills a missing e-Fatura alias from the receiver's tax number. It then claims the row with
 * the send mark and sends. After that it writes, in order, the number (numarayiYaz), the copy and
 * the read-back, then saves. Each write follows the step it guards, so a stop after the claim
 * leaves either the mark or the number on the row.
 */
#include "einvoice/send/TurkkepFaturaGonder.h"

#include "core/helpers/BeklemeImleci.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/send/GeriOkunanFatura.h"
#include "einvoice/send/GidenFaturaKopyasi.h"
#include "einvoice/send/GonderimIsareti.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "invoicing/screen/AliciEtiketleri.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace kf::einvoice {

namespace {

// EFATURATYPE values: 1 is an e-Fatura, which needs the receiver's alias; 2 is an e-Arşiv, which
// does not.
constexpr qint64 kEFatura = 1;
constexpr qint64 kEArsiv = 2;

const QString kEtiketYok = QStringLiteral("HATA: Alıcı etiketi belirtilmemiş! Fatura gönderilemez.");

// The number the integrator gave the invoice goes to disk before anything
// else is tried: without it, the next send would make a second invoice.
void numarayiYaz(Dataset& f, qint64 id)
{
    // The number is set on the row before the save so that the save writes it.
    // GonderimTalebiniBirak runs only after that save succeeds.
    f.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(id);
    try {
        FaturaSatiriniKaydet(f);
        GonderimTalebiniBirak(f);
    } catch (const DbError& e) {
        // A database failure is rethrown with the integrator's number in its text and the original
        // statement kept, so the user still learns the number even though the row does not hold
        // it.
        throw DbError(QStringLiteral("HATA: Fatura entegratöre gönderildi (Fatura ID: %1), ancak numarası "
                                     "kaydedilemedi: %2 Fatura yeniden gönderilmez; \"Fatura Gönder\" "
                                     "tekrar seçildiğinde entegratörden okunur.")
                          .arg(id)
                          .arg(e.databaseMessage()),
                      e.statement());
    }
}

void gonder(FaturaEkrani& ekran, integrator::Invoice& fatura, bool taslak, const EFaturaOrtami& o,
            const EntegratorFaturaAyarlari& ayarlar)
{
    Dataset& f = ekran.Fatura();
    // Checked before login and before the claim, so this stop happens while nothing has been
    // marked or sent.
    if (!SaglayiciNoSutunuGenis(*f.connection())) {
        showErrorMessage(kSaglayiciNoSutunuDar);
        return;
    }
    const EntegratorBaglantisi b = o.baglanti();
    const QString token = TokenAl(b, kTokenAlinamadiGonderim);
    if (token.isEmpty())
        return;
    const BeklemeImleci imlec;

    const qint64 tur = f.field(QStringLiteral("EFATURATYPE")).asInteger();
    // Only an e-Fatura with no alias looks one up. The first alias returned is used and also
    // stored in EARSIVEPOSTA. With no CustomerParty, the lookup runs with an empty tax number.
    if (fatura.PostboxAlias.value_or(QString()).isEmpty() && tur == kEFatura) {
        const QString vergiNo = fatura.CustomerParty ? fatura.CustomerParty->TaxOrIdNo.value_or(QString()) : QString();
        const QStringList etiketler = AliciEtiketleriniGetir(*b.Servis(), token, vergiNo);
        if (!etiketler.isEmpty()) {
            fatura.PostboxAlias = etiketler.first();
            f.field(QStringLiteral("EARSIVEPOSTA")).setString(etiketler.first());
        }
    }
    // Passes for an e-Fatura with an alias or for any e-Arşiv. Any other type, or an e-Fatura
    // still without an alias, stops before the claim.
    if (!((tur == kEFatura && !fatura.PostboxAlias.value_or(QString()).isEmpty()) || tur == kEArsiv)) {
        showErrorMessage(kEtiketYok);
        ekran.AliciEtiketineOdaklan();
        return;
    }

    // Read before the claim, because the claim itself gives an unnumbered row its e-invoice
    // number.
    const bool numarasiz = f.field(QStringLiteral("EFATURAINVOICEID")).asString().trimmed().isEmpty();
    // A false result means the claim was lost. The message describes the row as it now stands, and
    // nothing is sent.
    if (!GonderimBasladiIsaretle(f, o.istasyon())) {
        showErrorMessage(KaybedilenTalepMesaji(f));
        return;
    }
    // The number the row has just taken is the invoice's reference.
    if (numarasiz)
        fatura.InvoiceReference = f.field(QStringLiteral("EFATURAINVOICEID")).asString();

    // A refused or unanswered send leaves the mark: the next press asks the
    // integrator before sending (it may have taken the invoice after all).
    qint64 no = 0;
    try {
        no = b.Servis()->FaturaGonder(token, fatura, taslak);
    } catch (const integrator::ESoapHatasi& e) {
        EntegratorHatasiGoster(e);
    }
    // no stays 0 when FaturaGonder threw. A 0 or negative answer leaves the mark in place and
    // stops, because the outcome at the integrator is unknown.
    if (no < 1) {
        showErrorMessage(SonucuBilinmeyenGonderimMesaji(f.connection()->dialect()));
        return;
    }
    numarayiYaz(f, no);
    showInfoMessage(QStringLiteral("Fatura ID: %1 - Fatura gönderildi.").arg(no));

    // Errors of the copy and the read-back are shown but do not undo the send. The final save
    // keeps the number and whatever of the copy and read-back was set.
    try {
        GidenFaturaKopyasiniYaz(f, fatura, no);
        std::optional<integrator::Invoice> okunan = b.Servis()->GidenFaturaOku(token, no);
        if (!okunan)
            throw integrator::ESOAPDomConvertError(QStringLiteral("GidenFaturaOku yanıtında fatura yok."));
        GeriOkunanFaturayiYaz(f, *okunan, ayarlar.saat.bolge);
    } catch (const integrator::ESoapHatasi& e) {
        EntegratorHatasiGoster(e);
        showErrorMessage(QStringLiteral("HATA: Fatura gönderildi (Fatura ID: %1), ancak entegratörden geri okunamadı. "
                                  "Faturanın durumunu \"Fatura Durumu Sor\" ile alınız.")
                       .arg(no));
    }
    FaturaSatiriniKaydet(f);
}

} // namespace

void TURKKEP_FaturaGonder(FaturaEkrani& ekran, bool Taslak, bool SadeceXMLUret, const EFaturaOrtami& ortam)
{
    Dataset& f = ekran.Fatura();
    const EntegratorFaturaAyarlari ayarlar = ortam.faturaAyarlari();
    integrator::Invoice fatura = EntegratorFaturasiOlustur(f, ayarlar);
    if (!SadeceXMLUret) {
        gonder(ekran, fatura, Taslak, ortam, ayarlar);
        return;
    }
    const qint64 id = f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger();
    if (id <= 0)
        return;
    // Copy mode needs a positive number already on the row. Without one nothing is written.
    GidenFaturaKopyasiniYaz(f, fatura, id);
    FaturaSatiriniKaydet(f);
}

} // namespace kf::einvoice
