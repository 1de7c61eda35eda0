#pragma once

struct sqlite3;

namespace kf {
// Adds to a SQLite handle the functions that SQL written for SQL Server calls:
// YEAR, MONTH, DAY, GETDATE, LEN, and LEFTSTR/RIGHTSTR, which the translation
// puts in place of LEFT( and RIGHT(.
bool registerSqliteFunctions(sqlite3* handle);
}
