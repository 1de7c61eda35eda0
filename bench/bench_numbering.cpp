// Time per document number taken the way a save takes it (number, insert,
// advance in one write transaction), on an embedded database file, first as the
// program runs it (every commit synced to disk), then with syncing off, which
// leaves the cost of the statements and the locks.
//   bench_numbering [count]
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "invoicing/save/FaturaHavuzlari.h"
#include "core/numbering/YerelFaturaNoDosyasi.h"
#include "core/schema/TablolariOlustur.h"
#include "platform/Connection.h"

using namespace kf;

namespace {

bool gSenkronKapali = false;

std::unique_ptr<Connection> ac(const QString& dosya)
{
    auto c = Connection::openSqlite(dosya);
    if (gSenkronKapali)
        c->exec(QStringLiteral("PRAGMA synchronous = OFF"));
    if (!c->dialect().tableExists(*c, QStringLiteral("FTSABIT"))) {
        schema::TablolariOlustur(*c);
        c->exec(QStringLiteral("INSERT INTO FTSABIT (FTFATURASERINO, FTFATURABASLANGICNO, FTFATURANOTIPI, "
                               "EFATURAHARFGRUBU) VALUES ('A', 1, 0, 'ABC')"));
    }
    return c;
}

void al(Connection& c, int tur)
{
    FaturaHavuzu(tur)->takeAndSave(c, 2024, [&](const QString& seri, int no) {
        c.exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, EFATURATYPE) "
                              "VALUES (:S, :N, :T, :K)"),
               {{QStringLiteral("S"), seri}, {QStringLiteral("N"), no},
                {QStringLiteral("T"), c.dialect().bindDateTime(QDateTime(QDate(2024, 5, 2), QTime(10, 0)))},
                {QStringLiteral("K"), tur}});
    });
}

double tekIstasyon(const QString& dosya, int tur, int adet, bool yerel)
{
    auto c = ac(dosya);
    c->exec(QStringLiteral("UPDATE FTSABIT SET FTFATURANOTIPI = %1").arg(yerel ? 1 : 0));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < adet; ++i)
        al(*c, tur);
    return double(t.nsecsElapsed()) / 1000.0 / adet;
}

double ikiIstasyon(const QString& dosya, int adet)
{
    ac(dosya);
    auto is = [&] {
        auto c = ac(dosya);
        for (int i = 0; i < adet; ++i) {
            al(*c, 0);
            al(*c, 1);
        }
    };
    QElapsedTimer t;
    t.start();
    std::unique_ptr<QThread> a(QThread::create(is)), b(QThread::create(is));
    a->start();
    b->start();
    a->wait();
    b->wait();
    return double(t.nsecsElapsed()) / 1000.0 / (4 * adet);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    const int adet = argc > 1 ? std::atoi(argv[1]) : 1000;

    for (bool kapali : {false, true}) {
        gSenkronKapali = kapali;
        const QString on = kapali ? QStringLiteral("nosync-") : QString();
        std::printf("%s, %d numbers per case\n", kapali ? "commits not synced" : "commits synced to disk", adet);
        std::printf("  paper, shared pool, one workstation:  %8.1f us/number\n",
                    tekIstasyon(dir.filePath(on + QStringLiteral("a.db")), 0, adet, false));
        std::printf("  e-Fatura, one workstation:            %8.1f us/number\n",
                    tekIstasyon(dir.filePath(on + QStringLiteral("b.db")), 1, adet, false));
        std::printf("  paper, local pool file:               %8.1f us/number\n",
                    tekIstasyon(dir.filePath(on + QStringLiteral("c.db")), 0, adet / 4, true));
        if (kapali) // synced, two writers in a tight loop starve each other in SQLite's busy wait
            std::printf("  two workstations, paper + e-Fatura:   %8.1f us/number (wall clock)\n",
                        ikiIstasyon(dir.filePath(on + QStringLiteral("d.db")), adet / 2));
    }
    return 0;
}
