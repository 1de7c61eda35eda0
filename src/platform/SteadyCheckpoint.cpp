#include "platform/SteadyCheckpoint.h"

#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace kf {

namespace {

// Waiting for the step before keeps what the disk still has to write of the
// copy to one step: the copy goes no faster than the disk takes it.
void askForTheCopysWriteOut(int fd) { ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE); }

std::atomic<CheckpointWriteOut> g_copysWriteOut{&askForTheCopysWriteOut};

// The copy this thread is making: what it has written since its last
// request, and into which file.
struct CopyWritten {
    int fd = -1;
    qint64 unasked = 0;
};
thread_local CopyWritten* t_copying = nullptr;

void copyWrote(int fd, ssize_t n)
{
    CopyWritten* c = t_copying;
    if (!c || n <= 0)
        return;
    // A copy writes into the database file only (a byte that grows the
    // log's index aside): each file counts from its own first write.
    if (fd != c->fd) {
        c->fd = fd;
        c->unasked = 0;
    }
    c->unasked += n;
    if (c->unasked >= kCheckpointWriteOutStep) {
        c->unasked = 0;
        g_copysWriteOut.load()(fd);
    }
}

// SQLite's own calls, which its file layer lets be replaced: the unix layer
// writes with one of these, depending on how it was built.
using SqlitePwrite = ssize_t (*)(int, const void*, size_t, off_t);
using SqliteWrite = ssize_t (*)(int, const void*, size_t);
SqlitePwrite g_sqlitePwrite = nullptr, g_sqlitePwrite64 = nullptr;
SqliteWrite g_sqliteWrite = nullptr;

ssize_t steadyPwrite(int fd, const void* bytes, size_t n, off_t at)
{
    const ssize_t w = g_sqlitePwrite(fd, bytes, n, at);
    copyWrote(fd, w);
    return w;
}
ssize_t steadyPwrite64(int fd, const void* bytes, size_t n, off_t at)
{
    const ssize_t w = g_sqlitePwrite64(fd, bytes, n, at);
    copyWrote(fd, w);
    return w;
}
ssize_t steadyWrite(int fd, const void* bytes, size_t n)
{
    const ssize_t w = g_sqliteWrite(fd, bytes, n);
    copyWrote(fd, w);
    return w;
}

template <class Call>
void replaceSqliteCall(sqlite3_vfs* vfs, const char* name, Call& original, Call steady)
{
    original = reinterpret_cast<Call>(vfs->xGetSystemCall(vfs, name));
    if (original && vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(steady)) != SQLITE_OK)
        original = nullptr;
}

} // namespace

void installSteadyCheckpoints()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Every unix file layer shares one table of calls; a layer without
        // it writes as it always did.
        sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
        if (!vfs || vfs->iVersion < 3 || !vfs->xGetSystemCall || !vfs->xSetSystemCall)
            return;
        replaceSqliteCall(vfs, "pwrite", g_sqlitePwrite, &steadyPwrite);
        replaceSqliteCall(vfs, "pwrite64", g_sqlitePwrite64, &steadyPwrite64);
        replaceSqliteCall(vfs, "write", g_sqliteWrite, &steadyWrite);
    });
}

int steadyCheckpoint(sqlite3* db, const char* schema, int mode, int* frames, int* copied)
{
    installSteadyCheckpoints();
    CopyWritten copying;
    CopyWritten* outer = std::exchange(t_copying, &copying);
    const int rc = sqlite3_wal_checkpoint_v2(db, schema, mode, frames, copied);
    t_copying = outer;
    return rc;
}

CheckpointWriteOut setCheckpointWriteOut(CheckpointWriteOut writeOut)
{
    return g_copysWriteOut.exchange(writeOut ? writeOut : &askForTheCopysWriteOut);
}

} // namespace kf
