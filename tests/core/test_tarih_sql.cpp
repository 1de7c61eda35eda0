#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/helpers/TarihSql.h"
#include "platform/Connection.h"

using namespace kf;

TEST(TarihSql, SqlServerMetni)
{
    SqlServerDialect d;
    EXPECT_EQ(TarihAraligiSql(d, u"FTFATURATARIHI"_qs, QDate(2024, 3, 1), QDate(2024, 3, 31)),
              u"FTFATURATARIHI BETWEEN {ts '2024-03-01 00:00:00'} AND {ts '2024-03-31 23:59:59'}"_qs);
    EXPECT_EQ(TarihOncesiSql(d, u"FTDTARIH"_qs, QDate(2024, 1, 5)), u"FTDTARIH < {ts '2024-01-05 00:00:00'}"_qs);
}

TEST(TarihSql, SqliteUzerindeDogruSatirlar)
{
    QTemporaryDir dir;
    auto c = Connection::openSqlite(dir.filePath(u"t.db"_qs));
    c->exec(u"CREATE TABLE T (ID INTEGER, TARIH DATETIME)"_qs);
    const char* tarihler[] = {"2024-02-29 23:59:59", "2024-03-01 00:00:00", "2024-03-31 23:59:59", "2024-04-01 00:00:00"};
    int id = 0;
    for (const char* t : tarihler)
        c->exec(u"INSERT INTO T VALUES (:ID, :T)"_qs, {{u"ID"_qs, ++id}, {u"T"_qs, QString::fromLatin1(t)}});

    auto ids = [&](const QString& kosul) {
        QList<int> l;
        auto q = c->query(u"SELECT ID FROM T WITH(NOLOCK) WHERE "_qs + kosul + u" ORDER BY ID"_qs);
        while (q.next())
            l << q.value(0).toInt();
        return l;
    };
    EXPECT_EQ(ids(TarihAraligiSql(c->dialect(), u"TARIH"_qs, QDate(2024, 3, 1), QDate(2024, 3, 31))), QList<int>({2, 3}));
    EXPECT_EQ(ids(TarihOncesiSql(c->dialect(), u"TARIH"_qs, QDate(2024, 3, 1))), QList<int>({1}));
}
