#pragma once
// Text columns the database keeps in its code page (the server's varchar and
// text, Windows-1254): a letter outside the page can be neither stored in
// them nor found there. An import asks before it writes, to name the row and
// the column the user knows; a search, to find nothing without asking.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kf {

class Connection;

// The letters of `text` that `column` of `table` cannot hold, each once, in
// order; none for a Unicode column (nvarchar, ntext), a column the table
// lacks, or a back end that holds every letter.
QStringList unstorableInColumn(Connection& c, const QString& table, const QString& column, QStringView text);

} // namespace kf
