#include "platform/SteadyWriteback.h"

#include "platform/BesideTheWindow.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace kf {

namespace {

// The bytes near the end may still wait in the file's own buffer, and the
// page being filled would hold the next write while it is written out: both
// are left to the next step.
constexpr qint64 kTail = 64 << 10;

void askTheSystem(int fd, qint64 from, qint64 to) { ::sync_file_range(fd, from, to - from, SYNC_FILE_RANGE_WRITE); }

std::atomic<SteadyWriteback::WriteOut> g_writeOut{&askTheSystem};

// Asking for a write-out is itself a wait: the request is submitted in the
// caller, and while the disk is busy (a backup copying, another desk's
// export) the kernel's writeback throttling holds the caller there for up to
// a second. The writers are the window's own (a preview's pages, a saved
// PDF, a workbook), so the requests go to a thread of their own and the
// writer only hands them over. Each holds a handle of its own on the file:
// the writer may close it (or a save rename it into place) before its turn.
class WriteOutThread {
public:
    static WriteOutThread& instance()
    {
        static WriteOutThread t;
        return t;
    }

    void ask(quint64 owner, int fd, qint64 from, qint64 to)
    {
        std::unique_lock lock(m_mutex);
        // A writer faster than the disk: its waiting request grows instead of
        // a queue of handles.
        for (Request& r : m_waiting)
            if (r.owner == owner) {
                r.to = to;
                return;
            }
        const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (own < 0)
            return;
        m_waiting.push_back({owner, own, from, to});
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_wake.notify_one();
    }

    void settle()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_waiting.empty() && !m_busy; });
    }

    ~WriteOutThread()
    {
        {
            std::unique_lock lock(m_mutex);
            m_stopping = true;
            m_wake.notify_one();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    struct Request {
        quint64 owner;
        int fd;
        qint64 from, to;
    };

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_waiting.empty())
                return;
            const Request r = m_waiting.front();
            m_waiting.pop_front();
            m_busy = true;
            lock.unlock();
            // At the program's end what is left is the system's to write.
            if (!m_stopping)
                g_writeOut.load()(r.fd, r.from, r.to);
            ::close(r.fd);
            lock.lock();
            m_busy = false;
            if (m_waiting.empty())
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<Request> m_waiting;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

std::atomic<quint64> g_nextOwner{1};

std::atomic<SteadySaveFile::Sync> g_sync{&::fdatasync};

} // namespace

SteadyWriteback::SteadyWriteback() : m_owner(g_nextOwner++) {}

void SteadyWriteback::written(int fd, qint64 end)
{
    const qint64 to = (end - kTail) & ~(kTail - 1);
    if (fd < 0 || to - m_asked < kStep)
        return;
    WriteOutThread::instance().ask(m_owner, fd, m_asked, to);
    m_asked = to;
}

void SteadyWriteback::settle() { WriteOutThread::instance().settle(); }

SteadyWriteback::WriteOut SteadyWriteback::setWriteOut(WriteOut writeOut)
{
    return g_writeOut.exchange(writeOut ? writeOut : &askTheSystem);
}

bool SteadySaveFile::finish()
{
    if (!isOpen())
        return commit(); // says so
    // What Qt still buffers goes to the file here; a failure is the file's.
    const bool flushed = flush();
    const QString notFlushed = flushed ? QString() : errorString();
    if (!flushed)
        cancelWriting();
    bool done = false;
    int syncError = 0;
    besideTheWindow([&] {
        // QSaveFile's own sync, inside commit(), passes over a failure: a file
        // the disk did not take is not put in place.
        if (flushed && g_sync.load()(handle()) != 0) {
            syncError = errno;
            cancelWriting();
        }
        done = commit();
    });
    // The cause, not the cancel that dropped the file for it.
    if (!flushed)
        setErrorString(notFlushed);
    else if (syncError != 0)
        setErrorString(QString::fromLocal8Bit(std::strerror(syncError)));
    return done;
}

SteadySaveFile::Sync SteadySaveFile::setSync(Sync sync) { return g_sync.exchange(sync ? sync : &::fdatasync); }

qint64 SteadySaveFile::writeData(const char* data, qint64 len)
{
    const qint64 n = QSaveFile::writeData(data, len);
    // The position moves past the bytes once this returns.
    if (n > 0)
        m_steady.written(handle(), pos() + n);
    return n;
}

} // namespace kf
