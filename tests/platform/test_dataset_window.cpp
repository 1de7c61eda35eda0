// A long list's window: its count comes from the second connection while the
// window answers, after the first page and before the walk of every page's
// sort values, and never the count of rows the list no longer shows.
#include <QTest>
#include <gtest/gtest.h>

#include "Bekle.h"
#include "TestDb.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ListQuery.h"
#include "platform/Transaction.h"

namespace test_dataset_window {
using namespace kf;
using kf::test::Db;

namespace {

class DatasetWindowCount : public ::testing::TestWithParam<Db> {
protected:
    void SetUp() override
    {
        db = std::make_unique<test::TempDb>(GetParam());
        Dialect& d = db->c().dialect();
        db->c().exec(QStringLiteral("CREATE TABLE SATIR (%1, NO %2, ADI %3)")
                         .arg(d.identityColumn(QStringLiteral("SATIRID")), d.columnType(ColType::Int),
                              d.columnType(ColType::Varchar, 20)));
        Transaction t(db->c(), true);
        for (int i = 1; i <= Rows; ++i)
            db->c().exec(QStringLiteral("INSERT INTO SATIR (NO, ADI) VALUES (:N, :A)"),
                         {{QStringLiteral("N"), i}, {QStringLiteral("A"), QStringLiteral("satır %1").arg(i)}});
        t.commit();
    }
    // A list of the rows above `from`, read four at a time.
    void openList(Dataset& ds, int from)
    {
        ListQuery q;
        q.table = QStringLiteral("SATIR");
        q.conditions = {QStringLiteral("NO > :ALT")};
        q.order = {{.column = QStringLiteral("NO")}};
        q.key = QStringLiteral("SATIRID");
        ds.close();
        ds.setSql(q.sql(db->c().dialect()));
        ds.setParam(QStringLiteral("ALT"), from);
        ds.setWindow(DatasetWindow::forQuery(q, 4));
        ds.open();
        ASSERT_TRUE(ds.isWindowed());
        ASSERT_TRUE(ds.window()->countPending());
    }
    static constexpr int Rows = 60;
    std::unique_ptr<test::TempDb> db;
};

} // namespace

TEST_P(DatasetWindowCount, CountFollowsTheFirstPageOnItsOwnConnection)
{
    Dataset ds(&db->c(), QStringLiteral("liste"));
    openList(ds, 0);
    QObject screen;
    int told = 0;
    ds.window()->countInBackground(ds, &screen, [&] { ++told; });
    // Nothing counted on the window's own connection meanwhile.
    EXPECT_EQ(ds.knownRecordCount(), 4);
    EXPECT_EQ(told, 0);
    KF_BEKLE(told == 1);
    EXPECT_FALSE(ds.window()->countPending());
    EXPECT_EQ(ds.knownRecordCount(), Rows);
    ds.last();
    EXPECT_EQ(ds.field(QStringLiteral("NO")).asInteger(), Rows);
    QTest::qWait(50);
    EXPECT_EQ(told, 1);
}

TEST_P(DatasetWindowCount, AReopenedListNeverTakesTheCountOfItsFormerRows)
{
    Dataset ds(&db->c(), QStringLiteral("liste"));
    QObject screen;
    openList(ds, 0);
    int oldTold = 0, newTold = 0;
    ds.window()->countInBackground(ds, &screen, [&] { ++oldTold; });
    // The period changes before the count came: the same statement, other rows.
    ds.close();
    ds.setParam(QStringLiteral("ALT"), 50);
    ds.open();
    ASSERT_TRUE(ds.window()->countPending());
    QTest::qWait(300);
    EXPECT_EQ(oldTold, 0);
    EXPECT_EQ(ds.knownRecordCount(), 4) << "the former rows' count was placed";
    ds.window()->countInBackground(ds, &screen, [&] { ++newTold; });
    KF_BEKLE(newTold == 1);
    EXPECT_EQ(ds.knownRecordCount(), 10);
    EXPECT_EQ(oldTold, 0);

    // A screen closed before the count came hears nothing.
    int goneTold = 0;
    {
        QObject gone;
        openList(ds, 0);
        ds.window()->countInBackground(ds, &gone, [&] { ++goneTold; });
    }
    QTest::qWait(300);
    EXPECT_EQ(goneTold, 0);
}

TEST_P(DatasetWindowCount, ACountNeededAtOnceStillTellsTheWaitingScreenOnce)
{
    Dataset ds(&db->c(), QStringLiteral("liste"));
    QObject screen;
    openList(ds, 0);
    int told = 0;
    ds.window()->countInBackground(ds, &screen, [&] { ++told; });
    EXPECT_EQ(ds.recordCount(), Rows); // jumping to the end cannot wait
    KF_BEKLE(told == 1);
    QTest::qWait(300);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(ds.knownRecordCount(), Rows);
}

// The count the list shows is one COUNT over its table and condition: the
// screen hears it before the walk of every page's sort values, which follows
// on the same connection and no longer holds the count back.
TEST_P(DatasetWindowCount, TheCountComesBeforeThePagesSortValuesAreWalked)
{
    Dataset ds(&db->c(), QStringLiteral("liste"));
    openList(ds, 0);
    QObject screen;
    int told = 0;
    bool walkedWhenTold = true;
    int placedWhenTold = 0;
    ds.window()->countInBackground(ds, &screen, [&] {
        ++told;
        walkedWhenTold = ds.window()->everyPageKnown();
        placedWhenTold = ds.knownRecordCount();
    });
    KF_BEKLE(told == 1);
    EXPECT_EQ(placedWhenTold, Rows);
    EXPECT_FALSE(walkedWhenTold);
    KF_BEKLE(ds.window()->everyPageKnown());
    EXPECT_EQ(told, 1);
}

INSTANTIATE_TEST_SUITE_P(Roads, DatasetWindowCount, ::testing::Values(Db::Sqlite, Db::OdbcSqlite),
                         [](const auto& info) { return test::dbName(info.param); });

} // namespace test_dataset_window
