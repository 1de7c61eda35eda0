#pragma once
// The forms of SQL Server's text that the embedded database reads otherwise
// or not at all: a table hint ("WITH(NOLOCK)"), TOP, ISNULL( and the
// server's other functions, a collation of the server's ("COLLATE
// Turkish_CI_AS"), a cast to date or datetime (SQLite makes a number of
// it), an ODBC escape ("{ts '…'}"), a date text with its "T", and text
// joined with "+" next to a string (SQLite adds numbers, and "A" + "B" is 0).
// Statements are written for the back end by its dialect (Select.h); the
// embedded database's connection refuses a text that still holds one of
// these, the first time it meets the text, so that a statement written for
// the server fails at once, in every build, rather than reading wrong rows.
#include <QString>
#include <QStringView>

namespace kf {

// The first such form in `sql` (outside string literals, quoted names and
// comments) as the text spells it; empty where there is none.
QString serverOnlyForm(QStringView sql);

} // namespace kf
