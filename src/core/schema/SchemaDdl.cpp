#include "core/schema/SchemaDdl.h"

namespace kf::schema {

namespace {

QString columnDefinition(const ColumnDef& c, const Dialect& d)
{
    if (c.identity)
        return d.identityColumn(c.name);
    QString s = d.quoteName(c.name) + u' ' + d.columnType(c.type.type, c.type.size, c.type.scale)
                + d.nullability(c.notNull);
    if (!c.defaultValue.isEmpty())
        s += QStringLiteral(" DEFAULT ") + c.defaultValue;
    return s;
}

QString foreignKey(const ForeignKeyDef& fk, const Dialect& d)
{
    return QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4)")
        .arg(d.quoteName(fk.name), d.quoteName(fk.column), d.tableName(fk.parentTable), d.quoteName(fk.parentColumn));
}

}  // namespace

QStringList tableStatements(const TableDef& t, const Dialect& d)
{
    QStringList parts;
    bool keyInColumn = false;
    for (const ColumnDef& c : t.columns) {
        parts << columnDefinition(c, d);
        keyInColumn |= c.identity && c.name == t.primaryKeyColumn && d.identityIsPrimaryKey();
    }
    if (!keyInColumn)
        parts << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)").arg(d.quoteName(t.primaryKeyName),
                                                                      d.quoteName(t.primaryKeyColumn));
    if (t.foreignKey && d.foreignKeysInsideCreate())
        parts << foreignKey(*t.foreignKey, d);
    QStringList out{QStringLiteral("CREATE TABLE %1 (%2)").arg(d.tableName(t.name), parts.join(QStringLiteral(", ")))};
    if (t.foreignKey && !d.foreignKeysInsideCreate())
        out << QStringLiteral("ALTER TABLE %1 ADD ").arg(d.tableName(t.name)) + foreignKey(*t.foreignKey, d);
    return out;
}

}  // namespace kf::schema
