#include "core/schema/SchemaSnapshot.h"

#include "platform/Connection.h"

#include <QSqlQuery>

namespace kf::schema {

namespace {

void readSqlite(Connection& db, SchemaSnapshot& s, bool withColumns)
{
    QSqlQuery tables = db.query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    while (tables.next())
        s.noteTable(tables.value(0).toString());
    if (!withColumns)
        return;
    // Every table's columns in one statement through the table-valued pragma.
    QSqlQuery cols = db.query(QStringLiteral(
        "SELECT m.name, p.name, p.type FROM sqlite_master AS m "
        "JOIN pragma_table_info(m.name) AS p "
        "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%'"));
    while (cols.next()) {
        ColumnInfo c;
        c.name = cols.value(1).toString();
        c.typeName = cols.value(2).toString();
        s.noteColumn(cols.value(0).toString(), c);
    }
    QSqlQuery idx = db.query(QStringLiteral("SELECT tbl_name, name FROM sqlite_master WHERE type = 'index'"));
    while (idx.next())
        s.noteIndex(idx.value(0).toString(), idx.value(1).toString());
}

void readSqlServer(Connection& db, SchemaSnapshot& s, bool withColumns)
{
    QSqlQuery tables = db.query(QStringLiteral("SELECT name, id FROM sysobjects WHERE type = 'U'"));
    while (tables.next())
        s.noteTable(tables.value(0).toString(), tables.value(1).toInt());
    if (!withColumns)
        return;
    QSqlQuery cols = db.query(QStringLiteral(
        "SELECT o.name, c.name, t.name, c.length, c.xprec, c.xscale FROM sysobjects o "
        "JOIN syscolumns c ON c.id = o.id "
        "LEFT JOIN systypes t ON t.xusertype = c.xusertype "
        "WHERE o.type = 'U'"));
    while (cols.next()) {
        ColumnInfo c;
        c.name = cols.value(1).toString();
        c.typeName = cols.value(2).toString();
        c.length = cols.value(3).toInt();
        c.precision = cols.value(4).toInt();
        c.scale = cols.value(5).toInt();
        s.noteColumn(cols.value(0).toString(), c);
    }
    QSqlQuery idx = db.query(QStringLiteral(
        "SELECT o.name, i.name FROM sysindexes i JOIN sysobjects o ON o.id = i.id "
        "WHERE o.type = 'U' AND i.name IS NOT NULL"));
    while (idx.next())
        s.noteIndex(idx.value(0).toString(), idx.value(1).toString());
}

SchemaSnapshot readWith(Connection& db, bool withColumns)
{
    SchemaSnapshot s;
    if (db.dialect().backEnd() == BackEnd::SqlServer)
        readSqlServer(db, s, withColumns);
    else
        readSqlite(db, s, withColumns);
    return s;
}

}  // namespace

SchemaSnapshot SchemaSnapshot::read(Connection& db) { return readWith(db, true); }
SchemaSnapshot SchemaSnapshot::readTables(Connection& db) { return readWith(db, false); }

SchemaSnapshot::Table* SchemaSnapshot::find(const QString& table)
{
    auto it = m_tables.find(table.toUpper());
    return it == m_tables.end() ? nullptr : &it.value();
}

const SchemaSnapshot::Table* SchemaSnapshot::find(const QString& table) const
{
    auto it = m_tables.constFind(table.toUpper());
    return it == m_tables.cend() ? nullptr : &it.value();
}

bool SchemaSnapshot::hasTable(const QString& table) const { return find(table) != nullptr; }

int SchemaSnapshot::tableId(const QString& table) const
{
    const Table* t = find(table);
    return t ? t->id : 0;
}

const ColumnInfo* SchemaSnapshot::column(const QString& table, const QString& column) const
{
    const Table* t = find(table);
    if (!t)
        return nullptr;
    for (const ColumnInfo& c : t->columns)
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QStringList SchemaSnapshot::tableNames() const
{
    QStringList out;
    for (const Table& t : m_tables)
        out << t.name;
    out.sort(Qt::CaseInsensitive);
    return out;
}

QStringList SchemaSnapshot::columnNames(const QString& table) const
{
    QStringList out;
    if (const Table* t = find(table))
        for (const ColumnInfo& c : t->columns)
            out << c.name;
    return out;
}

namespace {
QString indexKey(const QString& table, const QString& indexName)
{
    return table.toUpper() + u'/' + indexName.toUpper();
}
}  // namespace

bool SchemaSnapshot::hasIndex(const QString& table, const QString& indexName) const
{
    return m_indexes.contains(indexKey(table, indexName));
}

void SchemaSnapshot::noteTable(const QString& table, int id)
{
    Table& t = m_tables[table.toUpper()];
    t.name = table;
    if (id)
        t.id = id;
}

void SchemaSnapshot::noteColumn(const QString& table, const ColumnInfo& column)
{
    Table* t = find(table);
    if (!t) {
        noteTable(table);
        t = find(table);
    }
    for (ColumnInfo& c : t->columns) {
        if (c.name.compare(column.name, Qt::CaseInsensitive) == 0) {
            c = column;
            return;
        }
    }
    t->columns.append(column);
}

void SchemaSnapshot::noteIndex(const QString& table, const QString& indexName)
{
    m_indexes.insert(indexKey(table, indexName));
}

}  // namespace kf::schema
