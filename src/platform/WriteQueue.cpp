#include "platform/WriteQueue.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kf {

namespace {

// The two locked bytes of the side file.
constexpr off_t kPlace = 0;
constexpr off_t kTurn = 1;

// Locks held by an open file description (not by the process): two
// connections of one program queue against each other as two programs do,
// and closing one leaves the other's locks alone.
bool setLock(int fd, off_t at, bool take)
{
    struct flock l {};
    l.l_type = take ? F_WRLCK : F_UNLCK;
    l.l_whence = SEEK_SET;
    l.l_start = at;
    l.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &l) == 0;
}

bool waitFor(int fd, off_t at, const QDeadlineTimer& deadline)
{
    while (!setLock(fd, at, true)) {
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

} // namespace

WriteQueue::WriteQueue(const QString& databaseFile)
{
    const QString file = sideFile(databaseFile);
    if (!file.isEmpty())
        m_fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

WriteQueue::~WriteQueue()
{
    if (m_fd >= 0)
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
    setLock(m_fd, kPlace, false);
    return m_turn;
}

void WriteQueue::leave()
{
    if (!m_turn)
        return;
    setLock(m_fd, kTurn, false);
    m_turn = false;
}

} // namespace kf
