#include <gtest/gtest.h>
#include "platform/Dialect.h"
#include "SqlTranslate.h"

namespace test_sql_translate {
namespace {

struct Case {
    const char* in;
    const char* out;
};

} // namespace

TEST(SqliteTranslate, RewritesSqlServerPieces)
{
    const Case cases[] = {
        {"SELECT * FROM FTSABIT WITH(NOLOCK)", "SELECT * FROM FTSABIT"},
        {"select * from ADRES with (nolock) WHERE ADRESID = :ADRESID", "select * from ADRES WHERE ADRESID = :ADRESID"},
        {"SELECT * FROM A WITH(NOLOCK)WHERE X = 1", "SELECT * FROM A WHERE X = 1"},
        {"FROM FTDEKONTDETAIL FTDD WITH(NOLOCK) LEFT JOIN FTDEKONT FTD WITH(NOLOCK) ON FTDD.FTDEKONTID = FTD.FTDEKONTID",
         "FROM FTDEKONTDETAIL FTDD LEFT JOIN FTDEKONT FTD ON FTDD.FTDEKONTID = FTD.FTDEKONTID"},
        {"SELECT * FROM T WITH(UPDLOCK, HOLDLOCK) WHERE ID = 1", "SELECT * FROM T WHERE ID = 1"},
        {"WHERE D BETWEEN {ts '2024-03-01 00:00:00'} AND {ts '2024-03-31 23:59:59'}",
         "WHERE D BETWEEN '2024-03-01 00:00:00' AND '2024-03-31 23:59:59'"},
        // The server's date text of any language becomes the stored form, so
        // that it sorts among stored dates; other texts stay as they are.
        {"WHERE D >= '2024-03-01T00:00:00.000' AND D < '2024-03-31T23:59:59.500' AND A <> '2024-03-01T00:00'",
         "WHERE D >= '2024-03-01 00:00:00' AND D < '2024-03-31 23:59:59.500' AND A <> '2024-03-01T00:00'"},
        {"SELECT TOP 1 X FROM T WITH(NOLOCK) ORDER BY X DESC", "SELECT X FROM T ORDER BY X COLLATE TURKISH DESC LIMIT 1"},
        {"select distinct top (5) X from T;", "select distinct X from T LIMIT 5;"},
        {"SELECT TOP 1 X FROM T WHERE Y IN (SELECT Y FROM U) ORDER BY X", "SELECT X FROM T WHERE Y IN (SELECT Y FROM U) ORDER BY X COLLATE TURKISH LIMIT 1"},
        {"SELECT TOP 1 X FROM T UNION SELECT Y FROM U", "SELECT TOP 1 X FROM T UNION SELECT Y FROM U"},
        {"ORDER BY cast(FTFATURATARIHI as date) DESC,EFATURATYPE ASC",
         "ORDER BY date(FTFATURATARIHI) DESC,EFATURATYPE COLLATE TURKISH ASC"},
        // Every sort term takes the Turkish collation, inside sub-queries too,
        // unless it names one of its own or is a day (ISO text, the same order
        // either way).
        {"SELECT A FROM T ORDER BY (SELECT ADRES.ADI FROM ADRES WITH(NOLOCK) WHERE ADRES.ADRESID = T.ADRESID) ",
         "SELECT A FROM T ORDER BY (SELECT ADRES.ADI FROM ADRES WHERE ADRES.ADRESID = T.ADRESID) COLLATE TURKISH "},
        {"SELECT * FROM (SELECT A FROM T ORDER BY A) X ORDER BY ADI,SUBE;",
         "SELECT * FROM (SELECT A FROM T ORDER BY A COLLATE TURKISH) X ORDER BY ADI COLLATE TURKISH,SUBE COLLATE TURKISH;"},
        {"SELECT A FROM T ORDER BY A COLLATE NOCASE, 'x,y' desc", "SELECT A FROM T ORDER BY A COLLATE NOCASE, 'x,y' COLLATE TURKISH desc"},
        {"WHERE CAST(ISNULL(D, GETDATE()) AS DATE) = '2024-01-01'", "WHERE date(IFNULL(D, GETDATE())) = '2024-01-01'"},
        {"SELECT CAST(X AS INTEGER) FROM T", "SELECT CAST(X AS INTEGER) FROM T"},
        {"SELECT CAST(CAST(D AS date) AS DATETIME) FROM T", "SELECT datetime(date(D)) FROM T"},
        {"SELECT RIGHT(A, 2), left (B,1) FROM T LEFT JOIN U ON 1=1", "SELECT RIGHTSTR(A, 2), leftSTR (B,1) FROM T LEFT JOIN U ON 1=1"},
        // Text joined with "+" (a literal, or an operand ISNULL(…, '…'), is
        // text) is joined with "||"; a sum stays a sum.
        {"SELECT ISNULL(S, '') + ISNULL(CAST(N AS varchar(12)), '') FROM T",
         "SELECT IFNULL(S, '') || IFNULL(CAST(N AS varchar(12)), '') FROM T"},
        {"SELECT LEFT(ISNULL(B,'')+' '+ISNULL(H, ''), 24), ISNULL(A, 0) + ISNULL(B, 0) + 1 FROM T",
         "SELECT LEFTSTR(IFNULL(B,'')||' '||IFNULL(H, ''), 24), IFNULL(A, 0) + IFNULL(B, 0) + 1 FROM T"},
        {"SELECT ISNULL(S, 'a+b') + '+' FROM T", "SELECT IFNULL(S, 'a+b') || '+' FROM T"},
        {"UPDATE T SET A = 'NO ' + CAST(N AS varchar(12)), B = B + 1", "UPDATE T SET A = 'NO ' || CAST(N AS varchar(12)), B = B + 1"},
        // Nothing inside quotes changes.
        {"SELECT 'WITH(NOLOCK) {ts ''x''} ISNULL(' FROM T WITH(NOLOCK)", "SELECT 'WITH(NOLOCK) {ts ''x''} ISNULL(' FROM T"},
        {"SELECT [cast(a as date)] FROM T", "SELECT [cast(a as date)] FROM T"},
        {"WITH X AS (SELECT 1 AS A) SELECT A FROM X", "WITH X AS (SELECT 1 AS A) SELECT A FROM X"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kf::translateToSqlite(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(SqliteTranslate, SortTermsOnNumberColumnsKeepTheirPlainOrder)
{
    kf::addPlainOrderColumns({QStringLiteral("ftfaturano"), QStringLiteral("FTFATURAID")});
    const Case cases[] = {
        {"SELECT * FROM FTFATURA ORDER BY FTFATURANO DESC, F.FTFATURAID, [FTFATURANO] ASC, FTADI",
         "SELECT * FROM FTFATURA ORDER BY FTFATURANO DESC, F.FTFATURAID, [FTFATURANO] ASC, FTADI COLLATE TURKISH"},
        // An expression of a number column may give text: it keeps the collation.
        {"SELECT * FROM T ORDER BY FTFATURANO + 1, ISNULL(FTFATURANO, 0) DESC",
         "SELECT * FROM T ORDER BY FTFATURANO + 1 COLLATE TURKISH, IFNULL(FTFATURANO, 0) COLLATE TURKISH DESC"},
        {"SELECT * FROM T ORDER BY cast(D as date), datetime(D) DESC",
         "SELECT * FROM T ORDER BY date(D), datetime(D) DESC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kf::translateToSqlite(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Dialects, PiecesForBuiltStatements)
{
    kf::SqliteDialect lite;
    kf::SqlServerDialect mss;
    const QDateTime dt(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(mss.dateLiteral(dt), QStringLiteral("'2024-03-05T14:07:09.000'"));
    EXPECT_EQ(lite.dateLiteral(dt), QStringLiteral("'2024-03-05 14:07:09'"));
    EXPECT_EQ(lite.bindDateTime(dt).toString(), QStringLiteral("2024-03-05 14:07:09"));
    EXPECT_EQ(lite.indexName(QStringLiteral("FTFATURA"), QStringLiteral("IX1")), QStringLiteral("FTFATURA_IX1"));
    EXPECT_EQ(mss.indexName(QStringLiteral("FTFATURA"), QStringLiteral("IX1")), QStringLiteral("IX1"));
    // Amount columns keep their exact type name so that readers find them again.
    for (const kf::Dialect* d : std::initializer_list<const kf::Dialect*>{&lite, &mss}) {
        EXPECT_TRUE(d->isMoneyType(d->columnType(kf::ColType::Numeric, 18, 2)));
        EXPECT_TRUE(d->isMoneyType(d->columnType(kf::ColType::Numeric, 18, 4)));
        EXPECT_FALSE(d->isMoneyType(d->columnType(kf::ColType::Numeric, 18, 6)));
        EXPECT_FALSE(d->isMoneyType(d->columnType(kf::ColType::Float)));
    }
}

// The pieces of a case-insensitive search, and its pattern from typed text.
TEST(Dialects, SearchIgnoringCase)
{
    kf::SqliteDialect lite;
    kf::SqlServerDialect mss;
    EXPECT_EQ(mss.likeIgnoringCase(QStringLiteral("ADI"), QStringLiteral(":ARA")), QStringLiteral("ADI LIKE :ARA ESCAPE '\\'"));
    EXPECT_EQ(lite.likeIgnoringCase(QStringLiteral("ADI"), QStringLiteral(":ARA")),
              QStringLiteral("TR_UPPER(ADI) LIKE TR_UPPER(:ARA) ESCAPE '\\'"));
    EXPECT_EQ(kf::Dialect::likePattern(QStringLiteral("%5_a[b]\\"), kf::LikeMatch::Contains),
              QStringLiteral("%\\%5\\_a\\[b]\\\\%"));
    EXPECT_EQ(kf::Dialect::likePattern(QStringLiteral("AB"), kf::LikeMatch::Prefix), QStringLiteral("AB%"));
    EXPECT_EQ(kf::Dialect::likePattern(QStringLiteral("A_B%"), kf::LikeMatch::Whole), QStringLiteral("A\\_B\\%"));
}

} // namespace test_sql_translate
