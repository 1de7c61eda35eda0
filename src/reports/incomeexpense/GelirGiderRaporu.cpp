#include "reports/incomeexpense/GelirGiderRaporu.h"


#include "core/DM1.h"
#include "core/lookup/ExceleCikart.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/Progress.h"
#include "reports/engine/Preparer.h"
#include "reports/incomeexpense/TfrmGelirGiderRaporlari.h"
#include "reports/incomeexpense/rules/GelirGiderMetinleri.h"
#include "reports/screen/rules/RaporEkrani.h"

namespace kf {

namespace {

const QStringList kDosyaAlanlari{"GELIRGIDER", "BELGETIPI", "BELGETARIHI", "BELGENO", "ADRESID", "DOVIZCINSI",
                                 "TUTAR",      "KDVORAN",   "KDVTUTAR",    "TOPLAMTUTAR", "KAPALI"};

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
    // A year of a large office takes a while: past a moment (well inside the
    // 200 ms a window may stay still), a progress with "İptal" over the screen,
    // which keeps answering.
    {
        DeferredProgress ilerleme(ortam.ebeveyn, QStringLiteral("Rapor hazırlanıyor..."), 100);
        try {
            GelirGiderSatirlariYaz(*dm.ADOConnection1, dm.KullaniciId, istek.donem, adim, [&](double bitti) {
                return ilerleme.step(qint64(bitti * 1000), 1000);
            });
        } catch (const report::Cancelled&) {
            return;
        }
    }
    if (adim)
        adim(7);
    // The rows are read a page at a time as the report reaches them.
    const QString sql = QStringLiteral("SELECT * FROM FTGELIRGIDERRAPORTEMP WITH(NOLOCK)\nWHERE KULLANICIID = :KULLANICIID\n"
                                       "ORDER BY BELGETARIHI,TEMPID");
    ds.close();
    ds.setSql(sql);
    ds.setWindow(DatasetWindow::forSql(sql, QStringLiteral("TEMPID")));
    ds.reopen(QStringLiteral("KULLANICIID"), dm.KullaniciId);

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
