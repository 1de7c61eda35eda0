#pragma once
// Another workstation on the same office file while a benchmark's work runs:
// a process of its own that saves one small row every 100 ms through the
// program's own write path (its turn in the write queue, a write
// transaction, the commit), and at the end says how many saves it made, the
// longest, and how many failed ("database is locked" after the connection's
// wait). Started before the work, asked for its line after it.
//
//     bench::BaskaMasa masa(dosya);
//     ... the work ...
//     std::printf("%s\n", qPrintable(masa.ozet()));
#include "platform/Connection.h"
#include "platform/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kf::bench {

class BaskaMasa {
public:
    // Call where no QApplication exists (the benchmark's parent process).
    explicit BaskaMasa(const QString& dosya)
    {
        int dur[2], sonuc[2];
        if (pipe(dur) != 0 || pipe(sonuc) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(dur[1]);
            close(sonuc[0]);
            calis(dosya, dur[0], sonuc[1]);
            _exit(0);
        }
        close(dur[0]);
        close(sonuc[1]);
        dur_ = dur[1];
        sonuc_ = sonuc[0];
    }
    ~BaskaMasa()
    {
        if (pid_ > 0)
            ozet();
    }
    BaskaMasa(const BaskaMasa&) = delete;
    BaskaMasa& operator=(const BaskaMasa&) = delete;

    // Stops the saves and answers their line.
    QString ozet()
    {
        if (pid_ <= 0)
            return QStringLiteral("another desk: not started");
        close(dur_);
        char tampon[256] = {};
        const ssize_t n = read(sonuc_, tampon, sizeof tampon - 1);
        close(sonuc_);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
        return n > 0 ? QString::fromUtf8(tampon, int(n)) : QStringLiteral("another desk: no answer");
    }

private:
    static void calis(const QString& dosya, int dur, int sonuc)
    {
        int argc = 1;
        char arg0[] = "masa";
        char* argv[] = {arg0, nullptr};
        QCoreApplication app(argc, argv);
        int kayit = 0, hata = 0;
        double enUzun = 0;
        {
            auto c = Connection::openSqlite(dosya, false);
            c->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS BENCH_MASA (NO INT, ZAMAN VARCHAR(30))"));
            pollfd p{dur, POLLIN, 0};
            while (poll(&p, 1, 100) == 0) {
                QElapsedTimer t;
                t.start();
                try {
                    Transaction tr(*c, true);
                    c->exec(QStringLiteral("INSERT INTO BENCH_MASA (NO, ZAMAN) VALUES (:N, CURRENT_TIMESTAMP)"),
                            {{QStringLiteral("N"), kayit}});
                    tr.commit();
                    ++kayit;
                } catch (const DbError&) {
                    ++hata;
                }
                enUzun = std::max(enUzun, t.nsecsElapsed() / 1e6);
            }
        }
        char satir[256];
        const int n = std::snprintf(satir, sizeof satir, "another desk: %d saves, longest %.0f ms, %d failed", kayit,
                                    enUzun, hata);
        if (write(sonuc, satir, std::size_t(n)) < 0)
            std::perror("masa");
    }

    pid_t pid_ = -1;
    int dur_ = -1;
    int sonuc_ = -1;
};

} // namespace kf::bench
