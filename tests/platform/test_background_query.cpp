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
#include "platform/Transaction.h"

namespace test_background_query {
using namespace kf;
using kf::test::Db;

namespace {

// Counting up to a billion: a statement that runs until it is stopped.
const QString Endless = QStringLiteral(
    "WITH RECURSIVE C(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM C WHERE X < 1000000000) SELECT COUNT(*) FROM C");

class BackgroundLanes : public ::testing::TestWithParam<Db> {
protected:
    void SetUp() override
    {
        db = std::make_unique<test::TempDb>(GetParam());
        db->c().exec(QStringLiteral("CREATE TABLE SATIR (NO INT)"));
        Transaction t(db->c(), true);
        for (int i = 1; i <= Rows; ++i)
            db->c().exec(QStringLiteral("INSERT INTO SATIR (NO) VALUES (:N)"), {{QStringLiteral("N"), i}});
        t.commit();
    }
    static constexpr int Rows = 60;
    std::unique_ptr<test::TempDb> db;
};

} // namespace

// A reading of many statements let go stops between two of them, also where
// the database cannot stop the one running (the server), and its lane answers
// the next request; the other lane never waited for it.
TEST_P(BackgroundLanes, AReadingLetGoStopsBetweenItsStatements)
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

INSTANTIATE_TEST_SUITE_P(Roads, BackgroundLanes, ::testing::Values(Db::Sqlite, Db::OdbcSqlite),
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
