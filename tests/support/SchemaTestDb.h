#pragma once
// Helpers for tests that build databases with the program's schema.

#include "platform/Connection.h"

#include <QStringList>
#include <QVariantMap>
#include <QTemporaryDir>
#include <memory>

namespace kf::test {

// A new SQLite database file inside `dir`.
std::unique_ptr<Connection> openTempSqlite(const QTemporaryDir& dir, const QString& name = QStringLiteral("t.db"));

// A new SQLite database with everything the program finds at start-up: the
// customs application's tables, the program's tables, the upgrade list's
// columns, default rows and indexes. About a tenth of a second.
std::unique_ptr<Connection> openProgramDb(const QTemporaryDir& dir, const QString& name = QStringLiteral("kf.db"));

// One row through a bound INSERT; the new identity key (0 for tables keyed by a code).
qint64 kayitEkle(Connection& c, const QString& tablo, const QVariantMap& degerler);

// "TABLE.COLUMN" of every column of every table, sorted.
QStringList columnList(Connection& db);

// "TABLE=rows" of every table, sorted (either back end).
QStringList rowCounts(Connection& db);
// The tables of the database, sorted by name.
QStringList tableNames(Connection& db);

// Everything a schema step could change: the stored DDL of every table and
// index and the rows of the tables that get default rows.
QString schemaDump(Connection& db);

}  // namespace kf::test
