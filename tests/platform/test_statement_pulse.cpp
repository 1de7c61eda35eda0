// A statement on the embedded database turns the window while it runs: the
// pulse ticks inside one long statement, and a pulse that says stop ends the
// statement with an error its transaction rolls back.
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Connection.h"
#include "platform/StatementPulse.h"
#include "platform/Transaction.h"

namespace test_statement_pulse {
using namespace kf;

namespace {

const QString kSayac = QStringLiteral(
    "WITH RECURSIVE N(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM N WHERE X < 20000) SELECT COUNT(*) FROM N");

} // namespace

// A statement that reads its rows from the disk takes far longer per step
// than one over rows in memory: a pulse looks at the clock every thousand
// virtual-machine steps, so that the window's turn comes on time either way.
// (Interval 0: it ticks at every look; the statement takes ~200 000 steps.)
TEST(StatementPulse, APulseLooksAtTheClockOftenEnoughForRowsFromTheDisk)
{
    QTemporaryDir dir;
    auto c = Connection::openSqlite(dir.filePath(QStringLiteral("kf.db")));
    int bakis = 0;
    {
        const StatementPulse nabiz(*c, 0, std::function<void()>([&] { ++bakis; }));
        EXPECT_EQ(c->scalar(kSayac).toInt(), 20000);
    }
    EXPECT_GE(bakis, 100);
}

TEST(StatementPulse, AStopEndsTheStatementAndItsTransactionRollsBack)
{
    QTemporaryDir dir;
    auto c = Connection::openSqlite(dir.filePath(QStringLiteral("kf.db")));
    c->exec(QStringLiteral("CREATE TABLE T (A INT)"));
    int bakis = 0;
    {
        Transaction t(*c, true);
        c->exec(QStringLiteral("INSERT INTO T VALUES (1)"));
        const StatementPulse nabiz(*c, 0, std::function<bool()>([&] { return ++bakis < 3; }));
        EXPECT_THROW(c->exec(QStringLiteral("INSERT INTO T ") + kSayac), DbError);
    }
    EXPECT_EQ(bakis, 3) << "no look after the stop";
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
    // Without the pulse the connection runs its statements to their end again.
    EXPECT_EQ(c->scalar(kSayac).toInt(), 20000);
}

} // namespace test_statement_pulse
