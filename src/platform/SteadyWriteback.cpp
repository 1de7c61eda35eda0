#include "platform/SteadyWriteback.h"

#include <fcntl.h>

namespace kf {

namespace {

// The bytes near the end may still wait in the file's own buffer, and the
// page being filled would hold the next write while it is written out: both
// are left to the next step.
constexpr qint64 kTail = 64 << 10;

void askTheSystem(int fd, qint64 from, qint64 to) { ::sync_file_range(fd, from, to - from, SYNC_FILE_RANGE_WRITE); }

SteadyWriteback::WriteOut g_writeOut = &askTheSystem;

} // namespace

void SteadyWriteback::written(int fd, qint64 end)
{
    const qint64 to = (end - kTail) & ~(kTail - 1);
    if (fd < 0 || to - m_asked < kStep)
        return;
    g_writeOut(fd, m_asked, to);
    m_asked = to;
}

SteadyWriteback::WriteOut SteadyWriteback::setWriteOut(WriteOut writeOut)
{
    const WriteOut old = g_writeOut;
    g_writeOut = writeOut ? writeOut : &askTheSystem;
    return old;
}

qint64 SteadySaveFile::writeData(const char* data, qint64 len)
{
    const qint64 n = QSaveFile::writeData(data, len);
    // The position moves past the bytes once this returns.
    if (n > 0)
        m_steady.written(handle(), pos() + n);
    return n;
}

} // namespace kf
