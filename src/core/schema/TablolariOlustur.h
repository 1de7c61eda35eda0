#pragma once
// Creation of the program's tables at every start.

#include "core/schema/SchemaModel.h"

#include <QStringList>

namespace kf {
class Connection;
}

namespace kf::schema {

// Creates each of the program's 41 tables that does not exist yet, in their
// fixed order, each together with its foreign key as one step (on SQL Server
// in one transaction), so a failure never leaves a table without its key.
// Existing tables are left untouched. Every table is attempted; when any step
// failed, the first failure is thrown afterwards as DbError carrying the
// database's message. A table that another workstation created at the same
// moment counts as made. Returns the names of the tables this call created.
QStringList TablolariOlustur(Connection& db);

// The same walk over any list of described tables.
QStringList tablolariOlustur(Connection& db, const QList<TableDef>& tables);

}  // namespace kf::schema
