#pragma once
// The database as it stood at one moment, for a report that reads it over a
// while (a preview that reads its rows part by part as the user pages on):
// whatever other workstations save meanwhile — new documents, edits,
// deletions, on days already read or not yet read — the report reads the
// state of the moment it was taken (the click).
//
// - The embedded file: a connection of its own holds a read transaction, the
//   write-ahead log's snapshot. It locks nothing: the other workstations save
//   on at once. What they save stays in the log until the moment is let go
//   (the log's copy into the file stops at the snapshot; the first save after
//   release() copies and cuts it). The report's own rows go to a temporary
//   copy of its work table on that connection (privateTable): the snapshot
//   leaves it writable, and it takes no lock on the shared file and leaves
//   nothing in it however the run ends. The moment lasts: the report may read
//   its later parts while the user looks at the first (lasting()).
// - SQL Server: a snapshot that costs the others nothing needs the
//   database's snapshot option, which the customs application's database
//   cannot be assumed to have. The report reads what it needs at once, in one
//   transaction of its own connection whose reads keep their locks to its end
//   (Dialect::heldRead): a save that would change what it read waits for
//   that end, none can change it meanwhile. lasting() is false: the report
//   writes its whole work table before release(), and reads the rows from
//   there.
//
//     ReadingMoment moment(connection);
//     moment.privateTable("FTGELIRGIDERRAPORTEMP");
//     ... reads and the work table's writes on moment.connection() ...
//     moment.release();   // once every part is read
#include <QString>
#include <functional>
#include <memory>

namespace kf {

class Connection;
class Transaction;

class ReadingMoment {
public:
    // Takes the moment now, on a connection opened beside `c` (on `c` itself
    // where none can be opened: a database in memory).
    explicit ReadingMoment(Connection& c);
    // Whether a moment on `c`'s database lasts (see lasting()).
    static bool lastsOn(const Connection& c);
    // Lets the moment go (release()).
    ~ReadingMoment();
    ReadingMoment(const ReadingMoment&) = delete;
    ReadingMoment& operator=(const ReadingMoment&) = delete;

    // Where the report reads, and writes its work table's rows.
    Connection& connection() { return *m_reading; }
    // True where the moment stays while the report reads on later.
    bool lasting() const { return m_lasting; }
    bool held() const { return bool(m_transaction); }
    // Whether the moment has a connection of its own (none beside a
    // database in memory: the moment reads on the caller's).
    bool ownConnection() const { return bool(m_own); }

    // Where the moment lasts: a copy of the shared work table `table`, empty,
    // private to the reading connection, which its statements then reach
    // under the shared table's own name. Elsewhere nothing: the report writes
    // the shared table, its user's rows, inside the moment's transaction.
    void privateTable(const QString& table);
    // What the report still reads of its moment before it ends (the names
    // its later pages print): release() runs it first, on the reading
    // connection.
    void beforeRelease(std::function<void(Connection&)> read) { m_beforeRelease = std::move(read); }
    // Ends the moment: commits what the reading connection wrote (the
    // server's work table) and reads the latest state from here on. The
    // private tables stay with the connection.
    void release();

private:
    std::unique_ptr<Connection> m_own;
    Connection* m_reading = nullptr;
    bool m_lasting = false;
    std::unique_ptr<Transaction> m_transaction;
    std::function<void(Connection&)> m_beforeRelease;
};

} // namespace kf
