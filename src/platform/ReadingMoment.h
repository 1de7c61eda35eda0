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
// - SQL Server: the report reads what it needs at once, in one transaction
//   of its own connection. Where the database allows its snapshot
//   (ALLOW_SNAPSHOT_ISOLATION, which the administrator's tool turns on) the
//   transaction reads under SNAPSHOT: every read sees the click, takes no
//   lock and holds no save, with no table hint (snapshot()). Where it does
//   not, the reads keep their locks to the end (Dialect::heldRead): a save
//   that would change what was read waits for that end, and is refused with
//   a message when the session's lock time-out passes first (the moment
//   itself waits for saves as long as they take). lasting() is false: the
//   report writes its whole work table before release(), and reads the rows
//   from there.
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

// The server's way of reading a moment, on a connection the caller already
// has, in a write transaction of its own (ReadingMoment's, and a report's
// that writes its whole work table at the click on the progress's
// connection): under the database's snapshot where it allows it, with no
// table hint, holding no lock; elsewhere with held reads and the session's
// lock time-out lifted, as long as the saves it holds take. The connection
// reads as before once it ends. Joined to a transaction already open on the
// connection it changes nothing; on the embedded file it is a plain write
// transaction.
class MomentTransaction {
public:
    explicit MomentTransaction(Connection& c);
    // Rolls back what was not committed.
    ~MomentTransaction();
    MomentTransaction(const MomentTransaction&) = delete;
    MomentTransaction& operator=(const MomentTransaction&) = delete;
    void commit();
    bool snapshot() const { return m_snapshot; }

private:
    void asBefore();
    Connection& m_c;
    bool m_own = false; // the session was set for it
    bool m_snapshot = false;
    std::unique_ptr<Transaction> m_transaction;
};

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
    bool held() const { return m_transaction || m_server; }
    // True where the server reads the moment under its own snapshot.
    bool snapshot() const { return m_server && m_server->snapshot(); }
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
    // Runs that read now, on the calling thread (where the report's last
    // part was written, off the window's), so that release() finds it done.
    void readBeforeRelease();
    // Ends the moment: commits what the reading connection wrote (the
    // server's work table) and reads the latest state from here on. The
    // private tables stay with the connection.
    void release();

private:
    std::unique_ptr<Connection> m_own;
    Connection* m_reading = nullptr;
    bool m_lasting = false;
    std::unique_ptr<Transaction> m_transaction;    // the embedded file's
    std::unique_ptr<MomentTransaction> m_server;   // the server's
    std::function<void(Connection&)> m_beforeRelease;
};

} // namespace kf
