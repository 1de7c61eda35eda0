#include "reports/expense/GiderRaporuCalismasi.h"

#include "core/DM1.h"
#include "core/lookup/ExceleCikart.h"
#include "platform/Dataset.h"
#include "reports/expense/GiderRaporlari.h"
#include "reports/run/rules/RaporEkrani.h"

namespace kf {

void GiderRaporuCalistir(RaporOrtami& ortam, const GiderRaporIstegi& i)
{
    TDM1& dm = ortam.dm;
    GiderRaporuSatirlariYaz(*dm.ADOConnection1, dm.Kullanici.KullaniciId, i);

    Dataset& ds = *dm.AQFTGiderRaporTemp;
    struct Kapat {
        Dataset& ds;
        ~Kapat() { ds.close(); }
    } kapat{ds};
    ds.clearParams();
    ds.setSql(GiderRaporuSorgusu(i.raporTuru));
    ds.reopen(QStringLiteral("KULLANICIID"), dm.Kullanici.KullaniciId);
    const QString yil = QString::number(i.yil);
    const QString ay = RaporAylari().value(i.ay - 1);
    if (i.excel) {
        const QString yol = ortam.dosyaAdiAl ? ortam.dosyaAdiAl(8 + i.raporTuru) : QString();
        if (!yol.isEmpty())
            ExceleCikart(yol, ds, GiderRaporuAdi(i.raporTuru), GiderRaporuDonemi(i.zaman, i.yil, ay),
                         {QStringLiteral("BELGETURU"), QStringLiteral("GIDERTURU"), QStringLiteral("GIDERNO"),
                          QStringLiteral("GIDERTARIHI"), QStringLiteral("ADRESID"), QStringLiteral("ACIKLAMA"),
                          QStringLiteral("KAPALI"), QStringLiteral("TUTAR"), QStringLiteral("KDVORAN"),
                          QStringLiteral("KDVTUTAR"), QStringLiteral("TOPLAMTUTAR")});
        return;
    }
    GiderRaporlari r(ds, i.raporTuru);
    r.RaporTuru = i.zaman;
    r.RaporYili = yil;
    r.RaporAyi = ay;
    ortam.Onizle(r.rapor);
}

} // namespace kf
