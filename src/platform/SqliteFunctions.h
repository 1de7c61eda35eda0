#pragma once

struct sqlite3;

namespace kf {
// Adds to a SQLite handle the functions that SQL written for SQL Server calls:
// YEAR, MONTH, DAY, GETDATE, LEN, LEFT, RIGHT.
bool registerSqliteFunctions(sqlite3* handle);
}
