#pragma once
// The SQL Server statements of the upgrade routines. Each carries its own
// existence test, so it changes nothing when the change is already there and
// two workstations running it at once do not collide.

#include <QString>

namespace kf::schema::sqlserver {

QString kolonEkleSql(const QString& table, int tableId, const QString& column, const QString& type,
                     const QString& extra);
QString varsayilanliKolonEkleSql(const QString& table, int tableId, const QString& column,
                                 const QString& type, const QString& nullability,
                                 const QString& defaultValue);
QString varcharKolonDegistirSql(const QString& table, int tableId, const QString& column, int oldLength,
                                int newLength, const QString& extra);
QString numericKolonDegistirSql(const QString& table, int tableId, const QString& column, int oldPrecision,
                                int oldScale, int newPrecision, int newScale, const QString& extra);
// The current form with the index options, and the older form for servers
// that lack sys.indexes or those options.
QString indexOlusturSql(const QString& table, const QString& index, const QString& columns);
QString indexOlusturEskiSql(const QString& table, const QString& index, const QString& columns);

}  // namespace kf::schema::sqlserver
