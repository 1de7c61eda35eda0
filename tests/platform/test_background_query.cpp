#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include "Bekle.h"
#include "IslemciSuresi.h"
#include "TestDb.h"
#include "platform/BackgroundQuery.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/Transaction.h"

namespace test_background_query {
using namespace kf;
using kf::test::Db;

namespace {

// Counting up to a billion: a statement that runs until it is stopped.
const QString Endless = QStringLiteral(
    "WITH RECURSIVE C(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM C WHERE X < 1000000000) SELECT COUNT(*) FROM C");

class BackgroundCountTest : public ::testing::TestWithParam<Db> {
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

TEST_P(BackgroundCountTest, CountFollowsTheFirstPageOnItsOwnConnection)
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

TEST_P(BackgroundCountTest, AReopenedListNeverTakesTheCountOfItsFormerRows)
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

TEST_P(BackgroundCountTest, ACountNeededAtOnceStillTellsTheWaitingScreenOnce)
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
TEST_P(BackgroundCountTest, TheCountComesBeforeThePagesSortValuesAreWalked)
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

// A reading of many statements let go stops between two of them, also where
// the database cannot stop the one running (the server), and its lane answers
// the next request; the other lane never waited for it.
TEST_P(BackgroundCountTest, AReadingLetGoStopsBetweenItsStatements)
{
    BackgroundQuery& background = *db->c().background();
    QObject screen;
    std::atomic<bool> started{false};
    bool answered = false;
    auto reading = background.run(
        QStringLiteral("many statements"),
        [&](Connection& c) {
            started = true;
            while (!BackgroundQuery::cancelledHere())
                c.scalar(QStringLiteral("SELECT COUNT(*) FROM SATIR"));
            return QVariant();
        },
        &screen, [&](const QVariant&, const QString&) { answered = true; }, BackgroundQuery::Lane::Pages);
    KF_BEKLE(started);
    QVariant counted;
    background.scalar(QStringLiteral("SELECT COUNT(*) FROM SATIR"), {}, &screen,
                      [&](const QVariant& v, const QString&) { counted = v; });
    KF_BEKLE(counted.toInt() == Rows);
    EXPECT_FALSE(BackgroundQuery::cancelledHere()) << "the window's thread runs no request";

    reading->cancel();
    QVariant next;
    background.run(QStringLiteral("next"), [](Connection&) { return QVariant(7); }, &screen,
                   [&](const QVariant& v, const QString&) { next = v; }, BackgroundQuery::Lane::Pages);
    KF_BEKLE(next.toInt() == 7);
    EXPECT_FALSE(answered);
}

INSTANTIATE_TEST_SUITE_P(Roads, BackgroundCountTest, ::testing::Values(Db::Sqlite, Db::OdbcSqlite),
                         [](const auto& info) { return test::dbName(info.param); });

TEST(BackgroundQuery, ALongStatementLetGoIsStoppedAndTheNextOneAnswered)
{
    test::TempDb db(Db::Sqlite);
    const QString file = db.file();
    auto background = std::make_unique<BackgroundQuery>([file] { return Connection::openSqlite(file, false); });
    QObject screen;
    int longAnswers = 0;
    auto endless = background->scalar(Endless, {}, &screen, [&](const QVariant&, const QString&) { ++longAnswers; });
    // The window keeps taking input while the statement runs (for minutes:
    // ticks that come, come beside it).
    int ticks = 0;
    QTimer pulse;
    QObject::connect(&pulse, &QTimer::timeout, [&] { ++ticks; });
    pulse.start(10);
    KF_BEKLE(ticks >= 5);

    // The count's work is this process's processor time: a statement run to
    // its end would cost minutes of it, a stopped one next to nothing, on any
    // machine however loaded.
    const test::IslemciSuresi sure;
    endless->cancel();
    QVariant value;
    QString error = QStringLiteral("none yet");
    background->scalar(QStringLiteral("SELECT 6 * 7"), {}, &screen, [&](const QVariant& v, const QString& e) {
        value = v;
        error = e;
    });
    KF_BEKLE(value.toInt() == 42);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_LT(sure.ms(), 3000);
    EXPECT_EQ(longAnswers, 0);

    // Closing the program while one runs does not wait for it.
    background->scalar(Endless, {}, &screen, [&](const QVariant&, const QString&) { ++longAnswers; });
    QTest::qWait(100);
    const test::IslemciSuresi kapanis;
    background.reset();
    EXPECT_LT(kapanis.ms(), 3000);
    QTest::qWait(50);
    EXPECT_EQ(longAnswers, 0);
}

TEST(BackgroundQuery, AFailedStatementAnswersWithTheDatabasesWords)
{
    test::TempDb db(Db::Sqlite);
    QObject screen;
    QString error;
    bool answered = false;
    db.c().background()->scalar(QStringLiteral("SELECT COUNT(*) FROM OLMAYANTABLO"), {}, &screen,
                                [&](const QVariant& v, const QString& e) {
                                    answered = true;
                                    EXPECT_FALSE(v.isValid());
                                    error = e;
                                });
    KF_BEKLE(answered);
    EXPECT_TRUE(error.contains(QStringLiteral("OLMAYANTABLO"), Qt::CaseInsensitive)) << error.toStdString();
}

} // namespace test_background_query
