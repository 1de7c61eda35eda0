#include "core/schema/SchemaDdl.h"

namespace kf::schema {

namespace {

QString sqlServerColumn(const ColumnDef& c)
{
    QString s = u'[' + c.name + QStringLiteral("] ") + sqlServerTypeText(c.type);
    if (c.identity)
        return s + QStringLiteral(" IDENTITY(1,1) NOT NULL");
    s += c.notNull ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL");
    if (!c.defaultValue.isEmpty())
        s += QStringLiteral(" DEFAULT ") + c.defaultValue;
    return s;
}

QString dialectColumn(const ColumnDef& c, const Dialect& d)
{
    // The auto-numbered key carries the primary key itself on this back end.
    if (c.identity)
        return d.identityColumn(c.name);
    QString s = c.name + u' ' + d.columnType(c.type.type, c.type.size, c.type.scale);
    if (c.notNull)
        s += QStringLiteral(" NOT NULL");
    if (!c.defaultValue.isEmpty())
        s += QStringLiteral(" DEFAULT ") + c.defaultValue;
    return s;
}

QString dialectForeignKey(const ForeignKeyDef& fk)
{
    return QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4)")
        .arg(fk.name, fk.column, fk.parentTable, fk.parentColumn);
}

}  // namespace

QString sqlServerCreateTable(const TableDef& t)
{
    QStringList parts;
    for (const ColumnDef& c : t.columns)
        parts << sqlServerColumn(c);
    parts << QStringLiteral("CONSTRAINT [%1] PRIMARY KEY ([%2])").arg(t.primaryKeyName, t.primaryKeyColumn);
    return QStringLiteral("CREATE TABLE [dbo].[%1] (%2)").arg(t.name, parts.join(QStringLiteral(", ")));
}

QString sqlServerForeignKey(const TableDef& t)
{
    if (!t.foreignKey)
        return QString();
    const ForeignKeyDef& fk = *t.foreignKey;
    return QStringLiteral("ALTER TABLE [dbo].[%1] ADD CONSTRAINT [%2] FOREIGN KEY ([%3]) "
                          "REFERENCES [dbo].[%4] ([%5])")
        .arg(t.name, fk.name, fk.column, fk.parentTable, fk.parentColumn);
}

QStringList tableStatements(const TableDef& t, const Dialect& d)
{
    if (d.backEnd() == BackEnd::SqlServer) {
        QStringList out{sqlServerCreateTable(t)};
        if (t.foreignKey)
            out << sqlServerForeignKey(t);
        return out;
    }

    QStringList parts;
    bool keyInColumn = false;
    for (const ColumnDef& c : t.columns) {
        parts << dialectColumn(c, d);
        keyInColumn |= c.identity && c.name == t.primaryKeyColumn;
    }
    if (!keyInColumn)
        parts << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)").arg(t.primaryKeyName, t.primaryKeyColumn);
    QStringList out;
    if (t.foreignKey && d.foreignKeysInsideCreate())
        parts << dialectForeignKey(*t.foreignKey);
    out << QStringLiteral("CREATE TABLE %1 (%2)").arg(t.name, parts.join(QStringLiteral(", ")));
    if (t.foreignKey && !d.foreignKeysInsideCreate())
        out << QStringLiteral("ALTER TABLE %1 ADD ").arg(t.name) + dialectForeignKey(*t.foreignKey);
    return out;
}

}  // namespace kf::schema
