// The balance list of all firms over the office's year (bench_ofis_veri.h:
// 5 000 firms, full rows), run as the report screen runs it: the first click
// to an open AQCariGenel (goal < 10 s), the longest gap between two progress
// steps (the window answers within a step: a source's sums take seconds),
// the longest stall of the window's event loop meanwhile (goal 200 ms) and
// the statements the window's connection sent, which do not grow with the
// firms. Its limit, in the same run: sqlite3 stepping the bare
// grouped sums of the six sources.
//   bench_cari_genel [invoices] [folder]
#include "bench_ofis_veri.h"

#include "core/DM1.h"
#include "core/helpers/TarihSql.h"
#include "platform/Dataset.h"
#include "reports/balance/CariGenelRaporu.h"
#include "reports/balance/TQrpCariGenel.h"
#include "reports/balance/rules/CariGenelListesi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <sqlite3.h>

using namespace kf;

int main(int argc, char** argv)
{
    const auto [o, klasor] = bench::ofisKomutu(argc, argv, 1000000);
    QApplication app(argc, argv);

    QTemporaryDir dir;
    TDM1 dm(bench::ofisiHazirla(dir, o, klasor));
    dm.KullaniciId = 1;
    Connection& c = *dm.ADOConnection1;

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
    dm.RaporFirmaKodu = 0;
    dm.RaporBasTarihi = bench::ofisBasi(o);
    dm.RaporBitTarihi = bench::ofisSonu(o);
    dm.RaporDovizCinsi = 1;
    TQrpCariGenel dokum(dm);
    for (int tur = 0; tur < 2; ++tur) {
        komutlar = 0;
        QElapsedTimer hepsi, adim, aralik;
        hepsi.start();
        adim.start();
        aralik.start();
        qint64 enUzunAdim = 0, enUzunDurma = 0, satir = 0;
        // The window's turns: how long the event loop went without one.
        QTimer nabiz;
        QObject::connect(&nabiz, &QTimer::timeout, [&] { enUzunDurma = qMax(enUzunDurma, aralik.restart()); });
        nabiz.start(5);
        CariGenelCalistirma calistirma;
        // As the screen does: a repaint every 100 ms inside a query, and one per step.
        calistirma.nabiz = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        calistirma.sureAdim = [&](int) {
            enUzunAdim = qMax(enUzunAdim, adim.restart());
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        calistirma.dokum = [&]() -> TQrpCariGenel& { return dokum; };
        calistirma.onizle = [&](TQrpCariGenel&, QWidget*) { satir = dm.AQCariGenel->recordCount(); };
        CariGenelListesiAl(dm, calistirma);
        nabiz.stop();
        const double toplam = hepsi.nsecsElapsed() / 1e6;
        std::printf("run %d: %lld firms listed; click to the open list %.0f ms (goal < 10000), %.2fx the limit; longest "
                    "gap between progress steps %lld ms, longest stall of the window %lld ms (goal <= 200); %d SQL "
                    "statements on the window's connection\n",
                    tur + 1, satir, toplam, toplam / hamMs, enUzunAdim, enUzunDurma, komutlar);
    }
    return 0;
}
