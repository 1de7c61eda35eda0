#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/helpers/TarihSql.h"
#include "platform/Connection.h"

namespace test_tarih_sql {
using namespace kf;

TEST(TarihSql, SqlServerMetni)
{
    SqlServerDialect d;
    EXPECT_EQ(TarihAraligiSql(d, u"FTFATURATARIHI"_qs, QDate(2024, 3, 1), QDate(2024, 3, 31)),
              u"(FTFATURATARIHI >= '2024-03-01T00:00:00.000' AND FTFATURATARIHI < '2024-04-01T00:00:00.000')"_qs);
    // The last day of a year ends at the first moment of the next year.
    EXPECT_TRUE(TarihAraligiSql(d, u"T"_qs, QDate(2024, 12, 1), QDate(2024, 12, 31))
                    .endsWith(u"T < '2025-01-01T00:00:00.000')"_qs));
    EXPECT_EQ(TarihOncesiSql(d, u"FTDTARIH"_qs, QDate(2024, 1, 5)), u"FTDTARIH < '2024-01-05T00:00:00.000'"_qs);
}

// Stored times with milliseconds, as the customs application may write them,
// at both edges of the period.
TEST(TarihSql, SqliteUzerindeDogruSatirlar)
{
    QTemporaryDir dir;
    auto c = Connection::openSqlite(dir.filePath(u"t.db"_qs));
    c->exec(u"CREATE TABLE T (ID INTEGER, TARIH DATETIME)"_qs);
    const char* tarihler[] = {"2024-02-29 23:59:59.999", "2024-03-01 00:00:00", "2024-03-31 23:59:59",
                              "2024-03-31 23:59:59.500", "2024-04-01 00:00:00"};
    int id = 0;
    for (const char* t : tarihler)
        c->exec(u"INSERT INTO T VALUES (:ID, :T)"_qs, {{u"ID"_qs, ++id}, {u"T"_qs, QString::fromLatin1(t)}});

    auto ids = [&](const QString& kosul) {
        QList<int> l;
        auto q = c->query(u"SELECT ID FROM T WHERE "_qs + kosul + u" ORDER BY ID"_qs);
        while (q.next())
            l << q.value(0).toInt();
        return l;
    };
    const QString mart = TarihAraligiSql(c->dialect(), u"TARIH"_qs, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(ids(mart), QList<int>({2, 3, 4}));
    // The period stays one condition beside the caller's NOT and OR.
    EXPECT_EQ(ids(u"NOT "_qs + mart), QList<int>({1, 5}));
    EXPECT_EQ(ids(u"ID = 5 OR "_qs + mart + u" AND ID = 2"_qs), QList<int>({2, 5}));
    EXPECT_EQ(ids(TarihOncesiSql(c->dialect(), u"TARIH"_qs, QDate(2024, 3, 1))), QList<int>({1}));
}

// Every period of the program is half-open: no statement or bound value ends
// one at the last second of its last day, where a time with milliseconds
// would fall out of it.
TEST(TarihSql, NoPeriodEndsAtTheLastSecondOfItsLastDay)
{
    const QRegularExpression kapali[] = {
        QRegularExpression(QStringLiteral(R"(QTime\s*\(\s*23\s*,\s*59\s*,\s*59)")),
        QRegularExpression(QStringLiteral(R"("[^"\n]*23:59:59)")),
        QRegularExpression(QStringLiteral(R"(BETWEEN\s+:\w+\s+AND\s+:)"), QRegularExpression::CaseInsensitiveOption),
    };
    QStringList bulunan;
    for (QDirIterator it(QStringLiteral(KF_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QString metin = QString::fromUtf8(f.readAll());
        for (const QRegularExpression& re : kapali)
            if (const auto m = re.match(metin); m.hasMatch())
                bulunan << f.fileName() + u':' + QString::number(metin.left(m.capturedStart()).count(u'\n') + 1);
    }
    EXPECT_TRUE(bulunan.isEmpty()) << bulunan.join(u'\n').toStdString();
}

} // namespace test_tarih_sql
