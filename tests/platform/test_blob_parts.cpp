// A large binary value read a part at a time, on each way the program reaches
// a database: the embedded file's own handle (the server's run of this file:
// the statements that ask SQL Server for a byte range), and the same
// statements as the embedded database reads them through ODBC.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SchemaTestDb.h"
#include "TestDb.h"
#include "platform/BlobParts.h"
#include "platform/Connection.h"

namespace test_blob_parts {
using namespace kf;

namespace {

enum class Way { TestBackEnd, OdbcSqlite };

class BlobPartsTest : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override
    {
        if (GetParam() == Way::OdbcSqlite)
            db = std::make_unique<test::TempDb>(test::Db::OdbcSqlite);
        else
            own = test::openTempSqlite(dir);
        // Keys of the test's choosing, not the rows' own numbers.
        c().exec(QStringLiteral("CREATE TABLE DEPO (DEPOID int NOT NULL PRIMARY KEY, DOSYA %1)")
                     .arg(c().dialect().columnType(ColType::Image, 0)));
    }
    Connection& c() { return db ? db->c() : *own; }
    // The new row's key; a null value without bytes.
    qint64 store(const QByteArray& value)
    {
        static qint64 key = 40;
        ++key;
        if (value.isNull())
            c().exec(QStringLiteral("INSERT INTO DEPO (DEPOID, DOSYA) VALUES (:K, NULL)"), {{QStringLiteral("K"), key}});
        else
            c().exec(QStringLiteral("INSERT INTO DEPO (DEPOID, DOSYA) VALUES (:K, :D)"),
                     {{QStringLiteral("K"), key}, {QStringLiteral("D"), value}});
        return key;
    }
    QTemporaryDir dir;
    std::unique_ptr<Connection> own;
    std::unique_ptr<test::TempDb> db;
};

// Bytes that differ from place to place, so that a part read from the wrong
// offset shows.
QByteArray pattern(qsizetype size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 251) & 0xff);
    return b;
}

} // namespace

TEST_P(BlobPartsTest, AnyRangeIsReadAsStoredAndEndsWithTheValue)
{
    const QByteArray value = pattern((3 << 20) + 17);
    BlobParts parts(c(), QStringLiteral("DEPO"), QStringLiteral("DEPOID"), QStringLiteral("DOSYA"), store(value));
    ASSERT_EQ(parts.size(), value.size());
    const struct {
        qint64 offset, count;
        qsizetype expected; // bytes answered
    } ranges[] = {
        {0, 172, 172},                          // a head
        {(1 << 20) - 3, 1 << 20, 1 << 20},      // across the database's pages
        {value.size() - 10, 1 << 20, 10},       // past the end: what is there
        {value.size(), 5, 0},                   // at the end: nothing
        {-1, 5, 0},
        {5, 0, 0},
    };
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.offset);
        const QByteArray part = parts.read(r.offset, r.count);
        ASSERT_EQ(part.size(), r.expected);
        if (r.expected) {
            EXPECT_EQ(part, value.mid(r.offset, r.count));
        }
    }
    // Part after part, the whole value as it was stored.
    QByteArray whole;
    for (qint64 at = 0; at < parts.size(); at += 1 << 20)
        whole += parts.read(at, 1 << 20);
    EXPECT_EQ(whole, value);
}

TEST_P(BlobPartsTest, ANullValueOrAMissingRowHasNoSize)
{
    const qint64 empty = store(QByteArray());
    for (const qint64 key : {empty, empty + 100}) {
        SCOPED_TRACE(key);
        BlobParts parts(c(), QStringLiteral("DEPO"), QStringLiteral("DEPOID"), QStringLiteral("DOSYA"), key);
        EXPECT_EQ(parts.size(), -1);
        EXPECT_TRUE(parts.read(0, 10).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, BlobPartsTest, ::testing::Values(Way::TestBackEnd, Way::OdbcSqlite),
                         [](const auto& info) {
                             return std::string(info.param == Way::OdbcSqlite ? "OdbcSqlite" : "TestBackEnd");
                         });

} // namespace test_blob_parts
