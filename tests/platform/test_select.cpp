#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "TestBackEnd.h"
#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Select.h"

namespace test_select {
using namespace kf;

namespace {

struct Rendered {
    const char* what;
    Select select;
    const char* server;
    const char* sqlite;
};

Select sub(int limit)
{
    Select s{.columns = QStringLiteral("ID"), .from = {QStringLiteral("KISI")}};
    s.where = {QStringLiteral("SOYADI = K.SOYADI")};
    s.orderBy = {{QStringLiteral("ID"), true}};
    s.limit = limit;
    return s;
}

} // namespace

// Each part of a description as each back end reads it; the server's text
// is the one the shared database has always received.
TEST(Select, EachPartForEachBackEnd)
{
    const Rendered cases[] = {
        {"a whole table", Select{.from = {QStringLiteral("FTSABIT")}}, "SELECT * FROM FTSABIT WITH(NOLOCK)",
         "SELECT * FROM FTSABIT"},
        {"conditions, one with an OR",
         Select{.columns = QStringLiteral("ADI"),
                .from = {QStringLiteral("ADRES")},
                .where = {QStringLiteral("CINS = :CINS"), QStringLiteral("IPTAL = 0 OR IPTAL IS NULL")}},
         "SELECT ADI FROM ADRES WITH(NOLOCK) WHERE CINS = :CINS AND (IPTAL = 0 OR IPTAL IS NULL)",
         "SELECT ADI FROM ADRES WHERE CINS = :CINS AND (IPTAL = 0 OR IPTAL IS NULL)"},
        {"text and number sort terms",
         Select{.from = {QStringLiteral("ADRES")},
                .orderBy = {OrderTerm::byText(QStringLiteral("ADI"), true), {QStringLiteral("ADRESID")}}},
         "SELECT * FROM ADRES WITH(NOLOCK) ORDER BY ADI DESC, ADRESID",
         "SELECT * FROM ADRES ORDER BY ADI COLLATE TURKISH DESC, ADRESID"},
        {"a limit", Select{.columns = QStringLiteral("X"), .from = {QStringLiteral("T")}, .limit = 1, .distinct = true},
         "SELECT DISTINCT TOP 1 X FROM T WITH(NOLOCK)", "SELECT DISTINCT X FROM T LIMIT 1"},
        {"joins with aliases and reads",
         Select{.columns = QStringLiteral("A.ADI, U.ADI"),
                .from = {QStringLiteral("ADRES"), QStringLiteral("A")},
                .joins = {{Join::Left, {QStringLiteral("ULKELER"), QStringLiteral("U")}, QStringLiteral("U.KODU = A.ULKEKODU")},
                          {Join::Inner, {QStringLiteral("FTSABIT"), {}, TableRead::Plain}, QStringLiteral("1 = 1")}}},
         "SELECT A.ADI, U.ADI FROM ADRES A WITH(NOLOCK) LEFT JOIN ULKELER U WITH(NOLOCK) ON U.KODU = A.ULKEKODU "
         "JOIN FTSABIT ON 1 = 1",
         "SELECT A.ADI, U.ADI FROM ADRES A LEFT JOIN ULKELER U ON U.KODU = A.ULKEKODU JOIN FTSABIT ON 1 = 1"},
        {"a read for the update that follows",
         Select{.from = {QStringLiteral("FTSABIT"), {}, TableRead::ForUpdate}},
         "SELECT * FROM FTSABIT WITH(UPDLOCK, HOLDLOCK)", "SELECT * FROM FTSABIT"},
        {"groups",
         Select{.columns = QStringLiteral("KOD, COUNT(*)"),
                .from = {QStringLiteral("T")},
                .groupBy = {QStringLiteral("KOD")},
                .having = QStringLiteral("COUNT(*) > 1"),
                .orderBy = {OrderTerm::byText(QStringLiteral("KOD"))}},
         "SELECT KOD, COUNT(*) FROM T WITH(NOLOCK) GROUP BY KOD HAVING COUNT(*) > 1 ORDER BY KOD",
         "SELECT KOD, COUNT(*) FROM T GROUP BY KOD HAVING COUNT(*) > 1 ORDER BY KOD COLLATE TURKISH"},
    };
    const SqlServerDialect server;
    const SqliteDialect sqlite;
    for (const Rendered& c : cases) {
        EXPECT_EQ(c.select.sql(server), QString::fromUtf8(c.server)) << c.what;
        EXPECT_EQ(c.select.sql(sqlite), QString::fromUtf8(c.sqlite)) << c.what;
    }
}

TEST(Select, ExpressionPiecesForEachBackEnd)
{
    const SqlServerDialect s;
    const SqliteDialect l;
    const SqliteDialect odbc(false); // through ODBC: no collation of ours
    const struct {
        QString server, sqlite;
    } cases[] = {
        {s.ifNull(u"A"_qs, u"0"_qs), l.ifNull(u"A"_qs, u"0"_qs)},
        {s.joinText({u"ADI"_qs, u"' '"_qs, u"SOYADI"_qs}), l.joinText({u"ADI"_qs, u"' '"_qs, u"SOYADI"_qs})},
        {s.day(u"D"_qs), l.day(u"D"_qs)},
        {s.dayStart(u"D"_qs), l.dayStart(u"D"_qs)},
        {s.left(u"A"_qs, 3), l.left(u"A"_qs, 3)},
        {u"A = :A"_qs + s.textCollation(), u"A = :A"_qs + l.textCollation()},
        {s.nolock(), l.nolock()},
    };
    const QString expected[][2] = {
        {u"ISNULL(A, 0)"_qs, u"IFNULL(A, 0)"_qs},
        {u"ADI + ' ' + SOYADI"_qs, u"ADI || ' ' || SOYADI"_qs},
        {u"cast(D as date)"_qs, u"date(D)"_qs},
        {u"CAST(CAST(D AS date) AS datetime)"_qs, u"datetime(date(D))"_qs},
        {u"LEFT(A, 3)"_qs, u"substr(A, 1, 3)"_qs},
        {u"A = :A COLLATE Turkish_CI_AS"_qs, u"A = :A COLLATE TURKISH"_qs},
        {u" WITH(NOLOCK)"_qs, QString()},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].server, expected[i][0]);
        EXPECT_EQ(cases[i].sqlite, expected[i][1]);
    }
    EXPECT_EQ(u"A = :A"_qs + odbc.textCollation(), u"A = :A"_qs);
    EXPECT_EQ(odbc.orderTerm(OrderTerm::byText(u"A"_qs)), u"A"_qs);
}

// What the statements read, on the run's back end (the server's through its
// stand-in): two text columns joined come back joined, a sub-query's limit
// holds inside it, text sorts and compares the Turkish way.
class SelectOnDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        c = test::openTestConnection(dir.filePath(u"s.db"_qs));
        c->exec(u"CREATE TABLE KISI (ID int, ADI varchar(20), SOYADI varchar(20), DOGUM datetime)"_qs);
        const struct {
            int id;
            const char *adi, *soyadi;
            QDateTime dogum;
        } rows[] = {
            {1, "ÇAĞLA", "YILMAZ", QDateTime(QDate(2024, 3, 5), QTime(9, 0))},
            {2, "ALİ", "YILMAZ", QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59))},
            {3, "İPEK", "ZEREN", QDateTime(QDate(2024, 3, 6), QTime(0, 0))},
            {4, "ZEKİ", nullptr, QDateTime(QDate(2024, 3, 4), QTime(12, 0))},
        };
        for (const auto& r : rows)
            c->exec(u"INSERT INTO KISI VALUES (:ID, :ADI, :SOYADI, :DOGUM)"_qs,
                    {{u"ID"_qs, r.id}, {u"ADI"_qs, QString::fromUtf8(r.adi)},
                     {u"SOYADI"_qs, r.soyadi ? QVariant(QString::fromUtf8(r.soyadi)) : QVariant()},
                     {u"DOGUM"_qs, r.dogum}});
    }
    QStringList column(const Select& s)
    {
        QStringList out;
        QSqlQuery q = c->query(s.sql(c->dialect()), params);
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    const Dialect& d() { return c->dialect(); }

    QTemporaryDir dir;
    std::unique_ptr<Connection> c;
    QVariantMap params;
};

TEST_F(SelectOnDatabase, TwoTextColumnsJoinedComeBackJoined)
{
    // SQLite's "+" adds numbers: "ADI + SOYADI" there gave 0 for every row.
    Select s{.columns = d().joinText({u"ADI"_qs, u"SOYADI"_qs}), .from = {u"KISI"_qs}, .where = {u"ID = 1"_qs}};
    EXPECT_EQ(column(s), QStringList{u"ÇAĞLAYILMAZ"_qs});
    s.columns = d().joinText({u"ADI"_qs, u"' '"_qs, d().ifNull(u"SOYADI"_qs, u"'-'"_qs)});
    s.where = {u"ID IN (1, 4)"_qs};
    s.orderBy = {{u"ID"_qs}};
    EXPECT_EQ(column(s), (QStringList{u"ÇAĞLA YILMAZ"_qs, u"ZEKİ -"_qs}));
}

TEST_F(SelectOnDatabase, ALimitInsideASubQueryHoldsThere)
{
    // The last of each surname's rows: a TOP left in a sub-query is an error
    // on the embedded database, or a limit of the whole statement.
    Select s{.columns = u"ADI"_qs, .from = {u"KISI"_qs, u"K"_qs}};
    s.where = {u"ID = ("_qs + sub(1).sql(d()) + u')'};
    s.orderBy = {{u"ID"_qs}};
    EXPECT_EQ(column(s), (QStringList{u"ALİ"_qs, u"İPEK"_qs}));
}

TEST_F(SelectOnDatabase, TextSortsAndComparesTheTurkishWay)
{
    Select s{.columns = u"ADI"_qs, .from = {u"KISI"_qs}, .orderBy = {OrderTerm::byText(u"ADI"_qs)}};
    EXPECT_EQ(column(s), (QStringList{u"ALİ"_qs, u"ÇAĞLA"_qs, u"İPEK"_qs, u"ZEKİ"_qs}));
    s.where = {u"ADI = :ADI"_qs + d().textCollation()};
    params = {{u"ADI"_qs, u"çağla "_qs}};
    EXPECT_EQ(column(s), QStringList{u"ÇAĞLA"_qs});
}

TEST_F(SelectOnDatabase, DaysAndTheirStarts)
{
    Select s{.columns = d().dayStart(u"DOGUM"_qs), .from = {u"KISI"_qs}};
    s.where = {d().day(u"DOGUM"_qs) + u" = "_qs + d().day(u":GUN"_qs)};
    s.orderBy = {{u"ID"_qs}};
    params = {{u"GUN"_qs, QDateTime(QDate(2024, 3, 5), QTime(18, 0))}};
    QSqlQuery q = c->query(s.sql(d()), params);
    int rows = 0;
    while (q.next()) {
        EXPECT_EQ(d().readDateTime(q.value(0)), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        ++rows;
    }
    EXPECT_EQ(rows, 2);
    s = Select{.columns = d().left(u"SOYADI"_qs, 3), .from = {u"KISI"_qs}, .where = {u"ID = 3"_qs}};
    EXPECT_EQ(column(s), QStringList{u"ZER"_qs});
}

} // namespace test_select
