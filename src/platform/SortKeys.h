#pragma once
// Text columns that the embedded file orders by a stored key beside them
// (turkishSortKey of the text, a blob): a plain index of the key serves the
// Turkish order there, since no index of the file may use the program's own
// collation or functions. The schema names the pairs once per process; the
// dataset's writer keeps the keys, and a list sorts and seeks by them where
// the file has the key column (the shared server orders the text column by
// its own collation and has none).

#include <QList>
#include <QString>
#include <functional>

namespace kf {

class Connection;

struct SortKeyColumn {
    QString table;
    QString text; // the text column
    QString key;  // its key column
    QString row;  // the table's own whole-number key, which a fill in batches walks
};

void addSortKeyColumns(const QList<SortKeyColumn>& columns);
// The pairs of a table (names compared without regard to case).
QList<SortKeyColumn> sortKeyColumns(const QString& table);

// Whether the connection is to the embedded file, whose text columns of the
// pairs have their key columns (the server's order by their own collation).
bool keepsSortKeys(const Connection& c);

// Writes the keys of rows that another program (or the sqlite3 tool) wrote
// without one; true when there were any. One probe of the key's index when
// none is missing. Uses the connection's TR_SORTKEY().
bool fillMissingSortKeys(Connection& c, const SortKeyColumn& column);

// Whether some row lacks its key (one probe of the key's index when none does).
bool hasMissingSortKeys(Connection& c, const SortKeyColumn& column);

// The same fill for a table of any size: rows are taken `batchRows` at a time
// in the order of the table's own key (`column.row`), each batch in a write
// transaction of its own, and `progress(done, total)` runs between batches, so
// that the window answers and another workstation may write in between.
// Must run outside any transaction. Returns the rows that lacked their key.
qint64 fillMissingSortKeysInBatches(Connection& c, const SortKeyColumn& column, int batchRows,
                                    const std::function<void(qint64 done, qint64 total)>& progress = {});

} // namespace kf
