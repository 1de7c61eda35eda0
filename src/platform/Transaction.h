#pragma once
#include <QtGlobal>
#include <functional>
#include <vector>

namespace kf {

class Connection;

// What a connection knows of its open transaction (a member of Connection).
struct TransactionState {
    int depth = 0;
    bool doomed = false;
    quint64 writes = 0; // statements other than SELECT run on the connection
    std::vector<std::function<void()>> undo;
    // What waits for the outermost transaction's end (whenTransactionEnds).
    std::vector<std::function<void()>> afterEnd;
};

// A transaction as a guard object.
//
//     Transaction t(connection, true);   // true: take the write lock now
//     ... statements, dataset posts ...
//     t.commit();
//
// The rules:
// - The outermost guard begins and ends the database transaction. commit()
//   commits; leaving the scope without it (an early return or an exception)
//   rolls everything back.
// - A guard opened while another is active joins it. Leaving it without
//   commit() is harmless when it only read and no exception passes through it,
//   so a routine that only reads needs no commit() on its early returns. When
//   it wrote, or an exception leaves it, or rollback() ends it, the outer
//   transaction is doomed: the outer commit() rolls back and throws DbError.
// - What lives in memory beside the database (a dataset's posted row) follows a
//   rollback through onRollback(): the undo runs when the outermost transaction
//   rolls back, and is forgotten when it commits.
class Transaction {
public:
    explicit Transaction(Connection& c, bool writeLock = false);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();

    static bool active(const Connection& c);
    // Registers an undo for the open transaction; false (and nothing kept) when none is open.
    static bool onRollback(Connection& c, std::function<void()> undo);

private:
    void leave(bool dooms);
    void end(bool commit);
    void runUndo();

    Connection& m_c;
    bool m_open = false;
    bool m_outer = false;
    bool m_manual = false;
    quint64 m_writesAtStart = 0;
    int m_exceptionsAtStart = 0;
};

} // namespace kf
