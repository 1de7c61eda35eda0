#pragma once
// The embedded file's temporary database (where a report's private work
// table spills once it outgrows the cache) is an unlinked file: the system
// frees its blocks when the last handle on it closes. For a year's report
// that is a file of gigabytes, and under a busy disk freeing it took 280-350
// ms, on the window's thread as the preview closed its moment. A hold takes a
// second handle on the file before its connection closes; the hold's end
// frees the file a step at a time on a thread of the pool (FreeInSteps.h)
// and closes that handle there.
//
//     { TempFileHold hold(connection); connection.reset(); }
#include <functional>

namespace kf {

class Connection;

class TempFileHold {
public:
    // A second handle on `c`'s temporary database, where it has one on disk
    // (none on another back end, or while the temporary tables fit the cache).
    explicit TempFileHold(Connection& c);
    // Frees the file and closes the handle on a thread of the pool.
    ~TempFileHold();
    TempFileHold(const TempFileHold&) = delete;
    TempFileHold& operator=(const TempFileHold&) = delete;

    // Where the handle goes to be closed; tests put their own, to see the
    // file still open after its connection's close and to close it when they
    // choose. Empty: freeInSteps.
    static std::function<void(int fd)>& closer();

private:
    int m_fd = -1;
};

} // namespace kf
