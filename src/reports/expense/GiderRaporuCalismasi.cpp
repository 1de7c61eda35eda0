#include "reports/expense/GiderRaporuCalismasi.h"

#include "core/DM1.h"
#include "core/lookup/ExceleCikart.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ReadingMoment.h"
#include "reports/expense/GiderRaporlari.h"
#include "reports/run/IptalliSorgu.h"
#include "reports/run/SayfaliSatirlar.h"
#include "reports/run/rules/RaporEkrani.h"

namespace kf {

void GiderRaporuCalistir(RaporOrtami& ortam, const GiderRaporIstegi& i)
{
    TDM1& dm = ortam.dm;
    // The documents as they stood at the click (ReadingMoment.h); on the
    // embedded file the rows a private work table of the run, which holds
    // no other workstation up, written behind a progress with "İptal".
    ReadingMoment an(*dm.ADOConnection1);
    Connection& c = an.connection();
    an.privateTable(QStringLiteral("FTGIDERRAPORTEMP"));
    int satir = 0;
    if (!IptalliSorgu(ortam, c, [&] { satir = GiderRaporuSatirlariYaz(c, dm.Kullanici.KullaniciId, i); }))
        return;
    an.release();
    // Read a page at a time, in the order they were written (the kind's).
    SayfaliSatirlar satirlar(c, {"FTGIDERRAPORTEMP", "KULLANICIID", nullptr, "TEMPID"}, dm.Kullanici.KullaniciId, satir);
    const QString yil = QString::number(i.yil);
    const QString ay = RaporAylari().value(i.ay - 1);
    if (i.excel) {
        const QString yol = ortam.dosyaAdiAl ? ortam.dosyaAdiAl(8 + i.raporTuru) : QString();
        satirlar.seek(0);
        if (!yol.isEmpty())
            ExceleCikart(yol, satirlar.sayfa(), GiderRaporuAdi(i.raporTuru), GiderRaporuDonemi(i.zaman, i.yil, ay),
                         {QStringLiteral("BELGETURU"), QStringLiteral("GIDERTURU"), QStringLiteral("GIDERNO"),
                          QStringLiteral("GIDERTARIHI"), QStringLiteral("ADRESID"), QStringLiteral("ACIKLAMA"),
                          QStringLiteral("KAPALI"), QStringLiteral("TUTAR"), QStringLiteral("KDVORAN"),
                          QStringLiteral("KDVTUTAR"), QStringLiteral("TOPLAMTUTAR")},
                         {[&] { return satirlar.sayfaIleri(); }, satir});
        return;
    }
    GiderRaporlari r(satirlar.sayfa(), i.raporTuru);
    r.rapor.setRows(&satirlar);
    r.RaporTuru = i.zaman;
    r.RaporYili = yil;
    r.RaporAyi = ay;
    ortam.Onizle(r.rapor);
}

} // namespace kf
