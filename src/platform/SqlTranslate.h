#pragma once
#include <QString>

namespace kf {
// Rewrites a statement written for SQL Server into one SQLite runs; string
// literals are left alone.
QString translateToSqlite(const QString& sql);
}
