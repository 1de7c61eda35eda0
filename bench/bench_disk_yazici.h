#pragma once
// Another program writing to the disk that holds the office's file while a
// benchmark's work runs (a backup copying, another desk's export): a process
// of its own that writes a file beside the office as fast as the disk takes
// it, a megabyte at a time, going back to the file's start every 2 GB. The
// system keeps the written bytes in memory and writes them out behind it, so
// the disk stays busy, as under a real copy. Started before the work, asked
// for its line after it (how much it wrote, how fast).
//
//     bench::DiskYazici yazici(klasor);
//     ... the work ...
//     std::printf("%s\n", qPrintable(yazici.ozet()));
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kf::bench {

class DiskYazici {
public:
    // Call where no QApplication exists (the benchmark's parent process).
    explicit DiskYazici(const QString& klasor)
    {
        int dur[2], sonuc[2];
        if (pipe(dur) != 0 || pipe(sonuc) != 0)
            return;
        const QByteArray yol = QFile::encodeName(klasor + QStringLiteral("/disk-yazici.bin"));
        pid_ = fork();
        if (pid_ == 0) {
            close(dur[1]);
            close(sonuc[0]);
            calis(yol.constData(), dur[0], sonuc[1]);
            _exit(0);
        }
        close(dur[0]);
        close(sonuc[1]);
        dur_ = dur[1];
        sonuc_ = sonuc[0];
    }
    ~DiskYazici()
    {
        if (pid_ > 0)
            ozet();
    }
    DiskYazici(const DiskYazici&) = delete;
    DiskYazici& operator=(const DiskYazici&) = delete;

    // Stops the writer and answers its line.
    QString ozet()
    {
        if (pid_ <= 0)
            return QStringLiteral("disk writer: not started");
        close(dur_);
        char tampon[200] = {};
        const ssize_t n = read(sonuc_, tampon, sizeof tampon - 1);
        close(sonuc_);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
        return n > 0 ? QString::fromUtf8(tampon, int(n)) : QStringLiteral("disk writer: no answer");
    }

private:
    static void calis(const char* yol, int dur, int sonuc)
    {
        const int fd = open(yol, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        std::vector<char> mb(1 << 20);
        for (std::size_t i = 0; i < mb.size(); ++i)
            mb[i] = char(i * 7919 % 251);
        QElapsedTimer t;
        t.start();
        long long yazilan = 0;
        off_t yer = 0;
        pollfd p{dur, POLLIN, 0};
        while (fd >= 0 && poll(&p, 1, 0) == 0) {
            if (pwrite(fd, mb.data(), mb.size(), yer) != ssize_t(mb.size()))
                break;
            yazilan += 1;
            yer = yer + off_t(mb.size()) >= (off_t(2) << 30) ? 0 : yer + off_t(mb.size());
        }
        if (fd >= 0)
            close(fd);
        unlink(yol);
        char satir[160];
        const double s = t.nsecsElapsed() / 1e9;
        const int n = std::snprintf(satir, sizeof satir, "disk writer: %lld MB written in %.1f s (%.0f MB/s)", yazilan,
                                    s, s > 0 ? yazilan / s : 0.0);
        if (write(sonuc, satir, std::size_t(n)) < 0)
            std::perror("disk yazici");
    }

    pid_t pid_ = -1;
    int dur_ = -1;
    int sonuc_ = -1;
};

} // namespace kf::bench
