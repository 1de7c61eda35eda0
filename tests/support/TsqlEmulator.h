#pragma once
// Runs the program's SQL Server statements on a SQLite file, far enough for
// the program's own code to work on it: the catalogue tables and functions it
// reads (sysobjects, syscolumns, sysindexes, sys.indexes, systypes,
// OBJECT_ID, OBJECT_NAME, DATABASEPROPERTYEX, COLLATIONPROPERTY …), the
// upgrade list's guarded "if [not] exists (…) ALTER …" statements, identity
// columns, SCOPE_IDENTITY() and batches of several statements. It stands in
// for the server behind the recording driver; it checks no syntax itself
// (the recorded texts are checked apart).

#include <QHash>
#include <QSet>
#include <functional>
#include <QList>
#include <QString>
#include <QVariant>

struct sqlite3;

namespace kf::test {

struct EmulatedColumn {
    QString name;
    QString declaredType; // as the table declares it; empty for an expression
};

struct EmulatedResult {
    QList<EmulatedColumn> columns; // empty: the statement made no result set
    QList<QVariantList> rows;      // SQLite's values: qlonglong, double, QString, QByteArray, null
};

struct EmulatedBatch {
    QList<EmulatedResult> results; // the result sets, in order
    int rowsAffected = -1;
};

class TsqlEmulator {
public:
    // Adds the catalogue's views and functions to the connection.
    explicit TsqlEmulator(sqlite3* db);
    // Throws the database's message as QString on failure.
    EmulatedBatch run(const QString& sql, const QVariantList& values);

    // DATABASEPROPERTYEX(DB_NAME(), 'Collation') answers this.
    QString collation = QStringLiteral("Turkish_CI_AS");
    // sys.databases' snapshot_isolation_state of the database, which ALTER
    // DATABASE … SET ALLOW_SNAPSHOT_ISOLATION sets (null: always 0).
    int* snapshotIsolationState = nullptr;

private:
    void runOne(const QString& statement, const QVariantList& values, EmulatedBatch& batch);
    EmulatedResult query(const QString& sqliteSql, const QVariantList& values, int* changes = nullptr);
    // The columns that hold text in every table (see toSqlite).
    std::function<bool(const QString&)> textColumn();
    QSet<QString> m_textColumns;
    qlonglong m_textColumnsVersion = -1;
    sqlite3* m_db;
    // "TABLE.COLUMN" (upper case) -> the type an ALTER COLUMN gave it; the
    // file keeps the declared type, the server answers with the new one.
    QHash<QString, QString> m_altered;
};

} // namespace kf::test
