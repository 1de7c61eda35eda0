/*
 * Asks the user what to do with an invoice left as a draft at the integrator, then approves or
 * deletes that draft by its integrator number, and follows either one with the status query. Only
 * a dialog result of approve or delete, on a row whose EFATURAPROVIDERID is positive, goes on to
 * log in. An empty token ends the command. An integrator error during approval or deletion is
 * shown, and nothing after the failing call runs.
 */
#include "einvoice/send/TaslakIslemi.h"

#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/status/DurumKomutlari.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace kf::einvoice {

namespace {

// Values the draft dialog returns for approve and delete. Any other value, such as 0 when it is
// closed, does nothing.
constexpr quint8 kOnayla = 1;
constexpr quint8 kSil = 2;

} // namespace

void TaslakIslemi(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    Dataset& f = ekran.Fatura();
    const QString no = f.field(QStringLiteral("EFATURAINVOICEID")).asString();
    const quint8 sonuc = o.diyaloglar.taslakIslemi(
        ekran.Pencere(), QStringLiteral("Lütfen taslaklara kaydedilmiş ") + no +
                             QStringLiteral(" nolu fatura ile ilgili işlemi seçiniz?"));
    const qint64 id = f.field(QStringLiteral("EFATURAPROVIDERID")).asInteger();
    if ((sonuc != kOnayla && sonuc != kSil) || id <= 0)
        return;
    // The buttons are disabled only once a call to the integrator is certain. The earlier returns
    // leave them as they were.
    ekran.EFaturaDugmeleriniKapat();
    const EntegratorBaglantisi b = o.baglanti();
    const QString token = TokenAl(b, kTokenAlinamadiTurkkep);
    if (token.isEmpty())
        return;
    try {
        if (sonuc == kOnayla) {
            b.Servis()->TaslakFaturaOnayla(token, id);
            FaturaDurumuSorKomutu(ekran, o);
            showInfoMessage(no + QStringLiteral(" nolu taslak faturanız gönderim için onaylandı."));
        } else {
            b.Servis()->TaslakFaturaIptalEt(token, id);
            // Deleting the draft also empties the stored file, its type and the UBL text, so the
            // row keeps no document of a draft the integrator no longer holds. The status query
            // that follows reads the new status.
            f.field(QStringLiteral("EFATURAFILE")).setBytes(QByteArray(""));
            f.field(QStringLiteral("EFATURAFILETYPE")).setInteger(0);
            f.field(QStringLiteral("EFATURAUBLXML")).clear();
            FaturaDurumuSorKomutu(ekran, o);
            showInfoMessage(no + QStringLiteral(" nolu taslak faturanız iptal edildi."));
        }
    } catch (const integrator::ESoapHatasi& e) {
        EntegratorHatasiGoster(e);
    }
}

} // namespace kf::einvoice
