#pragma once
// A file appended to by the window and written on a thread of its own: with
// another program flooding the disk (a backup, a copy, another desk's
// export) the kernel holds a write() for up to a second and more while it
// throttles the dirty pages, and the writer here is a preview's page file,
// filled on the window's thread. Appended bytes wait in a queue until that
// thread has written them; a read of bytes still queued is answered from the
// queue, of bytes written from the file. Each few megabytes written are
// handed to the disk as they come (SteadyWriteback).
//
//     QueuedWrites w(file.handle());
//     const qint64 at = w.append(bytes);   // -1 once a write has failed
//     QByteArray back;
//     w.read(at, bytes.size(), back);      // false once a write has failed
#include <QByteArray>
#include <memory>

namespace kf {

class QueuedWrites {
public:
    // Bytes the queue holds at most: a caller that fills it waits for the
    // writer, as it would for the disk itself. A single larger append is
    // queued alone.
    static constexpr qint64 kQueued = 4 << 20;

    // Writes into `fd` from its start (a handle of its own: the caller may
    // close its handle at once after this object is gone).
    explicit QueuedWrites(int fd);
    // What is still queued is dropped; the writer's handle is closed once a
    // write under way has ended. Never waits for the disk.
    ~QueuedWrites();
    QueuedWrites(const QueuedWrites&) = delete;
    QueuedWrites& operator=(const QueuedWrites&) = delete;

    // Queues `bytes` at the end and answers where they start; -1, nothing
    // queued, once a write has failed (error() says why).
    qint64 append(const QByteArray& bytes);
    // Bytes appended so far, written or not.
    qint64 size() const { return m_size; }
    // Bytes [from, from + length) into `out`; false once a write has failed
    // or when the file gives fewer.
    bool read(qint64 from, qint64 length, QByteArray& out) const;
    // The errno of the write that failed; 0 while none has.
    int error() const;

    // Waits until every queued byte of every file has been written (tests,
    // before they look at the file).
    static void settle();

    // What writes bytes at a place in the file, called on the writer's
    // thread (tests watch or fail it); as pwrite(). Answers the one it
    // replaces; null puts the system's back.
    using Write = long (*)(int fd, const char* data, long length, qint64 at);
    static Write setWrite(Write write);

    struct State;

private:
    std::shared_ptr<State> m_state;
    qint64 m_size = 0;
};

} // namespace kf
