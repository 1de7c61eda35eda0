// The demo office as a new user finds it: a statement of this month shows a
// carried-over balance and rows, and the balance list of this month is not
// empty.
#include "DemoVeritabani.h"

#include "core/DM1.h"
#include "reports/balance/rules/CariGenelListesi.h"
#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"
#include "reports/statement/rules/CariDevir.h"
#include "reports/statement/rules/CariHareketSatirlari.h"

#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>

using namespace kf;
using namespace kf::test;

TEST(CariDemo, StatementOfThisMonthHasCarryOverAndRows)
{
    DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    const QDate bugun = QDate::currentDate();
    const QDate ilk = bugun.addDays(-7) < QDate(bugun.year(), bugun.month(), 1) ? bugun.addDays(-7)
                                                                                : QDate(bugun.year(), bugun.month(), 1);
    const QList<CariGenelSatiri> liste = CariGenelHesapla(ofis.db(), {{0, ilk, bugun, 1, false}, false, false});
    ASSERT_FALSE(liste.isEmpty());

    int tamFirma = 0;
    for (const CariGenelSatiri& s : liste) {
        const CariDonem d{s.firma, ilk, bugun, 1, false};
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
