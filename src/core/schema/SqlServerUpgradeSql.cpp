#include "core/schema/SqlServerUpgradeSql.h"

namespace kf::schema::sqlserver {

namespace {

QString columnGuard(const QString& column, int tableId)
{
    return QStringLiteral("(select 1 from syscolumns where name = '") + column
        + QStringLiteral("' AND id = ") + QString::number(tableId) + u')';
}

QString widthGuard(const QString& column, int tableId, const QString& test)
{
    return QStringLiteral("if exists (select 1 from  syscolumns where  name = '") + column
        + QStringLiteral("' AND id = ") + QString::number(tableId) + test + u')';
}

QString createIndexPart(const QString& table, const QString& index, const QString& columns)
{
    return QStringLiteral(" CREATE NONCLUSTERED INDEX [") + index + QStringLiteral("] ON [dbo].[") + table
        + QStringLiteral("] (") + columns + u')';
}

}  // namespace

QString kolonEkleSql(const QString& table, int tableId, const QString& column, const QString& type,
                     const QString& extra)
{
    return QStringLiteral("if not exists ") + columnGuard(column, tableId) + QStringLiteral(" ALTER TABLE ")
        + table + QStringLiteral(" ADD ") + column + u' ' + type + u' ' + extra;
}

QString varsayilanliKolonEkleSql(const QString& table, int tableId, const QString& column,
                                 const QString& type, const QString& nullability,
                                 const QString& defaultValue)
{
    return QStringLiteral("if not exists ") + columnGuard(column, tableId) + QStringLiteral(" ALTER TABLE ")
        + table + QStringLiteral(" ADD ") + column + u' ' + type + u' ' + nullability
        + QStringLiteral(" DEFAULT ") + defaultValue + QStringLiteral(" WITH VALUES");
}

QString varcharKolonDegistirSql(const QString& table, int tableId, const QString& column, int oldLength,
                                int newLength, const QString& extra)
{
    return widthGuard(column, tableId, QStringLiteral(" and length = ") + QString::number(oldLength))
        + QStringLiteral(" ALTER TABLE ") + table + QStringLiteral(" ALTER COLUMN ") + column
        + QStringLiteral(" varchar(") + QString::number(newLength) + QStringLiteral(") ") + extra;
}

QString numericKolonDegistirSql(const QString& table, int tableId, const QString& column, int oldPrecision,
                                int oldScale, int newPrecision, int newScale, const QString& extra)
{
    return widthGuard(column, tableId,
                      QStringLiteral(" and xprec = ") + QString::number(oldPrecision)
                          + QStringLiteral(" and xscale = ") + QString::number(oldScale))
        + QStringLiteral(" ALTER TABLE ") + table + QStringLiteral(" ALTER COLUMN ") + column
        + QStringLiteral(" numeric(") + QString::number(newPrecision) + u',' + QString::number(newScale)
        + QStringLiteral(") ") + extra;
}

QString indexOlusturSql(const QString& table, const QString& index, const QString& columns)
{
    return QStringLiteral("if not exists (select 1 from sys.indexes where type > 0 and name = '") + index
        + QStringLiteral("' and object_name(object_id) = '") + table + QStringLiteral("')")
        + createIndexPart(table, index, columns)
        + QStringLiteral(" WITH (PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, SORT_IN_TEMPDB = OFF, "
                         "IGNORE_DUP_KEY = OFF, DROP_EXISTING = OFF, ONLINE = OFF, ALLOW_ROW_LOCKS  = ON, "
                         "ALLOW_PAGE_LOCKS  = ON) ON [PRIMARY]");
}

QString indexOlusturEskiSql(const QString& table, const QString& index, const QString& columns)
{
    return QStringLiteral("if not exists (select name from sysindexes where name = '") + index
        + QStringLiteral("' and object_name(id) = '") + table + QStringLiteral("')")
        + createIndexPart(table, index, columns) + QStringLiteral(" ON [PRIMARY]");
}

}  // namespace kf::schema::sqlserver
