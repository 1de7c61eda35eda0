#pragma once
// Work-table writes need not wait for the disk: the rows of a report's work
// table live only while its screen is open, and a power cut can cost only
// them (the next run writes them again). While the scope lives the
// connection's commits keep the database whole but do not wait for the disk
// where the back end lets a connection choose (Dialect::stopWaitingForDisk):
// a year's rows make a log of hundreds of megabytes, which a commit that
// waits would flush with the window still. Taken outside a transaction only
// (inside one, the scope around it has taken it); the connection's own
// waiting comes back at its end.
//
//     const WorkTableWrites noWait(c);
//     ... the work table's deletions and inserts, each part committed ...
#include <QString>

namespace kf {

class Connection;

class WorkTableWrites {
public:
    explicit WorkTableWrites(Connection& c);
    ~WorkTableWrites();
    WorkTableWrites(const WorkTableWrites&) = delete;
    WorkTableWrites& operator=(const WorkTableWrites&) = delete;

private:
    Connection& m_c;
    QString m_restore; // the statement that sets back the connection's own waiting
};

} // namespace kf
