#pragma once
// What the database holds of tables, columns and indexes, read in one pass so
// that a start on an up-to-date database costs a couple of queries instead of
// one probe per step. Changes made afterwards are noted into the snapshot.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace kf {
class Connection;
}

namespace kf::schema {

struct ColumnInfo {
    QString name;
    QString typeName;  // as the database declares it ("varchar(60)", "DECIMAL_BLOB(18,2)", ...)
    int length = 0;    // SQL Server: bytes of the column (varchar length)
    int precision = 0;
    int scale = 0;
};

class SchemaSnapshot {
public:
    // Tables with their columns, and the index names.
    static SchemaSnapshot read(Connection& db);
    // Table names only (enough to decide which tables to create).
    static SchemaSnapshot readTables(Connection& db);

    bool hasTable(const QString& table) const;
    int tableId(const QString& table) const;  // SQL Server object id, 0 elsewhere
    const ColumnInfo* column(const QString& table, const QString& column) const;
    QStringList tableNames() const;
    QStringList columnNames(const QString& table) const;
    bool hasIndex(const QString& table, const QString& indexName) const;

    void noteTable(const QString& table, int id = 0);
    void noteColumn(const QString& table, const ColumnInfo& column);
    void noteIndex(const QString& table, const QString& indexName);
    void forgetIndex(const QString& table, const QString& indexName);

private:
    struct Table {
        QString name;
        int id = 0;
        QList<ColumnInfo> columns;
    };
    Table* find(const QString& table);
    const Table* find(const QString& table) const;

    QHash<QString, Table> m_tables;  // keyed by upper-case name
    QSet<QString> m_indexes;         // upper-case "TABLE/INDEX"
};

}  // namespace kf::schema
