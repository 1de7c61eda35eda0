// Generates the office of the large benchmarks (bench_ofis_veri.h) with N
// invoices (default 100 000) into a folder, as ofis-N.db with a READY-N
// marker once complete, for the benchmarks that take the folder:
//   bench_ofis_uret [N] [folder]     (folder default: bench-data)
// A complete office already there is left as it is.
#include "bench_ofis_veri.h"

#include <QCoreApplication>
#include <cstdio>

using namespace kf;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    bench::Ofis o;
    o.fatura = argc > 1 ? atoll(argv[1]) : 100000;
    const QString klasor = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("bench-data");
    const QString dosya = bench::ofisiSakla(klasor, o);
    auto c = Connection::openSqlite(dosya, false);
    for (const char* t : {"FTFATURA", "FTDEKONT", "FTTAHSILMAKBUZU", "DOSYALAR", "ADRES"})
        std::printf("%-16s %lld rows\n", t, c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toLongLong());
    const QString firma1 = QStringLiteral("SELECT (SELECT COUNT(*) FROM FTFATURA WHERE FTADRESID = 1) + "
                                          "(SELECT COUNT(*) FROM FTDEKONT WHERE FTDFIRMA = 1) + "
                                          "(SELECT COUNT(*) FROM FTTAHSILMAKBUZU WHERE FTTMFIRMA = 1)");
    std::printf("documents of firm 1: %lld\n", c->scalar(firma1).toLongLong());
    std::printf("%s\n", qPrintable(dosya));
    return 0;
}
