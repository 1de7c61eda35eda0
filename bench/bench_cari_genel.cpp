// The balance list of all firms over the office's year (bench_ofis_veri.h:
// 5 000 firms, full rows): the first click to an open AQCariGenel (goal
// < 10 s), the longest gap between two progress steps (goal 200 ms: the
// window is repainted at each step) and the statements sent, which do not
// grow with the firms but for one INSERT per 10 rows. Its limit, in the
// same run: sqlite3 stepping the bare grouped sums of the six sources.
//   bench_cari_genel [invoices] [folder]
#include "bench_ofis_veri.h"

#include "core/DM1.h"
#include "core/helpers/TarihSql.h"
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
    const auto [o, klasor] = bench::ofisKomutu(argc, argv, 1000000);
    QApplication app(argc, argv);

    QTemporaryDir dir;
    TDM1 dm(bench::ofisiHazirla(dir, o, klasor));
    dm.Kullanici.KullaniciId = 1;
    Connection& c = *dm.ADOConnection1;
    const RaporIstegi istek{.ilk = bench::ofisBasi(o), .son = bench::ofisSonu(o)};

    // The limit: each source's amounts summed per firm, nothing else.
    double hamMs = 0;
    for (int tur = 0; tur < 2; ++tur) { // the first run warms the file's pages
        hamMs = 0;
        for (const CariKaynak& k : CariKaynaklar())
            hamMs += bench::sqliteAdimMs(c, QStringLiteral("SELECT %1, SUM(%2) FROM %3 GROUP BY %1")
                                                .arg(QLatin1String(k.firma), QLatin1String(k.tutar), QLatin1String(k.tablo)),
                                         {});
    }
    std::printf("limit: sqlite3 stepping the bare grouped sums of the six sources: %.1f ms\n", hamMs);

    int komutlar = 0;
    sqlite3_trace_v2(c.sqliteHandle(), SQLITE_TRACE_STMT,
                     [](unsigned, void* sayac, void*, void*) {
                         ++*static_cast<int*>(sayac);
                         return 0;
                     },
                     &komutlar);
    for (int tur = 0; tur < 2; ++tur) {
        komutlar = 0;
        QElapsedTimer hepsi, adim;
        hepsi.start();
        adim.start();
        qint64 enUzun = 0;
        QList<CariGenelSatiri> l;
        {
            // As the screen does: a repaint every 100 ms inside a query, and one per source.
            const StatementPulse nabiz(c, 100, [&] { enUzun = qMax(enUzun, adim.restart()); });
            l = CariGenelHesapla(c, istek, [&](int, int) { enUzun = qMax(enUzun, adim.restart()); });
        }
        const qint64 hesapMs = hepsi.elapsed();
        CariGenelYaz(c, dm.Kullanici.KullaniciId, l);
        const qint64 yazMs = hepsi.elapsed() - hesapMs;
        dm.AQCariGenel->close();
        dm.AQCariGenel->setParam(QStringLiteral("FTCGUSERID"), dm.Kullanici.KullaniciId);
        dm.AQCariGenel->open();
        const double toplam = hepsi.nsecsElapsed() / 1e6;
        std::printf("run %d: %d firms summed in %lld ms (longest step %lld ms), written in %lld ms, AQCariGenel "
                    "opened (%d rows); click to open dataset %.0f ms (goal < 10000), %.2fx the limit; %d SQL statements\n",
                    tur + 1, int(l.size()), hesapMs, enUzun, yazMs, dm.AQCariGenel->recordCount(), toplam,
                    toplam / hamMs, komutlar);
    }
    return 0;
}
