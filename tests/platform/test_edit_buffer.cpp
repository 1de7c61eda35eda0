// A screen edits a row in the dataset's buffer and its save posts it inside
// the save's transaction.
#include <gtest/gtest.h>
#include <stdexcept>
#include "TestDb.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"

namespace test_edit_buffer {
using namespace kf;
using kf::test::Db;

namespace {

class EditBufferTest : public ::testing::TestWithParam<Db> {
protected:
    void SetUp() override
    {
        db = std::make_unique<test::TempDb>(GetParam());
        const Dialect& d = c().dialect();
        c().exec(QStringLiteral("CREATE TABLE BELGE (%1, ADI %2, TUTAR %3)")
                     .arg(d.identityColumn(QStringLiteral("BELGEID")), d.columnType(ColType::Varchar, 40),
                          d.columnType(ColType::Numeric, 18, 2)));
        c().exec(QStringLiteral("INSERT INTO BELGE (TUTAR) VALUES (1)"));
        c().exec(QStringLiteral("INSERT INTO BELGE (ADI, TUTAR) VALUES ('ikinci', 2)"));
        ds = std::make_unique<Dataset>(&c(), QStringLiteral("AQBelge"));
        ds->setSql(QStringLiteral("SELECT * FROM BELGE ORDER BY BELGEID"));
        ds->setUpdateTable(QStringLiteral("BELGE"), QStringLiteral("BELGEID"));
        ds->open();
    }
    Connection& c() { return db->c(); }
    Field& f(const char* name) { return ds->field(QString::fromLatin1(name)); }
    QString stored() // the table as the database holds it
    {
        QStringList rows;
        QSqlQuery q = c().query(QStringLiteral("SELECT BELGEID, ADI, TUTAR FROM BELGE ORDER BY BELGEID"));
        while (q.next())
            rows << QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(),
                                                  c().dialect().readMoney(q.value(2))->toString(2));
        return rows.join(u'|');
    }
    std::unique_ptr<test::TempDb> db;
    std::unique_ptr<Dataset> ds;
};

} // namespace

TEST_P(EditBufferTest, EditsStayInTheBufferUntilPostAndCancelRestores)
{
    const QString before = stored();
    ds->edit();
    EXPECT_FALSE(ds->isModified());
    f("TUTAR").setValue(QStringLiteral("5,25"));
    f("ADI").setString(QStringLiteral("yeni ad"));
    EXPECT_TRUE(ds->isModified());
    EXPECT_EQ(stored(), before);

    // Values put back as they were are no change; nor is text typed and wiped into an empty column.
    f("TUTAR").setMoney(Money::fromInt(1));
    f("ADI").setString(QString());
    EXPECT_FALSE(ds->isModified());

    f("TUTAR").setMoney(Money::fromInt(9));
    ds->cancel();
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_FALSE(ds->isModified());
    EXPECT_EQ(f("TUTAR").asMoney(), Money::fromInt(1));
    EXPECT_EQ(stored(), before);
}

TEST_P(EditBufferTest, SaveWritesTheBufferInsideItsTransaction)
{
    ds->edit();
    f("TUTAR").setMoney(Money::fromInt(7));
    {
        Transaction t(c(), true);
        ds->post();
        c().exec(QStringLiteral("INSERT INTO BELGE (ADI, TUTAR) VALUES ('satır', 3)"));
        t.commit();
    }
    EXPECT_EQ(stored(), QStringLiteral("1  7.00|2 ikinci 2.00|3 satır 3.00"));
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
}

TEST_P(EditBufferTest, AFailedPostKeepsTheBufferAndSaysWhy)
{
    ds->edit();
    f("TUTAR").setMoney(Money::fromInt(7));
    // Another workstation deleted the row meanwhile.
    db->another()->exec(QStringLiteral("DELETE FROM BELGE WHERE BELGEID = 1"));
    const QString before = stored();
    try {
        Transaction t(c(), true);
        ds->post();
        t.commit();
        FAIL() << "posted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.databaseMessage().contains(QStringLiteral("silinmiş"))) << e.databaseMessage().toStdString();
    }
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    EXPECT_TRUE(ds->isModified());
    EXPECT_EQ(f("TUTAR").asMoney(), Money::fromInt(7));
}

// The post went through, then a later step of the same save failed: the
// database rolls back, and so do the rows in memory; the user's typing stays.
TEST_P(EditBufferTest, ASaveRolledBackAfterThePostReturnsToEditing)
{
    const QString before = stored();
    const auto saveThatFailsLater = [&] {
        Transaction t(c(), true);
        ds->post();
        throw std::runtime_error("numara ilerletilemedi");
    };

    ds->setRecNo(1);
    ds->edit();
    f("TUTAR").setMoney(Money::fromInt(70));
    EXPECT_THROW(saveThatFailsLater(), std::runtime_error);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    EXPECT_EQ(ds->recNo(), 1);
    EXPECT_EQ(f("TUTAR").asMoney(), Money::fromInt(70));
    EXPECT_TRUE(ds->isModified());
    ds->cancel();
    EXPECT_EQ(f("TUTAR").asMoney(), Money::fromInt(2));

    ds->append();
    f("ADI").setString(QStringLiteral("yeni"));
    EXPECT_THROW(saveThatFailsLater(), std::runtime_error);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(ds->state(), Dataset::State::Insert);
    EXPECT_EQ(ds->recordCount(), 2);
    EXPECT_EQ(f("ADI").asString(), QStringLiteral("yeni"));
    // Saving again adds the row once.
    ds->post();
    EXPECT_EQ(ds->recordCount(), 3);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM BELGE WHERE ADI = 'yeni'")).toInt(), 1);

    // A delete rolled back brings its row back.
    const QString withNew = stored();
    ds->first();
    EXPECT_THROW(
        {
            Transaction t(c(), true);
            ds->remove();
            throw std::runtime_error("bağlı satırlar silinemedi");
        },
        std::runtime_error);
    EXPECT_EQ(stored(), withNew);
    EXPECT_EQ(ds->recordCount(), 3);
    EXPECT_EQ(f("TUTAR").asMoney(), Money::fromInt(1));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, EditBufferTest, ::testing::Values(Db::Sqlite, Db::OdbcSqlite),
                         [](const auto& info) { return kf::test::dbName(info.param); });

} // namespace test_edit_buffer
