#pragma once

struct sqlite3;

namespace kf {
// Adds to a SQLite handle the functions of SQL Server's statements that the
// server's stand-in in the tests runs on a file (YEAR, MONTH, DAY, GETDATE,
// LEN, and LEFTSTR/RIGHTSTR in place of LEFT( and RIGHT(); and what the
// dialect writes for text as
// the shared database compares it: the collation TURKISH and TR_UPPER(); and TR_SORTKEY(), the stored sort
// key of a text; and MONEY_SUM(), the exact sum of an amount column (see
// registerMoneySum).
bool registerSqliteFunctions(sqlite3* handle);

// Adds the aggregate `name`: the sum of amounts exact to the ten-thousandth,
// as SQL Server sums its numeric columns, where SQLite's SUM() adds doubles
// and loses cents from about 10^13. An integer counts as itself, a float as
// the decimal its 15 significant digits give (how the embedded database
// keeps an amount as a number), a text as the decimal it spells; NULLs are
// skipped, and no value at all gives NULL. The sum of integers alone is an
// integer; any other sum comes back as the program binds an amount: a float
// where 15 digits give it back, else its exact text.
bool registerMoneySum(sqlite3* handle, const char* name);
}
