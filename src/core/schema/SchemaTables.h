#pragma once
// The program's own tables, in the order in which they are tested and created.

#include "core/schema/SchemaModel.h"

namespace kf::schema {

// The 41 tables as their creation statements make them; the columns that the
// upgrade list adds afterwards are not part of this description, but a column
// of these that the list adds with a default carries the list's default.
const QList<TableDef>& programTablolari();

}  // namespace kf::schema
