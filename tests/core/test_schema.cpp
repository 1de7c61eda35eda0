#include "SchemaTestDb.h"
#include "TestBackEnd.h"
#include "core/schema/SchemaDdl.h"
#include "core/schema/SchemaTables.h"
#include "core/schema/TablolariOlustur.h"
#include "core/schema/UpgradeSteps.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace test_schema {
using namespace kf;
using namespace kf::schema;

namespace {

QString primaryKeyOf(Connection& db, const QString& table)
{
    return db.scalar(QStringLiteral("SELECT name FROM pragma_table_info(:T) WHERE pk = 1"),
                     {{QStringLiteral("T"), table}})
        .toString();
}

// "CHILD.COLUMN>PARENT.COLUMN" of every foreign key in the database.
QStringList foreignKeys(Connection& db)
{
    QStringList out;
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT m.name, f.\"from\", f.\"table\", f.\"to\" FROM sqlite_master AS m "
        "JOIN pragma_foreign_key_list(m.name) AS f WHERE m.type = 'table' ORDER BY m.name"));
    while (q.next())
        out << q.value(0).toString() + u'.' + q.value(1).toString() + u'>' + q.value(2).toString() + u'.'
                + q.value(3).toString();
    return out;
}

TableDef tableNamed(const QString& name)
{
    for (const TableDef& t : programTablolari())
        if (t.name == name)
            return t;
    ADD_FAILURE() << name.toStdString();
    return {};
}

}  // namespace

TEST(TablolariOlustur, EmptyDatabaseGetsAllTablesKeysAndForeignKeys)
{
    KF_SKIP_ON_SQLSERVER("the embedded file's own keys and types; the server's tables are checked by test_sqlserver_path");
    QTemporaryDir dir;
    auto db = test::openTempSqlite(dir);

    const QStringList created = TablolariOlustur(*db);

    QStringList expected;
    for (const TableDef& t : programTablolari())
        expected << t.name;
    EXPECT_EQ(created, expected);  // in the fixed order
    ASSERT_EQ(expected.size(), 41);
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(test::tableNames(*db), sorted);

    for (const TableDef& t : programTablolari())
        EXPECT_EQ(primaryKeyOf(*db, t.name), t.primaryKeyColumn) << t.name.toStdString();

    const QStringList fks = foreignKeys(*db);
    EXPECT_EQ(fks.size(), 15);
    for (const QString& fk : {QStringLiteral("FTPROJEKODU.FTFATURAID>FTFATURA.FTFATURAID"),
                              QStringLiteral("FTFKFORMULCIF.FTFTFATURAKALEMID>FTFATURAKALEM.FTFTFATURAKALEMID"),
                              QStringLiteral("FATURAKALEMINDIRIMFIRMA.FATURAKALEMINDIRIMID>"
                                             "FATURAKALEMINDIRIM.FATURAKALEMINDIRIMID"),
                              QStringLiteral("USTYAZI.FTDEKONTID>FTDEKONT.FTDEKONTID"),
                              QStringLiteral("FTODEMEMAKBUZUDETAIL.FTODEMEMAKBUZUID>FTODEMEMAKBUZU.FTODEMEMAKBUZUID")})
        EXPECT_TRUE(fks.contains(fk)) << fk.toStdString();
}

TEST(TablolariOlustur, CreatedTablesWorkAsTheProgramUsesThem)
{
    KF_SKIP_ON_SQLSERVER("the embedded file's own keys and types; the server's tables are checked by test_sqlserver_path");
    QTemporaryDir dir;
    auto db = test::openTempSqlite(dir);
    TablolariOlustur(*db);

    // The identity key numbers new rows, and the creation default fills FTIPTAL.
    db->exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO) VALUES ('A', 1)"));
    EXPECT_EQ(db->insert(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO) VALUES ('A', 2)")), 2);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT FTIPTAL FROM FTFATURA WHERE FTFATURANO = 2")).toInt(), 0);

    // A project code of an invoice that does not exist is refused by the key.
    EXPECT_THROW(db->exec(QStringLiteral("INSERT INTO FTPROJEKODU (FTFATURAID, KODU) VALUES (99, 'X')")),
                 DbError);
    db->exec(QStringLiteral("INSERT INTO FTPROJEKODU (FTFATURAID, KODU) VALUES (2, 'X')"));

    // A code table keyed by its code refuses a second row with the same code.
    db->exec(QStringLiteral("INSERT INTO KOMISYONTIPI (KODU, ADI) VALUES ('K1', 'A')"));
    EXPECT_THROW(db->exec(QStringLiteral("INSERT INTO KOMISYONTIPI (KODU, ADI) VALUES ('K1', 'B')")), DbError);
}

TEST(TablolariOlustur, SecondRunAndMissingTable)
{
    KF_SKIP_ON_SQLSERVER("compares the embedded file's stored table definitions");
    QTemporaryDir dir;
    auto db = test::openTempSqlite(dir);
    TablolariOlustur(*db);
    const QString before = test::schemaDump(*db);

    EXPECT_TRUE(TablolariOlustur(*db).isEmpty());
    EXPECT_EQ(test::schemaDump(*db), before);

    // Only FTDEKONT missing: it alone is made, its detail tables stay as they are.
    db->exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    db->exec(QStringLiteral("DROP TABLE FTDEKONT"));
    db->exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    EXPECT_EQ(TablolariOlustur(*db), QStringList{QStringLiteral("FTDEKONT")});
    EXPECT_EQ(test::schemaDump(*db), before);
}

TEST(TablolariOlustur, FailingTableIsReportedAfterTheOthersAndLeavesNothingHalfMade)
{
    QTemporaryDir dir;
    auto db = test::openTempSqlite(dir);

    TableDef good1 = tableNamed(QStringLiteral("FTBANKA"));
    TableDef bad = tableNamed(QStringLiteral("FTPROJEKODU"));
    bad.columns.append(bad.columns.last());  // duplicate column: the database refuses the table
    TableDef good2 = tableNamed(QStringLiteral("FTIBANLISTE"));

    try {
        tablolariOlustur(*db, {good1, bad, good2});
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.databaseMessage().contains(QStringLiteral("duplicate column"), Qt::CaseInsensitive))
            << e.databaseMessage().toStdString();
    }
    EXPECT_EQ(test::tableNames(*db), (QStringList{QStringLiteral("FTBANKA"), QStringLiteral("FTIBANLISTE")}));
}

// The SQL Server statements as they are stored for the shared database: the
// key of a table in a separate statement right after it.
TEST(SchemaDdl, SqlServerStatements)
{
    const SqlServerDialect sqlServer;
    const auto ddl = [&](const char* table) { return tableStatements(tableNamed(QLatin1String(table)), sqlServer); };
    EXPECT_EQ(ddl("FTEFATURASIRA"),
              QStringList{QStringLiteral("CREATE TABLE [dbo].[FTEFATURASIRA] ([EFATURASIRAYIL] int NOT NULL, "
                                         "[EFATURASIRANO] int NULL, [EARSIVSIRANO] int NULL, "
                                         "CONSTRAINT [PK_FTEFATURASIRA] PRIMARY KEY ([EFATURASIRAYIL]))")});

    EXPECT_EQ(ddl("FTFKFORMULCIF"),
              (QStringList{QStringLiteral("CREATE TABLE [dbo].[FTFKFORMULCIF] ([ID] int IDENTITY(1,1) NOT NULL, "
                                          "[FTFTFATURAKALEMID] int NULL, [KURALSIRANO] int NULL, [ALTKOD] varchar(6) NULL, "
                                          "[BASLANGICCIF] numeric(18,2) NULL, [BITISCIF] numeric(18,2) NULL, "
                                          "[DEGERTIPI] int NULL, [DEGER] numeric(18,2) NULL, [CIFYZD] numeric(12,6) NULL, "
                                          "CONSTRAINT [PK_FTFKFORMULCIF] PRIMARY KEY ([ID]))"),
                           QStringLiteral("ALTER TABLE [dbo].[FTFKFORMULCIF] ADD CONSTRAINT [FK_FTFKFORM_REFERENCE_FTFATURA] "
                                          "FOREIGN KEY ([FTFTFATURAKALEMID]) REFERENCES [dbo].[FTFATURAKALEM] "
                                          "([FTFTFATURAKALEMID])")}));

    const QStringList faturaDdl = ddl("FTFATURA");
    ASSERT_EQ(faturaDdl.size(), 1);
    const QString fatura = faturaDdl.first();
    EXPECT_TRUE(fatura.startsWith(QStringLiteral("CREATE TABLE [dbo].[FTFATURA] ([FTFATURAID] int IDENTITY(1,1) "
                                                 "NOT NULL, [FTFATURASERI] varchar(3) NULL, [FTFATURANO] int NULL, "
                                                 "[FTFATURATARIHI] datetime NULL, ")));
    for (const char* piece : {"[FTIPTAL] bit NULL DEFAULT 0, ", "[FTSTOPAJORAN] numeric(6,2) NULL, ",
                              "[HESAPACIKLAMA] ntext NULL, ", "[EFATURAFILE] image NULL, ",
                              "[FTTOPLAMISKONTOORAN] numeric(12,5) NULL, "})
        EXPECT_TRUE(fatura.contains(QLatin1String(piece))) << piece;
    EXPECT_TRUE(fatura.endsWith(QStringLiteral(
        "[FTEFGIDENXML] ntext NULL, CONSTRAINT [PK_FTFATURA] PRIMARY KEY ([FTFATURAID]))")));
    // FTIPTAL's and those of the columns the upgrade list adds with a default.
    for (const char* piece : {"[EFATURASERVICE] int NULL DEFAULT 0, ", "[EFATURATYPE] int NULL DEFAULT 0, ",
                              "[EFHESAPDOVIZ] int NULL DEFAULT 1, ", "[FTLIRATURU] int NULL DEFAULT 0, "})
        EXPECT_TRUE(fatura.contains(QLatin1String(piece))) << piece;
}

// A table made on a new database and a table that the upgrade list brought
// up to date give a row written without a column the same value: every
// column the list adds with a default, where the creation statement makes
// it, reads the list's default in a row inserted without it.
TEST(TablolariOlustur, RowsWrittenWithoutAColumnTakeTheUpgradeListsDefault)
{
    QTemporaryDir dir;
    auto db = test::openTempSqlite(dir);
    TablolariOlustur(*db);

    int checked = 0;
    for (const UpgradeStep& step : yukseltmeAdimlari())
        for (const ColumnChange& c : step.columns) {
            // The literal as the list writes it ("FTIPTAL bit +null default 0" too).
            static const QRegularExpression inExtra(QStringLiteral(R"(\bdefault\s+(\S+)\s*$)"));
            const QString literal = c.op == ColumnChange::Op::VarsayilanliEkle ? c.defaultValue
                                                                               : inExtra.match(c.extra).captured(1);
            if (literal.isEmpty() || literal == QStringView(kServisAdresiYertutucu))
                continue;
            const TableDef t = [&] {
                for (const TableDef& d : programTablolari())
                    if (d.name == step.table)
                        return d;
                return TableDef{};
            }();
            if (!t.column(c.column))
                continue; // the list adds it to the table later
            SCOPED_TRACE((step.table + u'.' + c.column).toStdString());
            // The table's key columns without an identity are given, else a
            // column without a default as empty; nothing else.
            QVariantMap row;
            for (const ColumnDef& k : t.columns)
                if (k.notNull && !k.identity)
                    row.insert(k.name, k.type.type == ColType::Int ? QVariant(9000 + checked) : QVariant(QString::number(checked)));
            for (const ColumnDef& k : t.columns)
                if (row.isEmpty() && !k.identity && !k.notNull && k.name.compare(c.column, Qt::CaseInsensitive) != 0)
                    row.insert(k.name, QVariant());
            db->exec(QStringLiteral("DELETE FROM %1").arg(t.name));
            test::kayitEkle(*db, t.name, row);
            // Compared in SQL: a null reads as 0 through the server's driver.
            EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(t.name, c.column, literal)).toInt(), 1);
            ++checked;
        }
    EXPECT_GE(checked, 30);
}

} // namespace test_schema
