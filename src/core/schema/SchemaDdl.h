#pragma once
// Creation statements of a described table, written by the connection's dialect.

#include "core/schema/SchemaModel.h"

#include <QStringList>

namespace kf::schema {

// The statements that make one table, in order: the create-table statement
// with its named primary key, and the foreign key either inside it or as a
// separate alter-table statement right after, as the dialect wants.
QStringList tableStatements(const TableDef& table, const Dialect& dialect);

}  // namespace kf::schema
