// The demo office as a new user finds it: a statement of this month shows a
// carried-over balance and rows, and the balance list of this month is not
// empty.
#include "DemoVeritabani.h"

#include "core/DM1.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Decimal.h"
#include "platform/Dialect.h"
#include "reports/balance/rules/CariGenelListesi.h"
#include "reports/engine/Preparer.h"
#include "reports/incomeexpense/TfrmGelirGiderRaporlari.h"
#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"
#include "reports/statement/rules/CariDevir.h"
#include "reports/statement/rules/CariHareketSatirlari.h"
#include "platform/Select.h"

#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace test_cari_demo {
using namespace kf;
using namespace kf::test;

TEST(CariDemo, StatementOfThisMonthHasCarryOverAndRows)
{
    DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    const QDate bugun = QDate::currentDate();
    const QDate ilk = bugun.addDays(-7) < QDate(bugun.year(), bugun.month(), 1) ? bugun.addDays(-7)
                                                                                : QDate(bugun.year(), bugun.month(), 1);
    const QList<CariGenelSatiri> liste = CariGenelHesapla(ofis.db(), {.ilk = ilk, .son = bugun});
    ASSERT_FALSE(liste.isEmpty());

    int tamFirma = 0;
    for (const CariGenelSatiri& s : liste) {
        const RaporIstegi d{.ilk = ilk, .son = bugun, .firma = s.firma};
        if (CariDevirHesapla(ofis.db(), d).bakiye().isZero())
            continue;
        if (CariHareketYaz(ofis.db(), 1, d) == 0)
            continue;
        QSqlQuery q = ofis.db().query(QStringLiteral("SELECT COUNT(DISTINCT FTTURU) FROM FTCARIHAREKET WHERE FTUSERID = 1"));
        if (q.next() && q.value(0).toInt() >= 4)
            tamFirma = s.firma;
    }
    CariHareketSil(ofis.db(), 1);
    EXPECT_NE(tamFirma, 0) << "a firm with a carry-over and rows of several kinds in the last days";
}

TEST(CariDemo, IncomeExpenseReportOfThisYearHasEverySource)
{
    DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    const QDate bugun = QDate::currentDate();
    GelirGiderSatirlariYaz(ofis.db(), 1, {bugun.year(), 0, false});
    QSqlQuery q = ofis.db().query(QStringLiteral("SELECT DISTINCT BELGETIPI FROM FTGELIRGIDERRAPORTEMP WHERE KULLANICIID = 1"));
    QList<int> tipler;
    while (q.next())
        tipler << q.value(0).toInt();
    std::sort(tipler.begin(), tipler.end());
    EXPECT_EQ(tipler, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // This month has rows too (the demo puts a quarter of each kind in the last seven days).
    EXPECT_GT(GelirGiderSatirlariYaz(ofis.db(), 1, {bugun.year(), bugun.month(), false}), 0);
}

namespace {

// The closing balance of a firm's statement: the carry-over and every row.
Money KapanisBakiyesi(Connection& c, const RaporIstegi& d)
{
    Money bakiye = CariDevirHesapla(c, d).bakiye();
    CariHareketYaz(c, 1, d);
    {
        QSqlQuery q = c.query(QStringLiteral("SELECT FTBORC, FTALACAK FROM FTCARIHAREKET WHERE FTUSERID = 1"));
        while (q.next())
            bakiye += c.dialect().readMoney(q.value(0)).value_or(Money()) - c.dialect().readMoney(q.value(1)).value_or(Money());
    }
    CariHareketSil(c, 1);
    return bakiye;
}

} // namespace

// An independent check of the two account reports on the demo office: every
// firm's balance in the balance list is the closing balance of its statement.
TEST(CariDemo, EveryFirmsStatementClosesAtItsBalanceListBalance)
{
    DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    const QDate bugun = QDate::currentDate();
    const QDate donemler[][2] = {{QDate(bugun.year(), bugun.month(), 1), bugun}, {QDate(bugun.year(), 1, 1), bugun}};
    int firmalar = 0;
    for (const auto& p : donemler)
        for (int doviz : {1, 2}) {
            const QList<CariGenelSatiri> liste = CariGenelHesapla(ofis.db(), {.ilk = p[0], .son = p[1], .dovizCinsi = doviz, .sifirBakiyeDahil = true, .iptalFirmalarDahil = true});
            for (const CariGenelSatiri& s : liste) {
                EXPECT_EQ(s.bakiye(), KapanisBakiyesi(ofis.db(), {.ilk = p[0], .son = p[1], .firma = s.firma, .dovizCinsi = doviz}))
                    << "firm " << s.firma << " from " << p[0].toString(Qt::ISODate).toStdString() << " currency " << doviz;
                ++firmalar;
            }
        }
    EXPECT_GT(firmalar, 10);
}

namespace {

// A source's amount in TRY as a reader of the documents would take it: old
// lira ÷ 1 000 000 to the cent, half to the even cent.
Money TryTutari(int liraTuru, Money tutar) { return liraTuru == 0 ? tutar.dividedBy(Decimal::fromInt(1000000), Cents) : tutar; }

} // namespace

// An independent check of the income/expense report on the demo office: its
// totals equal the sums of its sources, read by plain queries and added here.
TEST(CariDemo, IncomeExpenseTotalsAreTheSumsOfTheirSources)
{
    DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    Connection& c = ofis.db();
    const QDate bugun = QDate::currentDate();
    GelirGiderSatirlariYaz(c, 1, {bugun.year(), 0, false});
    Dataset& ds = *ofis.dm().AQFTGelirGiderRaporTemp;
    ds.setSql(Select{.from = {QStringLiteral("FTGELIRGIDERRAPORTEMP")}, .where = {QStringLiteral("KULLANICIID = :KULLANICIID")},
                         .orderBy = {{QStringLiteral("BELGETARIHI")}, {QStringLiteral("TEMPID")}}});
    ds.reopen(QStringLiteral("KULLANICIID"), 1);
    TfrmGelirGiderRaporlari f(ofis.dm());
    report::prepare(f.QuickRepDetayli);
    const GelirGiderToplami& rapor = f.RaporToplami;

    GelirGiderToplami kaynak;
    const QVariantMap yil{{QStringLiteral("A"), QDateTime(QDate(bugun.year(), 1, 1), QTime(0, 0))},
                          {QStringLiteral("B"), QDateTime(QDate(bugun.year() + 1, 1, 1), QTime(0, 0))}};
    const auto oku = [&](const char* tablo, const char* tarih, const char* kolonlar, auto satir) {
        QSqlQuery q = c.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= :A AND %3 < :B")
                                  .arg(QLatin1String(kolonlar), QLatin1String(tablo), QLatin1String(tarih)),
                              yil);
        while (q.next()) {
            const auto para = [&](int i) { return c.dialect().readMoney(q.value(i)).value_or(Money()); };
            satir(q, para);
        }
    };
    const QList<int> teslimEdilmemis{-1, 0, 3, 8, 9, 10, 15};
    oku("FTFATURA", "FTFATURATARIHI", "FTLIRATURU, FTKDVTUTARI, FTTOPLAMTUTAR, FTKAPALI, FTIPTAL, EFATURASERVICE, EFATURASTATUS",
        [&](QSqlQuery& q, auto para) {
            const int lira = q.value(0).toInt();
            const int servis = q.value(5).toInt();
            const bool teslim = servis == 0 || (servis == 2 && !teslimEdilmemis.contains(q.value(6).toInt()));
            if (lira > 1 || q.value(4).toInt() == 1 || !teslim)
                return;
            kaynak.gelirKdv += TryTutari(lira, para(1));
            if (q.value(3).toInt() == 1)
                kaynak.gelir += TryTutari(lira, para(2));
        });
    for (const auto& [tablo, tarih, kolonlar] :
         {std::tuple{"FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUTARIHI", "FTTMLIRATURU, FTTMTOPLAMTUTAR"},
          std::tuple{"FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUTARIHI", "FTTDLIRATURU, FTTDTOPLAMTUTAR"}})
        oku(tablo, tarih, kolonlar, [&](QSqlQuery& q, auto para) {
            if (q.value(0).toInt() <= 1)
                kaynak.gelir += TryTutari(q.value(0).toInt(), para(1));
        });
    oku("FTDEKONT", "FTDTARIH", "FTDLIRATURU, FTDTOPLAMTUTAR, FTDKAPALI, FTDIPTAL", [&](QSqlQuery& q, auto para) {
        if (q.value(0).toInt() <= 1 && q.value(2).toInt() == 1 && q.value(3).toInt() != 1)
            kaynak.gelir += TryTutari(q.value(0).toInt(), para(1));
    });
    // A transfer moves the same amount out of one account and into another.
    oku("FTVIRMAN", "FTVTARIH", "FTVLIRATURU, FTVTUTAR", [&](QSqlQuery& q, auto para) {
        if (q.value(0).toInt() > 1)
            return;
        kaynak.gelir += TryTutari(q.value(0).toInt(), para(1));
        kaynak.gider += TryTutari(q.value(0).toInt(), para(1));
    });
    oku("FTGIDERFATURASI", "FATURATARIHI", "KDVTUTAR, TOPLAMTUTAR, KAPALI", [&](QSqlQuery& q, auto para) {
        kaynak.giderKdv += para(0);
        if (q.value(2).toInt() == 1)
            kaynak.gider += para(1);
    });
    oku("FTODEMEMAKBUZU", "TARIHI", "TUTAR", [&](QSqlQuery&, auto para) { kaynak.gider += para(0); });
    oku("FTGIDERFISI", "FISTARIHI", "KDVTUTAR, TOPLAMTUTAR", [&](QSqlQuery&, auto para) {
        kaynak.giderKdv += para(0);
        kaynak.gider += para(1);
    });

    EXPECT_FALSE(kaynak.gelir.isZero());
    EXPECT_FALSE(kaynak.giderKdv.isZero());
    EXPECT_EQ(rapor.gelirKdv, kaynak.gelirKdv);
    EXPECT_EQ(rapor.gelir, kaynak.gelir);
    EXPECT_EQ(rapor.giderKdv, kaynak.giderKdv);
    EXPECT_EQ(rapor.gider, kaynak.gider);
    ds.close();
}

} // namespace test_cari_demo
