#pragma once
#include <QString>
#include <QStringList>

namespace kf {
// Rewrites a statement written for SQL Server into one SQLite runs; string
// literals are left alone. With `turkishOrder` every ORDER BY term sorts by
// the collation TURKISH, which the connection must have, except a term that
// sorts no text (a date of a column, or a column named here as holding no
// text), whose plain order an index can serve.
QString translateToSqlite(const QString& sql, bool turkishOrder = true);
// Columns that hold numbers or dates in every table that has them.
void addPlainOrderColumns(const QStringList& columns);
}
