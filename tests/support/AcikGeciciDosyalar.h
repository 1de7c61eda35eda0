#pragma once
// The bytes the process's open files under a folder hold, deleted or not: a
// temporary file is often made without a name in its folder (Linux's
// O_TMPFILE), so the folder's listing shows none of it, while the process's
// descriptors still lead to it. Header-only, for tests and benchmarks alike.
//
//     EXPECT_LE(acikDosyalarinBoyutu(klasor.path()), sinir);
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace kf::test {

inline qint64 acikDosyalarinBoyutu(const QString& klasor)
{
    const QByteArray onek = QFile::encodeName(QDir(klasor).canonicalPath()) + '/';
    qint64 toplam = 0;
    const QDir fd(QStringLiteral("/proc/self/fd"));
    for (const QString& ad : fd.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        char hedef[4096];
        const QByteArray yol = QFile::encodeName(fd.filePath(ad));
        const ssize_t n = readlink(yol.constData(), hedef, sizeof hedef - 1);
        struct stat bilgi {};
        if (n > 0 && QByteArray(hedef, int(n)).startsWith(onek) && fstat(ad.toInt(), &bilgi) == 0 && S_ISREG(bilgi.st_mode))
            toplam += qint64(bilgi.st_size);
    }
    return toplam;
}

} // namespace kf::test
