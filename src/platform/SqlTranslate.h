#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace kf {
// Rewrites a statement written for SQL Server into one SQLite runs; string
// literals are left alone. With `turkishOrder` every ORDER BY term sorts by
// the collation TURKISH, which the connection must have, except a term that
// sorts no text (a date of a column, or a column named here as holding no
// text), whose plain order an index can serve.
// `isTextColumn`, where given, names the columns that hold text in every
// table that has them: "A + B" of two such columns is joined as text too.
QString translateToSqlite(const QString& sql, bool turkishOrder = true,
                          const std::function<bool(const QString&)>& isTextColumn = {});
// Columns that hold numbers or dates in every table that has them.
void addPlainOrderColumns(const QStringList& columns);
}
