#pragma once
#include <QString>

namespace kf {
// Rewrites a statement written for SQL Server into one SQLite runs; string
// literals are left alone. With `turkishOrder` every ORDER BY term sorts by
// the collation TURKISH, which the connection must have.
QString translateToSqlite(const QString& sql, bool turkishOrder = true);
}
