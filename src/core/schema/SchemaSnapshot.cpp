#include "core/schema/SchemaSnapshot.h"

#include "platform/Connection.h"


namespace kf::schema {

namespace {

SchemaSnapshot readWith(Connection& db, bool withColumns)
{
    const Dialect& d = db.dialect();
    SchemaSnapshot s;
    for (const CatalogueTable& t : d.tables(db))
        s.noteTable(t.name, t.id);
    if (!withColumns)
        return s;
    for (const CatalogueColumn& c : d.columns(db)) {
        ColumnInfo info;
        info.name = c.name;
        info.typeName = c.declaredType;
        info.length = c.length;
        info.precision = c.precision;
        info.scale = c.scale;
        s.noteColumn(c.table, info);
    }
    for (const CatalogueIndex& i : d.indexes(db))
        s.noteIndex(i.table, i.name);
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

void SchemaSnapshot::forgetIndex(const QString& table, const QString& indexName)
{
    m_indexes.remove(indexKey(table, indexName));
}

}  // namespace kf::schema
