#include <gtest/gtest.h>
#include <stdexcept>
#include "TestDb.h"
#include "platform/Connection.h"

namespace test_transaction {
using namespace kf;
using kf::test::Db;

namespace {

class TransactionTest : public ::testing::TestWithParam<Db> {
protected:
    void SetUp() override
    {
        db = std::make_unique<test::TempDb>(GetParam());
        c().exec(QStringLiteral("CREATE TABLE KAYIT (%1, ADI %2)")
                     .arg(c().dialect().identityColumn(QStringLiteral("KAYITID")),
                          c().dialect().columnType(ColType::Varchar, 60)));
    }
    Connection& c() { return db->c(); }
    int count() { return c().scalar(QStringLiteral("SELECT COUNT(*) FROM KAYIT")).toInt(); }
    void write(const char* name)
    {
        c().exec(QStringLiteral("INSERT INTO KAYIT (ADI) VALUES (:A)"), {{QStringLiteral("A"), QString::fromLatin1(name)}});
    }
    std::unique_ptr<test::TempDb> db;
};

enum class Inner { ReadsAndReturns, WritesAndReturns, ReadsAndThrows, ReadsAndRollsBack, WritesAndCommits };

} // namespace

// The outer guard writes a row, runs a routine with a guard of its own, and commits.
TEST_P(TransactionTest, ANestedGuardDoomsTheCallerOnlyWhenItWroteOrFailed)
{
    struct Case {
        Inner inner;
        bool outerCommits;
    };
    const Case cases[] = {
        {Inner::ReadsAndReturns, true},    {Inner::WritesAndReturns, false}, {Inner::ReadsAndThrows, false},
        {Inner::ReadsAndRollsBack, false}, {Inner::WritesAndCommits, true},
    };
    for (const Case& k : cases) {
        c().exec(QStringLiteral("DELETE FROM KAYIT"));
        bool committed = false;
        {
            Transaction outer(c(), true);
            write("dış");
            try {
                Transaction inner(c(), true);
                c().scalar(QStringLiteral("SELECT COUNT(*) FROM KAYIT"));
                switch (k.inner) {
                case Inner::ReadsAndReturns: break;
                case Inner::WritesAndReturns: write("iç"); break;
                case Inner::ReadsAndThrows: throw std::runtime_error("okuma hatası");
                case Inner::ReadsAndRollsBack: inner.rollback(); break;
                case Inner::WritesAndCommits: write("iç"); inner.commit(); break;
                }
            } catch (const std::runtime_error&) {
            }
            try {
                outer.commit();
                committed = true;
            } catch (const DbError& e) {
                EXPECT_EQ(e.databaseMessage(), QStringLiteral("HATA: İşlem geri alındı."));
            }
        }
        EXPECT_EQ(committed, k.outerCommits) << int(k.inner);
        EXPECT_EQ(count(), committed ? (k.inner == Inner::WritesAndCommits ? 2 : 1) : 0) << int(k.inner);
        EXPECT_FALSE(Transaction::active(c()));
    }
}

TEST_P(TransactionTest, UndoRunsOnRollbackOnlyAndInReverseOrder)
{
    QStringList undone;
    EXPECT_FALSE(Transaction::onRollback(c(), [&] { undone << QStringLiteral("yok"); }));
    {
        Transaction t(c());
        Transaction::onRollback(c(), [&] { undone << QStringLiteral("bir"); });
        Transaction::onRollback(c(), [&] { undone << QStringLiteral("iki"); });
    }
    EXPECT_EQ(undone, (QStringList{QStringLiteral("iki"), QStringLiteral("bir")}));

    undone.clear();
    {
        Transaction t(c());
        Transaction::onRollback(c(), [&] { undone << QStringLiteral("bir"); });
        t.commit();
    }
    {
        // A doomed commit rolls back, and the undo of the earlier commit is long forgotten.
        Transaction outer(c());
        {
            Transaction inner(c());
            Transaction::onRollback(c(), [&] { undone << QStringLiteral("iç"); });
            write("iç");
        }
        EXPECT_THROW(outer.commit(), DbError);
    }
    EXPECT_EQ(undone, QStringList{QStringLiteral("iç")});
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TransactionTest, ::testing::Values(Db::Sqlite, Db::OdbcSqlite),
                         [](const auto& info) { return kf::test::dbName(info.param); });

} // namespace test_transaction
