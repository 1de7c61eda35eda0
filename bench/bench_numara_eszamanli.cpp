// Two workstations saving e-Fatura invoices with their numbers into one
// embedded database file at the same moment, each its own process, while a
// reader keeps looking invoices up by series and number:
//   bench_numara_eszamanli [per workstation, default 200] [invoices already stored, default 10 000]
// Every save goes through the program's own path (the number taken, the row
// written, the counter moved on in one write transaction). Afterwards: how
// many numbers were taken, how many distinct, how many lost (gaps) or twice;
// the longest and the median save; the longest look-up of the reader while
// the two were saving (a look-up by index takes a fraction of a millisecond:
// what is more is waiting for a writer).
//
// The run is made twice on fresh files: first with the file put back to the
// rollback journal the embedded database had before (for comparison), then as
// the program opens it. The last line holds the second run's figures.
//
// The same program is the two workstations: `--kaydeden FILE N MODE` opens
// the file, says "hazir", and saves N invoices once its input gives it a line,
// so that both begin together. The reader is a thread of the first process.
#include "bench_bos_ofis.h"
#include "bench_ana_pencere.h"

#include "invoicing/save/FaturaHavuzlari.h"
#include "platform/Connection.h"
#include "platform/Transaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace kf;

namespace {

constexpr int kYil = 2024;
const QString kProgramin = QStringLiteral("program");

double enBuyuk(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// The program's connection; for the comparison the file is put back to the
// given journal mode (possible while the other connections are idle: the
// workstations open one after another).
std::unique_ptr<Connection> ac(const QString& dosya, const QString& kip)
{
    auto c = Connection::openSqlite(dosya, false);
    if (kip != kProgramin)
        c->exec(QStringLiteral("PRAGMA journal_mode = %1").arg(kip));
    return c;
}

// Prints "max median" of its saves, in ms.
int kaydeden(const QString& dosya, int adet, const QString& kip)
{
    auto c = ac(dosya, kip);
    std::printf("hazir\n");
    std::string satir;
    std::getline(std::cin, satir);
    std::vector<double> sureler;
    for (int i = 0; i < adet; ++i) {
        QElapsedTimer t;
        t.start();
        kEFaturaHavuzu.takeAndSave(*c, kYil, [&](const QString& seri, int no) {
            c->exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, EFATURATYPE, "
                                   "FTIPTAL, FTKAPALI) VALUES (:S, :N, :T, 1, 0, 0)"),
                    {{QStringLiteral("S"), seri},
                     {QStringLiteral("N"), no},
                     {QStringLiteral("T"), QDateTime(QDate(kYil, 6, 1), QTime(12, 0))}});
        });
        sureler.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("%.2f %.2f\n", enBuyuk(sureler), bench::medyan(sureler));
    return 0;
}

// Looks invoices up by series and number, one after another, on a connection
// of its own, until told to stop: the times of the look-ups, in ms.
std::vector<double> okuyan(const QString& dosya, const QString& kip, std::atomic<bool>& hazir,
                           const std::atomic<bool>& bitti)
{
    auto c = ac(dosya, kip);
    hazir = true;
    std::vector<double> sureler;
    int no = 1;
    while (!bitti.load()) {
        QElapsedTimer t;
        t.start();
        {
            QSqlQuery q = c->query(QStringLiteral("SELECT FTFATURATARIHI FROM FTFATURA WITH(NOLOCK) "
                                                  "WHERE FTFATURASERI = :S AND FTFATURANO = :N"),
                                   {{QStringLiteral("S"), QStringLiteral("EFA")}, {QStringLiteral("N"), no}});
            while (q.next()) {
            }
        }
        sureler.push_back(t.nsecsElapsed() / 1e6);
        no = no % 400 + 1;
    }
    return sureler;
}

struct Sonuc {
    bool tamam = false;
    int alinan = 0, farkli = 0, kayip = 0;
    double enUzunKayit = 0, ortaKayit = 0, enUzunOkuma = 0;
};

Sonuc calistir(int adet, int mevcut, const QString& kip)
{
    Sonuc s;
    QTemporaryDir dir;
    const QString dosya = dir.filePath(QStringLiteral("bench.db"));
    {
        auto c = bench::bosOfis(dir);
        if (c->scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt() == 0)
            c->exec(QStringLiteral("INSERT INTO FTSABIT (FTFATURASERINO, FTFATURABASLANGICNO, FTFATURANOTIPI) "
                                   "VALUES ('A', 1, 0)"));
        c->exec(QStringLiteral("UPDATE FTSABIT SET EFATURAHARFGRUBU = 'EFA'"));
        // Invoices of another series, so that the table is not empty.
        Transaction t(*c, true);
        for (int i = 0; i < mevcut; ++i)
            c->exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, EFATURATYPE, "
                                   "FTIPTAL, FTKAPALI) VALUES ('ESK', :N, :T, 1, 0, 0)"),
                    {{QStringLiteral("N"), i + 1},
                     {QStringLiteral("T"), QDateTime(QDate(kYil, 1, 1).addDays(i % 366), QTime(9, 0))}});
        t.commit();
    }

    std::vector<std::unique_ptr<QProcess>> kaydedenler;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--kaydeden"), dosya, QString::number(adet), kip});
        if (!p->waitForReadyRead(60000) || !p->readLine().startsWith("hazir"))
            return s;
        kaydedenler.push_back(std::move(p));
    }
    auto baglanti = ac(dosya, kip);
    std::printf("journal mode: %s, synchronous: %s\n",
                qPrintable(baglanti->scalar(QStringLiteral("PRAGMA journal_mode")).toString()),
                qPrintable(baglanti->scalar(QStringLiteral("PRAGMA synchronous")).toString()));

    std::atomic<bool> hazir{false}, bitti{false};
    std::vector<double> okumalar;
    std::thread okuma([&] { okumalar = okuyan(dosya, kip, hazir, bitti); });
    while (!hazir.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QElapsedTimer sure;
    sure.start();
    for (auto& p : kaydedenler) {
        p->write("\n");
        p->waitForBytesWritten();
    }
    std::vector<double> enUzunlar, medyanlar;
    bool hata = false;
    for (auto& p : kaydedenler) {
        if (!p->waitForFinished(600000) || p->exitCode() != 0) {
            hata = true;
            continue;
        }
        const QStringList v = QString::fromLatin1(p->readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
        if (v.size() < 2) {
            hata = true;
            continue;
        }
        enUzunlar.push_back(v[0].toDouble());
        medyanlar.push_back(v[1].toDouble());
    }
    const double toplamMs = sure.nsecsElapsed() / 1e6;
    bitti = true;
    okuma.join();

    QList<int> numaralar;
    {
        QSqlQuery q = baglanti->query(
            QStringLiteral("SELECT FTFATURANO FROM FTFATURA WHERE FTFATURASERI = 'EFA' ORDER BY FTFATURANO"));
        while (q.next())
            numaralar << q.value(0).toInt();
    }
    s.alinan = int(numaralar.size());
    s.farkli = int(QSet<int>(numaralar.begin(), numaralar.end()).size());
    s.kayip = (numaralar.isEmpty() ? 0 : numaralar.last()) - s.farkli; // below the highest, nobody's
    s.enUzunKayit = enBuyuk(enUzunlar);
    s.ortaKayit = medyanlar.empty() ? 0 : (medyanlar.front() + medyanlar.back()) / 2;
    s.enUzunOkuma = enBuyuk(okumalar);
    std::printf("2 workstations x %d e-Fatura (%d invoices stored before): %.0f ms in all\n", adet, mevcut, toplamMs);
    std::printf("numbers taken %d, distinct %d, lost %d, twice %d, counter now %s\n", s.alinan, s.farkli, s.kayip,
                s.alinan - s.farkli,
                qPrintable(baglanti->scalar(QStringLiteral("SELECT EFATURASIRANO FROM FTEFATURASIRA WHERE EFATURASIRAYIL = %1")
                                            .arg(kYil))
                               .toString()));
    std::printf("save: longest %.2f ms (goal <= 1000), median %.2f ms\n", s.enUzunKayit, s.ortaKayit);
    std::printf("reader's look-up while they saved: longest %.2f ms, median %.3f ms, %zu look-ups\n", s.enUzunOkuma,
                bench::medyan(okumalar), okumalar.size());
    s.tamam = !hata && s.alinan == 2 * adet && s.farkli == s.alinan && s.kayip == 0 && s.enUzunKayit <= 1000;
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const QStringList args = app.arguments();
    if (args.size() >= 5 && args[1] == u"--kaydeden")
        return kaydeden(args[2], args[3].toInt(), args[4]);
    const int adet = args.size() > 1 ? args[1].toInt() : 200;
    const int mevcut = args.size() > 2 ? args[2].toInt() : 10000;

    std::printf("-- the file in the rollback journal, for comparison\n");
    const Sonuc once = calistir(adet, mevcut, QStringLiteral("DELETE"));
    std::printf("-- the file as the program opens it\n");
    const Sonuc s = calistir(adet, mevcut, kProgramin);
    if (once.ortaKayit > 0 && s.ortaKayit > 0)
        std::printf("ratio to the rollback journal: median save %.2f, longest save %.2f, longest look-up %.2f\n",
                    s.ortaKayit / once.ortaKayit, s.enUzunKayit / once.enUzunKayit,
                    once.enUzunOkuma > 0 ? s.enUzunOkuma / once.enUzunOkuma : 0.0);
    std::printf("numbers=%d distinct=%d lost=%d longest-save-ms=%.1f median-save-ms=%.2f longest-read-ms=%.1f %s\n",
                s.alinan, s.farkli, s.kayip, s.enUzunKayit, s.ortaKayit, s.enUzunOkuma, s.tamam ? "OK" : "FAILED");
    return s.tamam ? 0 : 1;
}
