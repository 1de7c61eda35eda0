#include "SchemaTestDb.h"

#include "core/schema/KelvoTablolari.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/TablolariOlustur.h"
#include "TestBackEnd.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kf::test {

std::unique_ptr<Connection> openTempSqlite(const QTemporaryDir& dir, const QString& name)
{
    return openTestConnection(dir.filePath(name));
}

std::unique_ptr<Connection> openProgramDb(const QTemporaryDir& dir, const QString& name)
{
    auto db = openTempSqlite(dir, name);
    schema::KelvoTablolariniOlustur(*db);
    schema::TablolariOlustur(*db);
    schema::upgradeSchema(*db);
    return db;
}

qint64 kayitEkle(Connection& c, const QString& tablo, const QVariantMap& degerler)
{
    QStringList kolonlar, yerler;
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it) {
        kolonlar << it.key();
        yerler << u':' + it.key();
    }
    return c.insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tablo, kolonlar.join(u','), yerler.join(u',')),
                    degerler);
}

QStringList columnList(Connection& db)
{
    QStringList out;
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT m.name, p.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
        "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%'"));
    while (q.next())
        out << q.value(0).toString() + u'.' + q.value(1).toString();
    out.sort();
    return out;
}

QStringList tableNames(Connection& db)
{
    // Through the back end's own catalogue, so that it serves on both.
    QStringList tables;
    for (const CatalogueTable& t : db.dialect().tables(db))
        tables << t.name;
    tables.sort();
    return tables;
}

QStringList rowCounts(Connection& db)
{
    QStringList out;
    for (const QString& t : tableNames(db))
        out << t + u'=' + db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t).toString();
    return out;
}

QString schemaDump(Connection& db)
{
    // The tables, columns and indexes as the back end's catalogue has them;
    // the embedded file adds each object's whole definition.
    QStringList lines;
    const Dialect& d = db.dialect();
    for (const CatalogueColumn& c : d.columns(db))
        lines << QStringLiteral("column|") + c.table + u'.' + c.name + u'|' + c.declaredType;
    for (const CatalogueIndex& i : d.indexes(db))
        lines << QStringLiteral("index|") + i.table + u'.' + i.name;
    lines.sort();
    if (db.sqliteHandle()) {
        QSqlQuery q = db.query(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name COLLATE BINARY"));
        while (q.next())
            lines << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
    }
    for (const char* table : {"KOMISYONTIPI", "FTMARJIN", "FTEFATURASIRA", "FTSABIT"}) {
        if (!db.dialect().tableExists(db, QString::fromLatin1(table)))
            continue;
        QSqlQuery rows = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QString::fromLatin1(table)));
        while (rows.next()) {
            QStringList values;
            for (int i = 0; i < rows.record().count(); ++i)
                values << rows.value(i).toString();
            lines << QString::fromLatin1(table) + u'|' + values.join(u',');
        }
    }
    return lines.join(u'\n');
}

}  // namespace kf::test
