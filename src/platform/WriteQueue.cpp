#include "platform/WriteQueue.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kf {

namespace {

// The locked bytes of the side file: the queue's place, the turn, and one
// that every connection holding the file open shares (the last to close
// removes the file).
constexpr off_t kPlace = 0;
constexpr off_t kTurn = 1;
constexpr off_t kOpen = 2;

// Locks held by an open file description (not by the process): two
// connections of one program queue against each other as two programs do,
// and closing one leaves the other's locks alone.
bool setLock(int fd, off_t at, short type)
{
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = at;
    l.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &l) == 0;
}

bool waitFor(int fd, off_t at, const QDeadlineTimer& deadline)
{
    while (!setLock(fd, at, F_WRLCK)) {
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || deadline.hasExpired())
            return false;
        QThread::usleep(200);
    }
    return true;
}

// Beside the database file, as its log is (every process that opens the
// file runs on this machine: the write-ahead log needs it).
QString sideFile(const QString& databaseFile)
{
    const QFileInfo info(databaseFile);
    return info.exists() ? info.absoluteFilePath() + QStringLiteral("-queue") : QString();
}

bool sameFile(int fd, const QByteArray& path)
{
    struct stat a {}, b {};
    return fstat(fd, &a) == 0 && stat(path.constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

WriteQueue::WriteQueue(const QString& databaseFile) : m_path(QFile::encodeName(sideFile(databaseFile)))
{
    if (m_path.isEmpty())
        return;
    // A file the last of its users is just removing is opened anew.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        if (setLock(fd, kOpen, F_RDLCK) && sameFile(fd, m_path)) {
            m_fd = fd;
            return;
        }
        ::close(fd);
        QThread::usleep(500);
    }
}

WriteQueue::~WriteQueue()
{
    if (m_fd < 0)
        return;
    leave();
    if (setLock(m_fd, kOpen, F_WRLCK))
        ::unlink(m_path.constData());
    ::close(m_fd);
}

bool WriteQueue::enter(int ms)
{
    if (m_fd < 0 || m_turn)
        return m_turn;
    const QDeadlineTimer deadline(ms);
    if (!waitFor(m_fd, kPlace, deadline))
        return false;
    m_turn = waitFor(m_fd, kTurn, deadline);
    setLock(m_fd, kPlace, F_UNLCK);
    return m_turn;
}

void WriteQueue::leave()
{
    if (!m_turn)
        return;
    setLock(m_fd, kTurn, F_UNLCK);
    m_turn = false;
}

} // namespace kf
