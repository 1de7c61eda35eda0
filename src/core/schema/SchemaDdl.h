#pragma once
// Creation statements of a described table for either back end.

#include "core/schema/SchemaModel.h"

#include <QStringList>

namespace kf::schema {

// SQL Server: "CREATE TABLE [dbo].[NAME] (...)" with the named primary key
// inside; the foreign key, when the table has one, as a separate
// "ALTER TABLE [dbo].[NAME] ADD CONSTRAINT ..." (empty text when none).
QString sqlServerCreateTable(const TableDef& table);
QString sqlServerForeignKey(const TableDef& table);

// The statements that make one table on the connection's back end, in order.
// SQLite gets a single statement with the foreign key inside it.
QStringList tableStatements(const TableDef& table, const Dialect& dialect);

}  // namespace kf::schema
