// Start-up cost of the schema work on an up-to-date embedded database: the
// table creation check and the whole upgrade list, with a realistic number of
// documents in the tables that the null-repair updates scan.
//
//   bench_upgrade_warm [invoices=50000] [runs=20]

#include "bench_bos_ofis.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/TablolariOlustur.h"
#include "platform/Connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kf;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int invoices = argc > 1 ? std::atoi(argv[1]) : 50000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20;

    QTemporaryDir dir;
    auto db = bench::bosOfis(dir);
    {
        Transaction tr(*db, true);
        for (int i = 1; i <= invoices; ++i) {
            db->exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTADRESID, FTIPTAL) "
                                    "VALUES ('A', :N, :F, 0)"),
                     {{QStringLiteral("N"), i}, {QStringLiteral("F"), i % 500}});
            if (i % 2 == 0)
                db->exec(QStringLiteral("INSERT INTO FTDEKONT (FTDSIRANO, FTDFIRMA, FTDIPTAL, FTDKAPALI) "
                                        "VALUES (:N, :F, 0, 0)"),
                         {{QStringLiteral("N"), i}, {QStringLiteral("F"), i % 500}});
        }
        tr.commit();
    }

    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        schema::TablolariOlustur(*db);
        schema::upgradeSchema(*db);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("warm start schema work, %d invoices, %d runs: median %.1f ms, min %.1f ms, max %.1f ms\n",
                invoices, runs, ms[ms.size() / 2], ms.front(), ms.back());
    return 0;
}
