/*
 * Implements the status commands for TÜRKKEP invoices on the screen. Each public command holds an
 * EFaturaDugmeleriniTazele for its whole run and checks the row, asking the user where needed. It
 * disables the buttons only before a call to the integrator, and runs durumSorgusu once that call
 * succeeds. durumSorgusu chooses between the marked-invoice path, the unnumbered-mark dialog, the
 * look-up by e-invoice number and the plain status read. korumali turns exceptions into shown
 * messages, so a failed step returns false instead of leaving the command.
 */
#include "einvoice/status/DurumKomutlari.h"

#include "core/helpers/BeklemeImleci.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/FaturaGonderKomutu.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/send/GeriOkunanFatura.h"
#include "einvoice/send/GonderimIsareti.h"
#include "einvoice/send/NumarasizIsaret.h"
#include "einvoice/status/GidenFaturaDurumu.h"
#include "einvoice/status/IsaretliFaturaSorgusu.h"
#include "einvoice/status/TfrmProgressWait.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "platform/ui/Messages.h"

namespace kf::einvoice {

namespace {

// EFATURASERVICE value for TÜRKKEP. Rows of any other service are left alone by the status query
// and the e-Arşiv cancellation.
constexpr qint64 kTurkkep = 2;

void istisnaGoster(const std::exception& e)
{
    showErrorMessage(IstisnaMesaji(e));
}

// Runs `is`, showing what it throws; false when it threw.
template <class F>
bool korumali(F&& is)
{
    try {
        is();
        return true;
    } catch (const std::exception& e) {
        istisnaGoster(e);
        return false;
    }
}

// Logs in; a failure (an error or no token) is reported and gives "".
QString tokenAl(const EntegratorBaglantisi& b)
{
    QString token;
    // A thrown login is shown by korumali and leaves token empty, so it is then also reported as a
    // failed login.
    korumali([&] { token = b.Servis()->OturumAc(b.kullanici, b.sifre); });
    if (token.isEmpty())
        showErrorMessage(kTokenAlinamadiTurkkep);
    return token;
}

// The look-up of a row without the integrator's number by its e-invoice
// number. Its errors reach the caller.
void saglayiciNoyuBul(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    Dataset& f = ekran.Fatura();
    const EntegratorBaglantisi b = o.baglanti();
    // Unlike tokenAl, this login is not guarded: a thrown error leaves durumSorgusu and reaches
    // its caller.
    const QString token = b.Servis()->OturumAc(b.kullanici, b.sifre);
    if (token.isEmpty()) {
        showErrorMessage(kTokenAlinamadiTurkkep);
        return;
    }
    const QString no = RowReader(f).text("EFATURAINVOICEID");
    showInfoMessage(QStringLiteral("Fatura referansından sorgulama yapılacak. Fatura Referans: ") + no);
    std::optional<integrator::Invoice> okunan = b.Servis()->GidenFaturaOkuByInvoiceRef(token, no);
    if (!okunan)
        throw integrator::ESOAPDomConvertError(QStringLiteral("GidenFaturaOkuByInvoiceRef yanıtında fatura yok."));
    showInfoMessage(QStringLiteral("Fatura P.ID: %1 ETTN: %2").arg(okunan->InvoiceId).arg(okunan->UUID.value_or(QString())));
    // A found invoice without a positive InvoiceId stores nothing, and the caller's next check
    // then stops the query.
    if (okunan->InvoiceId <= 0)
        return;
    f.field(QStringLiteral("EFATURAPROVIDERID")).setInteger(okunan->InvoiceId);
    // The document text of the look-up is stored whatever its length.
    GeriOkunanFaturayiYaz(f, *okunan, o.faturaAyarlari().saat.bolge);
    FaturaSatiriniKaydet(f);
    GonderimTalebiniBirak(f);
}

void durumSorgusu(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    Dataset& f = ekran.Fatura();
    const RowReader r(f);
    if (r.integer("EFATURASERVICE") != kTurkkep)
        return;
    // A send on its way, or a claim dated ahead (IsaretliFaturaSorgusu.h).
    if (GonderimIsaretli(r.integer("EFATURAPROVIDERID")) && IsaretliFaturaninDurumunuSor(ekran, o))
        return;
    // A send started without an e-invoice number cannot be asked by one: the
    // clerk is shown what the look-up needs (the number on the portal).
    if (GonderimIsaretli(r.integer("EFATURAPROVIDERID")) && r.text("EFATURAINVOICEID").trimmed().isEmpty()) {
        NumarasizIsaretiCoz(ekran, o);
        return;
    }
    // Checked twice: the second check is there for the number the look-up may have stored, and
    // only a positive number lets the status read go on.
    if (r.integer("EFATURAPROVIDERID") <= 0)
        saglayiciNoyuBul(ekran, o);
    if (r.integer("EFATURAPROVIDERID") <= 0)
        return;
    ekran.EFaturaDugmeleriniKapat();
    DurumSorgusuSonucu s;
    {
        const BeklemePenceresi bekle(ekran.Pencere());
        korumali([&] { s = GidenFaturaDurumunuSorgula(f, o.baglanti(), o.faaliyetDamgasi); });
    }
    // An answer without a UUID gives neither this message nor a notice.
    if (s.sonuc == DurumSorgusuSonucu::Sonuc::TokenYok)
        showErrorMessage(kTokenAlinamadiTurkkep);
    if (!s.bildirim.isEmpty())
        showInfoMessage(s.bildirim);
}

} // namespace

// For a DbError whose database message is "deadlock", this returns "Exception mesaj =
// EDatabaseError deadlock". Exceptions of other kinds use their what() text under "Exception".
QString IstisnaMesaji(const std::exception& e)
{
    QString sinif = QStringLiteral("Exception");
    QString metin = QString::fromUtf8(e.what());
    if (const auto* s = dynamic_cast<const integrator::ESoapHatasi*>(&e)) {
        sinif = s->ClassName();
        metin = s->Message();
    } else if (const auto* d = dynamic_cast<const DbError*>(&e)) {
        sinif = QStringLiteral("EDatabaseError");
        metin = d->databaseMessage();
    }
    return QStringLiteral("Exception mesaj = ") + sinif + u' ' + metin;
}

void FaturaDurumuSorKomutu(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    const EFaturaDugmeleriniTazele tazele(ekran);
    durumSorgusu(ekran, o);
}

void EArsivIptalKomutu(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    const EFaturaDugmeleriniTazele tazele(ekran);
    const RowReader r(ekran.Fatura());
    const QString no = r.text("EFATURAINVOICEID");
    // The confirmation is asked before the service check, so a row of another service still shows
    // the dialog and then does nothing.
    if (o.diyaloglar.arsivIptalOnayi(ekran.Pencere(), no) != 1 || r.integer("EFATURASERVICE") != kTurkkep)
        return;
    ekran.EFaturaDugmeleriniKapat();
    const EntegratorBaglantisi b = o.baglanti();
    const QString token = tokenAl(b);
    if (token.isEmpty())
        return;
    // The status query runs only when the cancel call did not throw.
    if (!korumali([&] {
            const BeklemeImleci imlec;
            b.Servis()->EarsivFaturaIptalEt(token, r.integer("EFATURAPROVIDERID"));
        }))
        return;
    showInfoMessage(no + QStringLiteral(" iptal gönderiminiz gerçekleştirilmiştir."));
    durumSorgusu(ekran, o);
}

void TekrarGonderKomutu(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    const EFaturaDugmeleriniTazele tazele(ekran);
    const qint64 id = RowReader(ekran.Fatura()).integer("EFATURAPROVIDERID");
    // A row without a positive integrator number stops before the question is asked.
    if (id <= 0
        || !askOkCancel(QStringLiteral("Gönderimi başarısız olan bu faturayı taslak faturalara düşürerek yeniden "
                                          "göndermek istiyor musunuz?")))
        return;
    ekran.EFaturaDugmeleriniKapat();
    bool tamam = false;
    {
        const BeklemePenceresi bekle(ekran.Pencere());
        const EntegratorBaglantisi b = o.baglanti();
        const QString token = tokenAl(b);
        if (!token.isEmpty())
            tamam = korumali([&] { b.Servis()->HataliFaturaTekrarGonder(token, id); });
    }
    if (tamam)
        durumSorgusu(ekran, o);
}

void AskidakiTaslagiSilKomutu(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    const EFaturaDugmeleriniTazele tazele(ekran);
    Dataset& f = ekran.Fatura();
    const RowReader r(f);
    // Qualifies only with a positive type, a stored status equal to 0 and an empty e-invoice
    // number. A NULL status is not taken as 0.
    if (r.integer("EFATURATYPE") <= 0 || r.isNull("EFATURASTATUS") || r.integer("EFATURASTATUS") != 0
        || !r.text("EFATURAINVOICEID").isEmpty())
        return;
    if (!askYesNo(QStringLiteral("UYARI: Taslaklara kaydedilmiş askıda kalan faturayı silmek istiyor musunuz?")))
        return;
    const qint64 id = r.integer("EFATURAPROVIDERID");
    if (id <= 0)
        return;
    ekran.EFaturaDugmeleriniKapat();
    const EntegratorBaglantisi b = o.baglanti();
    const QString token = tokenAl(b);
    if (token.isEmpty())
        return;
    // All steps share one guard, so a failed cancel also skips clearing the fields, the status
    // query and the message.
    korumali([&] {
        b.Servis()->TaslakFaturaIptalEt(token, id);
        f.field(QStringLiteral("EFATURAFILE")).setBytes(QByteArray(""));
        f.field(QStringLiteral("EFATURAFILETYPE")).setInteger(0);
        f.field(QStringLiteral("EFATURAUBLXML")).clear();
        durumSorgusu(ekran, o);
        showInfoMessage(r.text("EFATURAINVOICEID") + QStringLiteral(" nolu taslak faturanız iptal edildi."));
    });
}

} // namespace kf::einvoice
