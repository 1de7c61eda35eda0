#pragma once
// Another workstation on the same office file while a benchmark's work runs:
// a process of its own that saves one small row every 100 ms through the
// program's own write path (its turn in the write queue, a write
// transaction, the commit), and at the end says how many saves it made, the
// longest, and how many failed ("database is locked" after the connection's
// wait), with when the longest began (seconds from its start), where its
// time went (the wait for the lock, the commit, the syncs in it and whether
// it copied the log into the file) and how many waited over 500 ms and over
// 200 ms. Like the program's window it has its second connection (the lists'
// counts), which takes the log's copies into the file off its saves. Started
// before the work, asked for its line after it.
//
//     bench::BaskaMasa masa(dosya);
//     ... the work ...
//     std::printf("%s\n", qPrintable(masa.ozet()));
#include "bench_kayit_izi.h"
#include "platform/Connection.h"
#include "platform/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>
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
        char tampon[500] = {};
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
        senkronSayaciKur();
        int kayit = 0, hata = 0, uzun = 0, cokUzun = 0;
        // Each save's start (s) and length (ms), for the longest near the end.
        std::vector<std::pair<double, double>> sureler;
        double enUzun = 0, enUzunBasi = 0;
        QString enUzununIci;
        QElapsedTimer basla;
        basla.start();
        {
            auto c = Connection::openSqlite(dosya, false);
            c->background();
            c->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS BENCH_MASA (NO INT, ZAMAN VARCHAR(30))"));
            // BENCH_MASA_KB: the size of each save in the log, as a document
            // with its lines and their indexes makes it (default: one small row).
            const int kb = qEnvironmentVariableIntValue("BENCH_MASA_KB");
            if (kb > 0)
                c->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS BENCH_MASA_BELGE (NO INT, ICERIK TEXT)"));
            const QString icerik(kb * 1024, u'x');
            pollfd p{dur, POLLIN, 0};
            while (poll(&p, 1, 100) == 0) {
                QElapsedTimer t;
                t.start();
                const double bas = basla.elapsed() / 1000.0;
                const int senkron0 = senkron::sayi, dosya0 = senkron::dosyaSayisi;
                const qint64 ns0 = senkron::ns;
                double kilit = 0, commit = 0;
                try {
                    Transaction tr(*c, true);
                    kilit = t.nsecsElapsed() / 1e6;
                    c->exec(QStringLiteral("INSERT INTO BENCH_MASA (NO, ZAMAN) VALUES (:N, CURRENT_TIMESTAMP)"),
                            {{QStringLiteral("N"), kayit}});
                    if (kb > 0)
                        c->exec(QStringLiteral("INSERT INTO BENCH_MASA_BELGE (NO, ICERIK) VALUES (:N, :I)"),
                                {{QStringLiteral("N"), kayit}, {QStringLiteral("I"), icerik}});
                    const qint64 once = t.nsecsElapsed();
                    tr.commit();
                    commit = (t.nsecsElapsed() - once) / 1e6;
                    ++kayit;
                } catch (const DbError&) {
                    ++hata;
                }
                const double ms = t.nsecsElapsed() / 1e6;
                sureler.emplace_back(bas, ms);
                uzun += ms > 200 ? 1 : 0;
                cokUzun += ms > 500 ? 1 : 0;
                if (ms > enUzun) {
                    enUzun = ms;
                    enUzunBasi = bas;
                    enUzununIci = QStringLiteral("lock %1 ms, commit %2 ms, %3 syncs in %4 ms, %5 of the file")
                                      .arg(kilit, 0, 'f', 0)
                                      .arg(commit, 0, 'f', 0)
                                      .arg(senkron::sayi - senkron0)
                                      .arg((senkron::ns - ns0) / 1e6, 0, 'f', 0)
                                      .arg(senkron::dosyaSayisi - dosya0);
                }
            }
        }
        // The work's end (a report's moment let go) falls in its last seconds.
        const double son = basla.elapsed() / 1000.0;
        double sondaEnUzun = 0;
        for (const auto& [bas, ms] : sureler)
            if (bas >= son - 8)
                sondaEnUzun = std::max(sondaEnUzun, ms);
        char satir[400];
        const int n = std::snprintf(satir, sizeof satir,
                                    "another desk: %d saves, longest %.0f ms (begun at %.1f s: %s), %d over 500 ms, "
                                    "%d over 200 ms, %d failed; longest in its last 8 s %.0f ms",
                                    kayit, enUzun, enUzunBasi, qPrintable(enUzununIci), cokUzun, uzun, hata, sondaEnUzun);
        if (write(sonuc, satir, std::size_t(n)) < 0)
            std::perror("masa");
    }

    pid_t pid_ = -1;
    int dur_ = -1;
    int sonuc_ = -1;
};

} // namespace kf::bench
