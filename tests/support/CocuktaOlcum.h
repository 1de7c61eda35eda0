#pragma once
// Runs a piece of work in a child process and says what it cost: the rise of
// the child's peak resident memory over what it held when it began, and the
// time it took, on the clock and on the processor (the second is what a
// loaded machine does not stretch). A process's peak holds everything it ever did, so only a
// process that does nothing else measures one piece of work; the child
// begins as a copy of its parent and ends with the work. Header-only, for
// tests and benchmarks alike.
//
//     const CocukOlcumu o = cocuktaOlc([&] { return QByteArray(okuVeAnlat(dosya)); });
//     EXPECT_LT(o.tepeArtisi, 100 << 20);   // o.cikti is what the work answered
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include "IslemciSuresi.h"

#include <cstdio>
#include <utility>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kf::test {

struct CocukOlcumu {
    bool bitti = false;    // the child ran the work to its end
    qint64 tepeArtisi = 0; // bytes
    qint64 tepe = 0;       // the child's whole peak, from its setup on (bytes)
    double saniye = 0;
    double islemciSaniyesi = 0; // the processor time of the work alone
    QByteArray cikti; // what the work answered
};

// A field of /proc/self/status ("VmRSS", "VmHWM") in bytes; -1 where there is none.
inline qint64 durumBellegi(const char* alan)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(alan) + QStringLiteral(":\\s+(\\d+) kB"))
                                          .match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() * 1024 : -1;
}

// `hazirlik` runs in the child before the work, outside what is measured.
template <typename F, typename H>
CocukOlcumu cocuktaOlc(F&& is, H&& hazirlik)
{
    CocukOlcumu o;
    int boru[2];
    if (pipe(boru) != 0)
        return o;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(boru[0]);
        hazirlik();
        // The child holds its parent's pages, the free ones of its heap among
        // them, which the work would take again unseen: they go back to the
        // system first, and the peak starts afresh at what is left.
        malloc_trim(0);
        if (QFile f(QStringLiteral("/proc/self/clear_refs")); f.open(QIODevice::WriteOnly))
            f.write("5");
        const qint64 once = durumBellegi("VmRSS");
        const double islemciOnce = islemciSaniyesi();
        QElapsedTimer t;
        t.start();
        const QByteArray cikti = is();
        const double saniye = double(t.nsecsElapsed()) / 1e9;
        const double islemciSuresi = islemciSaniyesi() - islemciOnce;
        const qint64 tepe = durumBellegi("VmHWM");
        const QByteArray rapor = QByteArray::number(tepe - once) + ' ' + QByteArray::number(saniye, 'f', 6) + ' '
            + QByteArray::number(tepe) + ' ' + QByteArray::number(islemciSuresi, 'f', 6) + '\n' + cikti;
        for (qsizetype yazilan = 0; yazilan < rapor.size();) {
            const ssize_t n = ::write(boru[1], rapor.constData() + yazilan, std::size_t(rapor.size() - yazilan));
            if (n <= 0)
                break;
            yazilan += n;
        }
        ::_exit(0);
    }
    ::close(boru[1]);
    if (pid < 0) {
        ::close(boru[0]);
        return o;
    }
    QByteArray rapor;
    char parca[4096];
    for (ssize_t n; (n = ::read(boru[0], parca, sizeof parca)) > 0;)
        rapor.append(parca, n);
    ::close(boru[0]);
    int durum = 0;
    waitpid(pid, &durum, 0);
    const qsizetype satirSonu = rapor.indexOf('\n');
    if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0 || satirSonu < 0)
        return o;
    const QList<QByteArray> olcum = rapor.left(satirSonu).split(' ');
    o.bitti = olcum.size() == 4;
    o.tepeArtisi = olcum.value(0).toLongLong();
    o.saniye = olcum.value(1).toDouble();
    o.tepe = olcum.value(2).toLongLong();
    o.islemciSaniyesi = olcum.value(3).toDouble();
    o.cikti = rapor.mid(satirSonu + 1);
    return o;
}

template <typename F>
CocukOlcumu cocuktaOlc(F&& is)
{
    return cocuktaOlc(std::forward<F>(is), [] {});
}

} // namespace kf::test
