// A report's work-table rows of a user are rebuilt whole or not at all: when
// a write fails midway (a full disk, a lock time-out on a busy server) no
// half of the new run stays. On the server the user's rows of the last run
// stay as they were. On the embedded file the long rebuild of the invoice
// items commits in parts, so that other workstations save meanwhile: there the
// failed run takes its parts away again and the user has no rows. (The
// income/expense report's preview writes a private table of its own there; the
// whole rebuild here is the server's.)
#include "CariOrnekleri.h"
#include "QtYazdir.h"
#include "DbFixture.h"
#include "TestBackEnd.h"

#include "platform/Connection.h"
#include "reports/expense/rules/GiderRaporu.h"
#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <gtest/gtest.h>

namespace test_rapor_tablolari_butun {
using namespace kf;
using namespace kf::test;
using namespace kf::test::cari_ornekleri;

namespace {

constexpr int kKullanici = 3;

struct Yeniden {
    const char* rapor;
    const char* tablo;
    const char* bozanSatir; // the work-table rows whose insert fails (SQLite's trigger condition)
    bool parcali;           // committed in parts on the embedded file
    std::function<void(Connection&)> yaz;
};

class RaporTablolariButun : public DbFixture {
protected:
    // The user's rows, one text per row, in a stable order.
    QStringList satirlar(const char* tablo)
    {
        QStringList out;
        QSqlQuery q = db().query(QStringLiteral("SELECT * FROM %1 WHERE KULLANICIID = :K").arg(QLatin1String(tablo)),
                                 {{QStringLiteral("K"), kKullanici}});
        while (q.next()) {
            QStringList satir;
            for (int i = 1; i < q.record().count(); ++i) // the identity aside
                satir << q.value(i).toString();
            out << satir.join(u'|');
        }
        out.sort();
        return out;
    }
};

TEST_F(RaporTablolariButun, AFailedRebuildLeavesTheUsersLastRowsAsTheyWere)
{
    const int firma = int(ekle(db(), "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", "GELİR LTD"}, {"IPTAL", 0}}));
    const QVariant mart = an(3, 10, 14, 0);
    fatura(db(), firma, mart, "1180",
           {{"FTFATURANO", 1}, {"FTKDV", 18}, {"FTKDVTUTARI", tl("180")}, {"FTKAPALI", 1}, {"FTSERBEST1KODU", "K1"},
            {"FTSERBEST1DEGER", tl("10")}, {"FTSERBEST2KODU", "K2"}, {"FTSERBEST2DEGER", tl("20")}});
    tahsilat(db(), firma, mart, "10");
    ekle(db(), "FTGIDERFATURASI", {{"FATURANO", "GF-1"}, {"FATURATARIHI", mart}, {"ADRESID", firma}, {"KAPALI", 1},
                                   {"GIDERTURU", "01"}, {"TOPLAMTUTAR", tl("1200")}});
    ekle(db(), "FTGIDERFISI", {{"FISNO", "F-9"}, {"FISTARIHI", mart}, {"FISTURU", "01"}, {"TOPLAMTUTAR", tl("6")}});

    GiderRaporIstegi gider;
    gider.yil = 2024;
    gider.ay = 3;
    RaporIstegi kalem;
    kalem.ilk = QDate(2024, 3, 1);
    kalem.son = QDate(2024, 3, 31);
    const Yeniden durumlar[] = {
        {"gelir-gider", "FTGELIRGIDERRAPORTEMP", "NEW.GELIRGIDER = 1", false,
         [](Connection& c) { GelirGiderSatirlariYaz(c, kKullanici, {2024, 3, false}); }},
        {"gider", "FTGIDERRAPORTEMP", "NEW.BELGETURU = 2", false,
         [&](Connection& c) { GiderRaporuSatirlariYaz(c, kKullanici, gider); }},
        {"fatura kalemleri", "FTFATURAKALEMRAPOR", "NEW.KODU = 'K2'", true,
         [&](Connection& c) { FaturaKalemSatirlariYaz(c, kKullanici, kalem); }},
    };
    for (const Yeniden& d : durumlar) {
        SCOPED_TRACE(d.rapor);
        d.yaz(db());
        const QStringList once = satirlar(d.tablo);
        ASSERT_GE(once.size(), 2);

        db().exec(QStringLiteral("CREATE TRIGGER ARIZA BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                      .arg(QLatin1String(d.tablo), QLatin1String(d.bozanSatir)));
        EXPECT_THROW(d.yaz(db()), DbError);
        db().exec(QStringLiteral("DROP TRIGGER ARIZA"));
        EXPECT_EQ(satirlar(d.tablo), d.parcali && !sqlServerRun() ? QStringList() : once);
        // And the next run, with nothing failing, writes the rows again.
        d.yaz(db());
        EXPECT_EQ(satirlar(d.tablo), once);
    }
}

} // namespace
} // namespace test_rapor_tablolari_butun
