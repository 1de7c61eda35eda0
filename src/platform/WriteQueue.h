#pragma once
#include <QByteArray>
#include <QString>

namespace kf {

// Workstations writing to one embedded database file take its write lock in
// turn. SQLite's own wait polls with growing sleeps: a workstation that
// commits and begins its next write at once takes the lock back before the
// waiting one wakes, and the waiting one can wait for as long as the other
// keeps saving. Two advisory locks on a side file (the database file's name
// and "-queue") hand the turn over: the one that waits for the turn holds the
// queue's place meanwhile, so the one that just finished queues behind it.
// The locks only order the writers; SQLite's lock still guards the file, and
// a writer that finds no side file (or runs out of time in the queue) simply
// goes on to SQLite's own wait. The last connection to close removes the
// side file, as SQLite removes the log.
class WriteQueue {
public:
    explicit WriteQueue(const QString& databaseFile);
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // Waits up to `ms` for the turn; false when there is no queue or the
    // time ran out.
    bool enter(int ms);
    // Gives the turn to the next writer (nothing when it was not taken).
    void leave();
    // Whether this connection has the turn now.
    bool holding() const { return m_turn; }

private:
    QByteArray m_path;
    int m_fd = -1;
    bool m_turn = false;
};

} // namespace kf
