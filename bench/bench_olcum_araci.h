#pragma once
// Measuring one piece of work of a benchmark in a process of its own, so that
// its peak memory is its own: the time, the peak resident memory (VmHWM) and
// the longest stretch in which the window's event loop did not turn (a 5 ms
// timer that notes the gaps between its ticks while the work runs).
#include "TepeBellek.h"
#include "core/schema/SchemaUpgrade.h"
#include "platform/Connection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace kf::bench {

struct Olcum {
    double saniye = 0;
    double tepeMb = 0;
    double enUzunDurmaMs = 0;
};

// Notes the longest gap between two turns of the event loop while it lives.
class DurmaOlcer {
public:
    DurmaOlcer()
    {
        saat_.start();
        bastan_.start();
        QObject::connect(&zaman_, &QTimer::timeout, [this] {
            const double ms = saat_.nsecsElapsed() / 1e6;
            enUzun_ = std::max(enUzun_, ms);
            if (ms > 150)
                uzunlar_ << QStringLiteral("%1@%2").arg(ms, 0, 'f', 0).arg(bastan_.elapsed());
            saat_.restart();
        });
        zaman_.start(5);
    }
    double enUzunMs() const { return std::max(enUzun_, saat_.nsecsElapsed() / 1e6); }
    // The stalls over 150 ms, each "ms@ms from the start"; "none".
    QString uzunlar() const { return uzunlar_.isEmpty() ? QStringLiteral("none") : uzunlar_.join(u' '); }

private:
    QTimer zaman_;
    QElapsedTimer saat_;
    QElapsedTimer bastan_;
    double enUzun_ = 0;
    QStringList uzunlar_;
};

// Runs `is` in a child process inside a running event loop and prints one
// line: the name, what `is` answers, the time, the peak memory and the longest stall.
inline void ayriSurecteOlc(const char* ad, const std::function<QString()>& is)
{
    std::fflush(stdout);
    const pid_t p = fork();
    if (p == 0) {
        int argc = 1;
        char arg0[] = "bench";
        char* argv[] = {arg0, nullptr};
        QApplication app(argc, argv);
        QString sonuc;
        Olcum o;
        QTimer::singleShot(0, [&] {
            DurmaOlcer durma;
            QElapsedTimer t;
            t.start();
            sonuc = is();
            o.saniye = t.nsecsElapsed() / 1e9;
            o.enUzunDurmaMs = durma.enUzunMs();
            app.quit();
        });
        app.exec();
        o.tepeMb = test::tepeBellek() / 1048576.0;
        std::printf("%-26s %8.2f s  peak %7.1f MB  longest stall %7.0f ms  %s\n", ad, o.saniye, o.tepeMb,
                    o.enUzunDurmaMs, qPrintable(sonuc));
        std::fflush(stdout);
        // As the program ends: the application's end waits for the work
        // handed to the pool (a report's files freed a step at a time); the
        // other workstations save on meanwhile.
        QThreadPool::globalInstance()->waitForDone();
        _exit(0);
    }
    int durum = 0;
    waitpid(p, &durum, 0);
    if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0)
        std::printf("%-26s FAILED (status %d)\n", ad, durum);
}

// The copied office brought up to date, as the program does at every start
// (an office made by an older generator lacks this version's indexes), timed
// in a process of its own.
inline void ofisiGuncelle(const QString& dosya)
{
    ayriSurecteOlc("upgrade", [&] {
        schema::upgradeSchema(*Connection::openSqlite(dosya));
        return QString();
    });
}

} // namespace kf::bench
