#include "platform/TempFileHold.h"

#include <QFile>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/Connection.h"
#include "platform/FreeInSteps.h"

namespace kf {

namespace {

// The head of the unix file system's open file, as SQLite lays it out
// (os_unix.c: the methods, the file system, the lock's inode, the descriptor).
struct UnixFileHead {
    const sqlite3_io_methods* methods;
    sqlite3_vfs* vfs;
    void* inode;
    int fd;
};

// The descriptor of the connection's temporary database, or -1. The head is
// taken on trust only where the descriptor proves to be an unlinked file of
// SQLite's own temporary names; anything else is left alone.
int tempDatabaseFd(sqlite3* db)
{
    sqlite3_file* file = nullptr;
    if (!db || sqlite3_file_control(db, "temp", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return -1;
    sqlite3_vfs* vfs = nullptr;
    if (sqlite3_file_control(db, "temp", SQLITE_FCNTL_VFS_POINTER, &vfs) != SQLITE_OK || !vfs ||
        qstrncmp(vfs->zName, "unix", 4) != 0)
        return -1;
    const int fd = reinterpret_cast<const UnixFileHead*>(file)->fd;
    if (fd < 0)
        return -1;
    const QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
    const QString name = target.section(u'/', -1);
    if (!name.startsWith(QLatin1String("etilqs_")) || !name.endsWith(QLatin1String(" (deleted)")))
        return -1;
    return fd;
}

} // namespace

std::function<void(int)>& TempFileHold::closer()
{
    static std::function<void(int)> c;
    return c;
}

TempFileHold::TempFileHold(Connection& c)
{
    const int fd = tempDatabaseFd(c.sqliteHandle());
    if (fd >= 0)
        m_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

TempFileHold::~TempFileHold()
{
    if (m_fd < 0)
        return;
    if (closer()) {
        closer()(m_fd);
        return;
    }
    freeInSteps(m_fd);
}

} // namespace kf
