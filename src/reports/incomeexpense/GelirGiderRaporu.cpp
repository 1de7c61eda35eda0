#include "reports/incomeexpense/GelirGiderRaporu.h"

#include <atomic>

#include "core/DM1.h"
#include "core/lookup/ExceleCikart.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/Progress.h"
#include "platform/ui/ProgressBeside.h"
#include "reports/engine/Preparer.h"
#include "reports/incomeexpense/TfrmGelirGiderRaporlari.h"
#include "reports/incomeexpense/rules/GelirGiderMetinleri.h"
#include "reports/run/rules/RaporEkrani.h"

namespace kf {

namespace {

const QStringList kDosyaAlanlari{"GELIRGIDER", "BELGETIPI", "BELGETARIHI", "BELGENO", "ADRESID", "DOVIZCINSI",
                                 "TUTAR",      "KDVORAN",   "KDVTUTAR",    "TOPLAMTUTAR", "KAPALI"};

// The user's rows of the period in the work table; -1 when the user stopped.
// Where the database has its second connection they are written, and
// committed, on that one's thread: a year of a large office writes a million
// rows, whose commit alone would hold the window still for a while. Past a
// moment (well inside the 200 ms a window may stay still) a progress with
// "İptal" shows over the screen, which keeps answering.
int satirlariYaz(RaporOrtami& ortam, const GelirGiderIstegi& istek, const std::function<void(int)>& adim)
{
    TDM1& dm = ortam.dm;
    DeferredProgress ilerleme(ortam.ebeveyn, QStringLiteral("Rapor hazırlanıyor..."), 100);
    // The bar's steps come from the writing thread: shown on this one.
    std::atomic<int> sonAdim{0};
    int gosterilen = 0;
    const auto adimiGoster = [&] {
        if (const int a = sonAdim; a != gosterilen && adim)
            adim(gosterilen = a);
    };
    int satir = 0;
    try {
        runBesideProgress(
            *dm.ADOConnection1, QStringLiteral("FTGELIRGIDERRAPORTEMP"), ilerleme,
            [&](Connection& baglanti, const std::function<bool(double)>& devam) {
                satir = GelirGiderSatirlariYaz(baglanti, dm.Kullanici.KullaniciId, istek.donem, [&](int a) { sonAdim = a; },
                                               devam);
            },
            adimiGoster);
    } catch (const report::Cancelled&) {
        return -1;
    }
    adimiGoster();
    return satir;
}

} // namespace

void GelirGiderRaporuCalistir(RaporOrtami& ortam, const GelirGiderIstegi& istek,
                              const std::function<void(int adim)>& adim)
{
    TDM1& dm = ortam.dm;
    Dataset& ds = *dm.AQFTGelirGiderRaporTemp;
    struct Kapat {
        Dataset& ds;
        ~Kapat() { ds.close(); }
    } kapat{ds};
    const int satir = satirlariYaz(ortam, istek, adim);
    if (satir < 0)
        return;
    // The rows are read a page at a time as the report reaches them.
    ListQuery sorgu;
    sorgu.table = QStringLiteral("FTGELIRGIDERRAPORTEMP");
    sorgu.conditions = {QStringLiteral("KULLANICIID = :KULLANICIID")};
    sorgu.order = {{.column = QStringLiteral("BELGETARIHI")}, {.column = QStringLiteral("TEMPID")}};
    sorgu.key = QStringLiteral("TEMPID");
    ds.close();
    ds.setSql(sorgu.sql(dm.ADOConnection1->dialect()));
    ds.setWindow(DatasetWindow::forQuery(sorgu));
    ds.reopen(QStringLiteral("KULLANICIID"), dm.Kullanici.KullaniciId);
    // The rows just written are the user's rows: not counted again here.
    if (ds.isWindowed())
        ds.window()->countKnown(ds, satir);
    // The bar at its last step, the window's turn between the first page
    // (read afresh after the other connection's commit: a tenth of a second
    // in a large office) and the report's own first moment.
    if (adim)
        adim(7);

    TfrmGelirGiderRaporlari f(dm);
    f.RaporYili = QString::number(istek.donem.yil);
    f.RaporAyi = RaporAylari().value(istek.donem.ay - 1);
    f.RaporTuru = istek.donem.ay == 0 ? 1 : 0;
    if (istek.sadeceOzet) {
        f.OzetBantlariniGizle();
        ortam.Onizle(f.QuickRepOzet);
        return;
    }
    if (!istek.excel) {
        ortam.Onizle(f.QuickRepDetayli);
        return;
    }
    const QString dosya = ortam.dosyaAdiAl ? ortam.dosyaAdiAl(11) : QString();
    if (dosya.isEmpty())
        return;
    ExceleCikart(dosya, ds, QStringLiteral("Rapor Adı: Gelir Gider Detaylı Rapor"),
                 GelirGiderDonemMetni(f.RaporTuru, f.RaporYili, f.RaporAyi), kDosyaAlanlari);
}

} // namespace kf
