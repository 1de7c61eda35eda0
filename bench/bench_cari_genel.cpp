// The balance list of all firms: 5 000 firms over 1 000 000 documents of the
// six sources, TRY with old lira. Times the first click to an open
// AQCariGenel (goal < 10 s), the longest gap between two progress steps (goal
// 200 ms: the window is repainted at each step) and counts the statements
// sent, which do not grow with the firms but for one INSERT per 100 rows.
//   bench_cari_genel [documents] [firms]
#include "bench_cari_veri.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/StatementPulse.h"
#include "reports/balance/rules/CariGenelListesi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>

using namespace kf;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    bench::CariVeri v;
    v.belgeSayisi = argc > 1 ? atoi(argv[1]) : 1000000;
    v.firmaSayisi = argc > 2 ? atoi(argv[2]) : 5000;

    QTemporaryDir dir;
    auto baglanti = bench::cariOfisi(dir, v);
    TDM1 dm(std::move(baglanti));
    dm.KullaniciId = 1;
    int komutlar = 0;
    sqlite3_trace_v2(dm.ADOConnection1->sqliteHandle(), SQLITE_TRACE_STMT,
                     [](unsigned, void* sayac, void*, void*) {
                         ++*static_cast<int*>(sayac);
                         return 0;
                     },
                     &komutlar);
    const CariGenelIstegi istek{{0, v.donemBasi, v.donemBasi.addDays(364), 1, false}, false, false};
    for (int tur = 0; tur < 2; ++tur) {
        komutlar = 0;
        QElapsedTimer hepsi, adim;
        hepsi.start();
        adim.start();
        qint64 enUzun = 0;
        QList<CariGenelSatiri> l;
        {
            // As the screen does: a repaint every 100 ms inside a query, and one per source.
            const StatementPulse nabiz(*dm.ADOConnection1, 100, [&] { enUzun = qMax(enUzun, adim.restart()); });
            l = CariGenelHesapla(*dm.ADOConnection1, istek, [&](int, int) { enUzun = qMax(enUzun, adim.restart()); });
        }
        const qint64 hesapMs = hepsi.elapsed();
        CariGenelYaz(*dm.ADOConnection1, dm.KullaniciId, l);
        const qint64 yazMs = hepsi.elapsed() - hesapMs;
        dm.AQCariGenel->close();
        dm.AQCariGenel->setParam(QStringLiteral("FTCGUSERID"), dm.KullaniciId);
        dm.AQCariGenel->open();
        std::printf("run %d: %d firms summed in %lld ms (longest step %lld ms), written in %lld ms, AQCariGenel "
                    "opened (%d rows); click to open dataset %lld ms (goal < 10000); %d SQL statements\n",
                    tur + 1, int(l.size()), hesapMs, enUzun, yazMs, dm.AQCariGenel->recordCount(), hepsi.elapsed(),
                    komutlar);
    }
    return 0;
}
