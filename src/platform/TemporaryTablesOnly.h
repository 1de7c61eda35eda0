#pragma once
// A connection whose only writes go to its own temporary tables: a report's
// moment on the embedded file (ReadingMoment.h), whose work table is a TEMP
// table of that connection. SQLite keeps such tables, and the sorts too large
// for its cache, in a file of the temporary folder, not beside the database:
// a full disk there is the temporary folder's, and said so, with the folder
// named, instead of as the database's own disk.
#include <QString>

class QSqlError;

namespace kf {

class Connection;
class DbError;

// Marks `c` (on the embedded file) as writing only its temporary tables.
void markTemporaryTablesOnly(Connection& c);

// The folder SQLite writes its temporary files to, looked for as it looks:
// the process's own setting, then $SQLITE_TMPDIR, $TMPDIR, /var/tmp,
// /usr/tmp, /tmp, the working folder — the first that is a folder it may
// write into.
QString sqliteTemporaryFolder();

// The user's text for a full temporary folder.
QString temporaryFolderFullText();

// What a statement `c` refused throws: the database's words and what it
// refused, as the dialect reads them; a full disk on a connection marked
// above said as the temporary folder's.
DbError refusedStatement(Connection& c, const QSqlError& error, const QString& statement);

} // namespace kf
