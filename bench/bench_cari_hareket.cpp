// The account statement of one firm with 100 000 documents across the six
// sources, half before the period: from the button to an open AQCariHareket,
// with the carry-over sums, the work-table inserts and the dataset's opening
// timed apart. Goal: under 2 s in all.
//   bench_cari_hareket [documents]
#include "bench_cari_veri.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "reports/statement/rules/CariDevir.h"
#include "reports/statement/rules/CariHareketSatirlari.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace kf;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    bench::CariVeri v;
    v.belgeSayisi = argc > 1 ? atoi(argv[1]) : 100000;

    QTemporaryDir dir;
    auto baglanti = bench::cariOfisi(dir, v);
    QElapsedTimer t;
    t.start();
    TDM1 dm(std::move(baglanti));
    dm.KullaniciId = 1;
    const CariDonem d{1, v.donemBasi, v.donemBasi.addDays(364), 1, false};
    for (int tur = 0; tur < 3; ++tur) {
        QElapsedTimer hepsi;
        hepsi.start();
        t.restart();
        const CariDevirTutarlari devir = CariDevirHesapla(*dm.ADOConnection1, d);
        const qint64 devirMs = t.restart();
        const int satir = CariHareketYaz(*dm.ADOConnection1, dm.KullaniciId, d);
        const qint64 yazMs = t.restart();
        dm.AQCariHareket->close();
        dm.AQCariHareket->setParam(QStringLiteral("FTUSERID"), dm.KullaniciId);
        dm.AQCariHareket->open();
        const qint64 acMs = t.restart();
        std::printf("run %d: carry-over %lld ms (balance %s), %d rows inserted in %lld ms, AQCariHareket opened "
                    "(%d rows) in %lld ms; button to open dataset %lld ms (goal < 2000)\n",
                    tur + 1, devirMs, qPrintable(devir.bakiye().toString()), satir, yazMs,
                    dm.AQCariHareket->recordCount(), acMs, hepsi.elapsed());
    }
    CariHareketSil(*dm.ADOConnection1, dm.KullaniciId);
    return 0;
}
