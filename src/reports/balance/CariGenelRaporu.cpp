#include "reports/balance/CariGenelRaporu.h"

#include <QLocale>
#include <memory>

#include "core/DM1.h"
#include "core/helpers/BeklemeImleci.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/lookup/ExceleCikart.h"
#include "platform/BackgroundWait.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ReadingMoment.h"
#include "platform/StatementPulse.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "reports/balance/TQrpCariGenel.h"
#include "reports/balance/rules/CariGenelListesi.h"
#include "reports/run/ButonlarKapali.h"
#include "reports/run/rules/RaporEkrani.h"

namespace kf {

namespace {

const QStringList kDosyaAlanlari{"FTCGFIRMAADI", "VERGINOSTR",  "FTCGDEVREDENBAKIYE", "FTCGBORC",
                                 "FTCGALACAK",   "FTCGBORCSTR", "FTCGALACAKSTR"};

struct CariGenelNesnesi : RaporNesnesi {
    std::unique_ptr<TQrpCariGenel> dokum;
};

TQrpCariGenel& dokum(RaporOrtami& ortam)
{
    auto& n = ortam.Rapor<CariGenelNesnesi>(QStringLiteral("QrpCariGenel"));
    if (!n.dokum)
        n.dokum = std::make_unique<TQrpCariGenel>(ortam.dm);
    return *n.dokum;
}

} // namespace

void CariGenelCalistir(RaporOrtami& ortam, const RaporIstegi& istek)
{
    if (istek.ilk > istek.son)
        throw UserError(QStringLiteral("HATA: Başlangıç tarihi bitiş tarihinden sonra olamaz!"));
    ButonlarKapali butonlar(ortam.dugmeler);
    TDM1& dm = ortam.dm;
    Connection& db = *dm.ADOConnection1;
    QList<CariGenelSatiri> satirlar;
    {
        BeklemeImleci imlec;
        if (ortam.sureBaslat) ortam.sureBaslat(7);
        {
            // The sums of the six sources are those of one moment, the click
            // (ReadingMoment.h), whatever another workstation saves between them.
            ReadingMoment an(db);
            const StatementPulse nabiz(an.connection(), 100, ortam.nabiz);
            satirlar = CariGenelHesapla(an.connection(), istek, [&](int adim, int) {
                if (ortam.sureAdim) ortam.sureAdim(adim);
            });
        }
        // The rows go in and are committed on the database's second
        // connection, on its thread, while the window answers: in a large
        // office their statements and commit held it still for half a second.
        const auto yaz = [&](Connection& baglanti) { CariGenelYaz(baglanti, dm.Kullanici.KullaniciId, satirlar); };
        if (!waitInBackground(db, QStringLiteral("FTCARIGENEL"), yaz, {}))
            yaz(db);
        if (ortam.sureAdim) ortam.sureAdim(7);
        if (ortam.sureBitir) ortam.sureBitir();
    }

    const QString bicim = kisaTarihFormati();
    Dataset& ds = *dm.AQCariGenel;
    ds.reopen(QStringLiteral("FTCGUSERID"), dm.Kullanici.KullaniciId);
    struct Kapat {
        Dataset& ds;
        ~Kapat() { ds.close(); }
    } kapat{ds};
    if (ds.isEmpty()) {
        showMessage(MessageKind::Information, QStringLiteral("Rapora esas kayıt bulunamadı!"));
        return;
    }
    TQrpCariGenel& d = dokum(ortam);
    d.Ayarla(istek, dm.RG_TL_YTL);
    if (!istek.excel) {
        ortam.Onizle(d);
        return;
    }
    const QString dosya = ortam.DosyaAdiAl(7);
    if (dosya.isEmpty())
        return;
    ExceleCikart(dosya, ds, QStringLiteral("TÜM FİRMALAR BORÇ,ALACAK,BAKİYE LİSTESİ"),
                 RaporHesapTuruMetni(istek.dovizCinsi) + QStringLiteral("  TARİH ARALIĞI: ")
                     + QLocale().toString(istek.ilk, bicim) + QStringLiteral(" - ")
                     + QLocale().toString(istek.son, bicim),
                 kDosyaAlanlari);
}

} // namespace kf
