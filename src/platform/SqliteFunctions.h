#pragma once

struct sqlite3;

namespace kf {
// Adds to a SQLite handle the functions that SQL written for SQL Server calls:
// YEAR, MONTH, DAY, GETDATE, LEN, and LEFTSTR/RIGHTSTR, which the translation
// puts in place of LEFT( and RIGHT(; and what the dialect writes for text as
// the shared database compares it: the collation TURKISH and TR_UPPER(); and TR_SORTKEY(), the stored sort
// key of a text.
bool registerSqliteFunctions(sqlite3* handle);
}
