#pragma once
// The process's peak resident memory so far (VmHWM), in bytes; -1 where the
// system does not say. A process's peak holds everything it ever did: what a
// piece of work costs is the rise of the peak over it, in a process that has
// done little else.
#include <QFile>
#include <QRegularExpression>

namespace kf::test {

inline qint64 tepeBellek()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() * 1024 : -1;
}

} // namespace kf::test
