#pragma once
// The expense and income/expense reports of a user's work-table rows for
// December 2024, as the report screen prepares them: each handed over with
// its name ("gider-0" to "gider-2", "gelirgider-detayli", "gelirgider-ozet").
#include "core/DM1.h"
#include "platform/Dataset.h"
#include "reports/expense/GiderRaporlari.h"
#include "reports/expense/rules/GiderRaporu.h"
#include "reports/incomeexpense/TfrmGelirGiderRaporlari.h"
#include "platform/Select.h"

#include <functional>

namespace kf::test {

inline void giderDokumleri(TDM1& dm, int kullanici, const std::function<void(report::Report&, const QString&)>& her)
{
    Dataset& gider = *dm.AQFTGiderRaporTemp;
    for (int tur = 0; tur < 3; ++tur) {
        gider.setSql(GiderRaporuSorgusu(tur));
        gider.reopen(QStringLiteral("KULLANICIID"), kullanici);
        GiderRaporlari r(gider, tur);
        r.RaporTuru = GiderZamani::YilAy;
        r.RaporYili = QStringLiteral("2024");
        r.RaporAyi = QStringLiteral("Aralık");
        her(r.rapor, QStringLiteral("gider-%1").arg(tur));
    }

    Dataset& gg = *dm.AQFTGelirGiderRaporTemp;
    gg.close();
    gg.setSql(Select{.from = {QStringLiteral("FTGELIRGIDERRAPORTEMP")},
                     .where = {QStringLiteral("KULLANICIID = %1").arg(kullanici)},
                     .orderBy = {{QStringLiteral("BELGETARIHI")}, {QStringLiteral("TEMPID")}}});
    gg.open();
    TfrmGelirGiderRaporlari f(dm);
    f.RaporTuru = 0;
    f.RaporYili = QStringLiteral("2024");
    f.RaporAyi = QStringLiteral("Aralık");
    her(f.QuickRepDetayli, QStringLiteral("gelirgider-detayli"));
    f.OzetBantlariniGizle();
    her(f.QuickRepOzet, QStringLiteral("gelirgider-ozet"));
}

} // namespace kf::test
