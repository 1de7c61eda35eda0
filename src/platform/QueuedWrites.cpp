#include "platform/QueuedWrites.h"

#include "platform/SteadyWriteback.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace kf {

namespace {

long writeAtPlace(int fd, const char* data, long length, qint64 at)
{
    return long(::pwrite(fd, data, std::size_t(length), off_t(at)));
}

std::atomic<QueuedWrites::Write> g_writeAtPlace{&writeAtPlace};

} // namespace

struct QueuedWrites::State {
    struct Chunk {
        qint64 at;
        QByteArray bytes;
    };
    int fd = -1;
    std::deque<Chunk> queue; // in the file's order, from `written` on
    qint64 queued = 0; // bytes in `queue`
    qint64 written = 0; // the file holds [0, written)
    int error = 0;
    bool scheduled = false; // in the writer's round, or being written
    bool dropped = false; // its QueuedWrites is gone
    SteadyWriteback steady; // the writer's alone
};

namespace {

// 0, or the errno of the write that failed.
int writeWhole(int fd, const QueuedWrites::State::Chunk& c)
{
    const char* p = c.bytes.constData();
    qint64 at = c.at;
    qint64 left = c.bytes.size();
    while (left > 0) {
        const long n = g_writeAtPlace.load()(fd, p, long(left), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 && errno != 0 ? errno : EIO;
        p += n;
        at += n;
        left -= n;
    }
    return 0;
}

// One thread writes every file's queue, a chunk of each in turn.
class QueueWriter {
public:
    static QueueWriter& instance()
    {
        static QueueWriter w;
        return w;
    }

    std::mutex mutex;
    std::condition_variable room; // a chunk written, or a write failed
    std::condition_variable idle;

    // With `mutex` held.
    void schedule(const std::shared_ptr<QueuedWrites::State>& s)
    {
        if (s->scheduled)
            return;
        s->scheduled = true;
        m_round.push_back(s);
        m_wake.notify_one();
    }

    // With `mutex` held.
    bool settled() const { return m_round.empty() && !m_busy; }

    ~QueueWriter()
    {
        {
            const std::lock_guard lock(mutex);
            m_stopping = true;
            m_wake.notify_one();
        }
        m_thread.join();
    }

private:
    QueueWriter()
    {
        // The write-outs' thread is made first, so that it is ended after
        // this one, which hands it requests until it ends.
        SteadyWriteback::settle();
        m_thread = std::thread([this] { run(); });
    }

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_round.empty(); });
            if (m_round.empty())
                return;
            const std::shared_ptr<QueuedWrites::State> s = m_round.front();
            m_round.pop_front();
            // A file given up, failed, or left at the program's end: its
            // queue is not written.
            if (s->dropped || s->error != 0 || m_stopping) {
                s->queue.clear();
                s->queued = 0;
                if (s->dropped && s->fd >= 0) {
                    ::close(s->fd);
                    s->fd = -1;
                }
                s->scheduled = false;
                ended();
                continue;
            }
            const QueuedWrites::State::Chunk c = s->queue.front();
            m_busy = true;
            lock.unlock();
            const int error = writeWhole(s->fd, c);
            if (error == 0)
                s->steady.written(s->fd, c.at + c.bytes.size());
            lock.lock();
            m_busy = false;
            s->queue.pop_front();
            s->queued -= c.bytes.size();
            if (error == 0)
                s->written = c.at + c.bytes.size();
            else
                s->error = error;
            if (!s->queue.empty() || s->dropped)
                m_round.push_back(s);
            else
                s->scheduled = false;
            ended();
        }
    }

    // With `mutex` held, after a turn.
    void ended()
    {
        room.notify_all();
        if (settled())
            idle.notify_all();
    }

    std::condition_variable m_wake;
    std::deque<std::shared_ptr<QueuedWrites::State>> m_round;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace

QueuedWrites::QueuedWrites(int fd) : m_state(std::make_shared<State>())
{
    QueueWriter::instance();
    m_state->fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (m_state->fd < 0)
        m_state->error = errno;
}

QueuedWrites::~QueuedWrites()
{
    QueueWriter& w = QueueWriter::instance();
    const std::lock_guard lock(w.mutex);
    m_state->dropped = true;
    if (m_state->scheduled)
        return; // the writer closes it when it comes round
    if (m_state->fd >= 0)
        ::close(m_state->fd);
    m_state->fd = -1;
}

qint64 QueuedWrites::append(const QByteArray& bytes)
{
    QueueWriter& w = QueueWriter::instance();
    QueuedWrites::State& s = *m_state;
    std::unique_lock lock(w.mutex);
    // A full queue is the disk's own limit: the window waits here for the
    // writer as it would have for the disk, and the memory stays bounded.
    w.room.wait(lock, [&] { return s.error != 0 || s.queued == 0 || s.queued + bytes.size() <= kQueued; });
    if (s.error != 0)
        return -1;
    const qint64 at = m_size;
    if (bytes.isEmpty())
        return at;
    s.queue.push_back({at, bytes});
    s.queued += bytes.size();
    m_size += bytes.size();
    w.schedule(m_state);
    return at;
}

bool QueuedWrites::read(qint64 from, qint64 length, QByteArray& out) const
{
    if (from < 0 || length < 0 || from + length > m_size)
        return false;
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 onFile = 0;
    {
        QueueWriter& w = QueueWriter::instance();
        const std::lock_guard lock(w.mutex);
        const QueuedWrites::State& s = *m_state;
        if (s.error != 0)
            return false;
        onFile = std::clamp(s.written - from, qint64(0), length);
        // Bytes past the written ones are in the queue, whole.
        for (const QueuedWrites::State::Chunk& c : s.queue) {
            const qint64 first = std::max(c.at, from + onFile);
            const qint64 last = std::min(c.at + c.bytes.size(), from + length);
            if (first < last)
                std::memcpy(bytes.data() + (first - from), c.bytes.constData() + (first - c.at), std::size_t(last - first));
        }
    }
    // Bytes written stay as they are: read without the writer's lock.
    for (qint64 done = 0; done < onFile;) {
        const ssize_t n = ::pread(m_state->fd, bytes.data() + done, std::size_t(onFile - done), off_t(from + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    out = std::move(bytes);
    return true;
}

int QueuedWrites::error() const
{
    const std::lock_guard lock(QueueWriter::instance().mutex);
    return m_state->error;
}

void QueuedWrites::settle()
{
    QueueWriter& w = QueueWriter::instance();
    std::unique_lock lock(w.mutex);
    w.idle.wait(lock, [&] { return w.settled(); });
}

QueuedWrites::Write QueuedWrites::setWrite(Write write) { return g_writeAtPlace.exchange(write ? write : &writeAtPlace); }

} // namespace kf
