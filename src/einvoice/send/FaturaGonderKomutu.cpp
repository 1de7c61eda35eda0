/*
 * Dispatches the invoice screen's send command by EFATURASERVICE. Digital Planet needs only the
 * free-row check. TÜRKKEP sends an unsent invoice through gonder, or hands a status-0 invoice to
 * TaslakIslemi. gonder runs in order: settle an earlier send, check the lines, check the receiver,
 * get the user's confirmation, disable the buttons and send. An EFaturaDugmeleriniTazele guard
 * created at entry refreshes the buttons on every exit. Its destructor swallows any error from
 * that refresh.
 */
#include "einvoice/send/FaturaGonderKomutu.h"

#include "core/helpers/YerelAyarlar.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/OncekiGonderim.h"
#include "einvoice/send/TaslakIslemi.h"
#include "einvoice/send/TurkkepFaturaGonder.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "invoicing/lines/FaturaSatirlari.h"
#include "invoicing/save/EFaturaDurumKurallari.h"
#include "invoicing/screen/FaturaYerlesimleri.h"
#include "invoicing/totals/FaturaTutarlariSatiri.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace kf::einvoice {

namespace {

// Values of EFATURASERVICE. Any other value makes the command do nothing but refresh the buttons.
constexpr qint64 kDigitalPlanet = 1;
constexpr qint64 kTurkkep = 2;

// Delivery checks of the receiver; the message of the first one that fails.
QString aliciKontrolu(Dataset& f)
{
    const qint64 tur = f.field(QStringLiteral("EFATURATYPE")).asInteger();
    const bool ePostaBos = f.field(QStringLiteral("EARSIVEPOSTA")).asString().trimmed().isEmpty();
    // Type 2 with electronic delivery selected needs an address. A type-2 invoice without
    // electronic delivery passes.
    if (tur == 2 && f.field(QStringLiteral("EARSIVELEKTRONIK")).asBoolean() && ePostaBos)
        return QStringLiteral("HATA: e-Arşiv faturanız için ePosta gönderimi seçili olmasına rağmen ePosta adresi "
                              "girilmemiştir! Lütfen müşteri ePosta adres(ler)ini giriniz.");
    // Type 1 checks the same EARSIVEPOSTA field whatever EARSIVELEKTRONIK says. An empty return
    // means every check passed.
    if (tur == 1 && ePostaBos)
        return QStringLiteral("HATA: e-Fatura gönderimi için \"Alıcı Etiketi\" belirtilmemiştir! Lütfen \"Alıcı "
                              "Etiket\" seçimini yapınız.");
    return {};
}

// Delphi's DateTimeToStr: the short date, and the time when it is not midnight.
QString tarihMetni(const QDateTime& t)
{
    if (!t.isValid())
        return {};
    QString s = QLocale().toString(t.date(), kisaTarihFormati());
    // A date at 00:00 shows only the date. One at 09:05 gets the time appended with a space.
    if (t.time() != QTime(0, 0))
        s += u' ' + QLocale().toString(t.time(), uzunSaatFormati());
    return s;
}

// A free row that would count in the totals but not reach the integrator's
// lines stops the send on its description (the screen's save refuses it too,
// but the send goes on with the edit buffer whatever the save said).
bool satirlarGonderilebilir(FaturaEkrani& ekran)
{
    const int satir = AciklamasizSerbestSatir(FaturaTutarlariOku(ekran.Fatura()));
    // AciklamasizSerbestSatir gives 0 when no such row exists. Otherwise it gives the row, whose
    // STR column then takes the focus.
    if (satir == 0)
        return true;
    showErrorMessage(AciklamasizSerbestSatirMesaji(satir));
    ekran.AlanaOdaklan(SerbestSutun(satir, "STR"));
    return false;
}

void gonder(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    Dataset& f = ekran.Fatura();
    // True ends the command, so an earlier send that may have reached the integrator is settled
    // before anything new is sent.
    if (OncekiGonderimiTamamla(ekran, o))
        return;
    if (!satirlarGonderilebilir(ekran))
        return;
    if (const QString hata = aliciKontrolu(f); !hata.isEmpty()) {
        showErrorMessage(hata);
        ekran.AliciEtiketineOdaklan();
        return;
    }
    const EntegratorBaglantisi b = o.baglanti();
    // b is captured by value, so the dialog can call the credit lookup after this frame's locals
    // matter no more. The extra login happens only if it is called.
    const GonderimOnayi onay =
        o.diyaloglar.gonderimOnayi(ekran.Pencere(), GonderimOzeti(f), [b] { return KontorSatirlari(b); });
    // A Sonuc of 0 leaves without disabling the buttons or sending.
    if (onay.Sonuc == 0)
        return;
    // The buttons are disabled before the send. The guard in FaturaGonderKomutu re-enables them
    // afterwards, whatever the send does.
    ekran.EFaturaDugmeleriniKapat();
    TURKKEP_FaturaGonder(ekran, onay.taslak, false, o);
}

} // namespace

EFaturaDugmeleriniTazele::~EFaturaDugmeleriniTazele()
{
    // Runs while an error may be on its way to the screen's error box: a
    // second error here must not end the program.
    try {
        ekran_.eFaturaStatusSettings();
    } catch (...) {
    }
}

QStringList GonderimOzeti(Dataset& f)
{
    QStringList s{
        QStringLiteral("Fatura No       : ") + f.field(QStringLiteral("EFATURAINVOICEID")).asString(),
        QStringLiteral("Fatura Tarihi   : ") + tarihMetni(f.field(QStringLiteral("FTFATURATARIHI")).asDateTime()),
        QStringLiteral("Servis Sağlayıcı: ") + f.field(QStringLiteral("EFATURASERVICESTR")).asString(),
        QStringLiteral("Fatura Türü     : ") + f.field(QStringLiteral("EFATURATYPESTR")).asString(),
    };
    // Only type 1 gets a scenario line. An EFATURATEMELTICARI outside 0 to 2 adds none.
    if (f.field(QStringLiteral("EFATURATYPE")).asInteger() == 1) {
        switch (f.field(QStringLiteral("EFATURATEMELTICARI")).asInteger()) {
        case 0: s << QStringLiteral("Senaryo : TEMEL FATURA"); break;
        case 1: s << QStringLiteral("Senaryo : TİCARİ FATURA"); break;
        case 2: s << QStringLiteral("Senaryo : KAMU"); break;
        default: break;
        }
    }
    return s;
}

QStringList KontorSatirlari(const EntegratorBaglantisi& b)
{
    try {
        // This login is separate from the send's. An empty token yields no lines rather than an
        // error.
        const QString token = b.Servis()->OturumAc(b.kullanici, b.sifre);
        if (token.isEmpty())
            return {};
        // Both queries reuse one token, each on its own new binding.
        const qint64 efatura = b.Servis()->EFaturaKalanKontorSorgula(token);
        const qint64 earsiv = b.Servis()->EArsivKalanKontorSorgula(token);
        return {QString(), QStringLiteral("e-Fatura Kalan Kontör Sayısı: %1").arg(efatura),
                QStringLiteral("e-Arşiv  Kalan Kontör Sayısı: %1").arg(earsiv)};
    } catch (const std::exception&) {
        return {};
    }
}

void FaturaGonderKomutu(FaturaEkrani& ekran, const EFaturaOrtami& o)
{
    // Created before any other step, so every return and every exception below ends in
    // eFaturaStatusSettings.
    const EFaturaDugmeleriniTazele tazele(ekran);
    Dataset& f = ekran.Fatura();
    const qint64 servis = f.field(QStringLiteral("EFATURASERVICE")).asInteger();
    if (servis == kDigitalPlanet) {
        // The Digital Planet path has no receiver checks or confirmation here, only the free-row
        // check.
        if (satirlarGonderilebilir(ekran))
            DigitalPlanet_FaturaGonder(ekran, o.diyaloglar.zarfGoster);
        return;
    }
    if (servis != kTurkkep)
        return;
    const QVariant durum = f.field(QStringLiteral("EFATURASTATUS")).value();
    // Status 0 reaches TaslakIslemi only when EFaturaGonderilmedi has not already taken it. Any
    // other status leaves just the button refresh.
    if (EFaturaGonderilmedi(durum))
        gonder(ekran, o);
    else if (durum.toLongLong() == 0)
        TaslakIslemi(ekran, o);
}

} // namespace kf::einvoice
