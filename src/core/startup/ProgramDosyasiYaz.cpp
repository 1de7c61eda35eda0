#include "core/startup/ProgramDosyasiYaz.h"

#include "platform/BesideTheWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kf {

namespace {

const QString kGeciciEki = QStringLiteral(".kf-yeni-");

int kapatmadanOnceSenkron(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

} // namespace

QString PaketIsaretiDosyasi(const QString& programKlasoru)
{
    return programKlasoru + QStringLiteral("/paket-yonetiminde");
}

bool PaketYonetimindeMi(const QString& programKlasoru)
{
    return QFileInfo::exists(PaketIsaretiDosyasi(programKlasoru));
}

bool ProgramKlasoruYazilabilirMi(const QString& klasor)
{
    // access() answers for this process's user, as the rename will be tried.
    return !PaketYonetimindeMi(klasor) && QFileInfo(klasor).isDir()
        && ::access(QFile::encodeName(klasor).constData(), W_OK | X_OK) == 0;
}

QString DiskHatasiMetni(int hataNo)
{
    switch (hataNo) {
    case ENOSPC:
        return QStringLiteral("Diskte yer kalmadı.");
    case EDQUOT:
        return QStringLiteral("Bu kullanıcının disk kotası doldu.");
    case EROFS:
        return QStringLiteral("Disk salt okunur bağlanmış.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Bu kullanıcının klasöre yazma izni yok.");
    case EIO:
        return QStringLiteral("Disk okuma/yazma hatası (donanım ya da dosya sistemi).");
    default:
        return QString::fromLocal8Bit(std::strerror(hataNo)) + u'.';
    }
}

ProgramDosyasiYazici::ProgramDosyasiYazici(const QString& yol) : yol_(yol)
{
    const QFileInfo bilgi(yol);
    gecici_ = QFile::encodeName(bilgi.absolutePath() + QStringLiteral("/.") + bilgi.fileName() + kGeciciEki) + "XXXXXX";
    fd_ = ::mkostemp(gecici_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        basarisiz(errno);
        return;
    }
    // Held until the rename: a start that cleans the folder meanwhile
    // leaves a file that is being written.
    ::flock(fd_, LOCK_EX);
}

ProgramDosyasiYazici::~ProgramDosyasiYazici()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(gecici_.constData());
    }
}

bool ProgramDosyasiYazici::basarisiz(int hataNo)
{
    if (hata_.isEmpty())
        hata_ = DiskHatasiMetni(hataNo);
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(gecici_.constData());
        fd_ = -1;
    }
    return false;
}

bool ProgramDosyasiYazici::ekle(QByteArrayView parca)
{
    if (fd_ < 0)
        return false;
    const char* p = parca.data();
    qsizetype kalan = parca.size();
    while (kalan > 0) {
        const ssize_t yazilan = ::write(fd_, p, size_t(kalan));
        if (yazilan < 0) {
            if (errno == EINTR)
                continue;
            return basarisiz(errno);
        }
        p += yazilan;
        kalan -= yazilan;
    }
    return true;
}

bool ProgramDosyasiYazici::bitir(const QDateTime& zaman)
{
    if (fd_ < 0)
        return false;
    // On the temporary file, before the rename: the new program is never seen
    // without its execute bits or with the time of this write.
    if (::fchmod(fd_, 0755) != 0)
        return basarisiz(errno);
    if (zaman.isValid()) {
        const qint64 ms = zaman.toMSecsSinceEpoch();
        const timespec t{ms / 1000, (ms % 1000) * 1000000};
        const timespec zamanlar[2] = {t, t};
        if (::futimens(fd_, zamanlar) != 0)
            return basarisiz(errno);
    }
    // The syncs wait for a disk another writer may keep busy for seconds: at
    // the start the window showing the steps goes on turning meanwhile.
    const QByteArray hedef = QFile::encodeName(yol_);
    const QByteArray klasorAdi = QFile::encodeName(QFileInfo(yol_).absolutePath());
    int hata = 0;
    besideTheWindow([&] {
        // A full disk may only show when the data reaches it.
        hata = kapatmadanOnceSenkron(fd_);
        if (hata == 0 && ::rename(gecici_.constData(), hedef.constData()) != 0)
            hata = errno;
        if (hata != 0)
            return;
        // The rename itself reaches the disk with the folder.
        const int klasor = ::open(klasorAdi.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (klasor >= 0) {
            kapatmadanOnceSenkron(klasor);
            ::close(klasor);
        }
    });
    if (hata != 0)
        return basarisiz(hata);
    ::close(fd_);
    fd_ = -1;
    return true;
}

int ArtikGeciciDosyalariSil(const QString& klasor)
{
    int silinen = 0;
    const QStringList adlar =
        QDir(klasor).entryList({u'.' + QStringLiteral("*") + kGeciciEki + QStringLiteral("??????")},
                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& ad : adlar) {
        const QByteArray yol = QFile::encodeName(klasor + u'/' + ad);
        const int fd = ::open(yol.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // A write in progress holds its lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(yol.constData()) == 0)
            ++silinen;
        ::close(fd);
    }
    return silinen;
}

} // namespace kf
