// The account statement of firm 1 over the office's year (bench_ofis_veri.h:
// 103 401 documents of the firm at 1 000 000 invoices): from the button to
// an open AQCariHareket, with the carry-over sums, the work-table inserts and
// the dataset's opening timed apart; then, as the report screen runs it
// (kind 5), from the button to the preview's first page painted (limit:
// 2 000 ms), until every page is prepared behind it (the later days' rows
// written and read meanwhile), with the longest stall of the window
// meanwhile; and the whole preparation alone, over every row read first.
// Beside them, from the same run: sqlite3 stepping the same documents, every
// column.
//   bench_cari_hareket [invoices] [folder] [seconds]
// With a folder the office is kept there (see bench_ofis_veri.h); a run that
// passes `seconds` (default 600) is ended and printed as not finished.
#include "bench_ofis_veri.h"

#include "core/DM1.h"
#include "bench_olcum_araci.h"
#include "core/helpers/TarihSql.h"
#include "platform/Dataset.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/run/RaporOrtami.h"
#include "reports/statement/CariHareketRaporu.h"
#include "reports/statement/TQrpCariHareket.h"
#include "reports/statement/rules/CariDevir.h"
#include "reports/statement/rules/CariHareketSatirlari.h"
#include "reports/statement/rules/CariKaynaklar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <optional>

using namespace kf;

namespace {

// Notes when the statement's preview has painted its first page: the window
// shows once that page is prepared, and the rest are prepared behind it.
class IlkSayfa : public QObject {
public:
    explicit IlkSayfa(const QElapsedTimer& saat) : saat_(saat) { qApp->installEventFilter(this); }
    ~IlkSayfa() override { qApp->removeEventFilter(this); }
    double ms = -1;
    int sayfa = 0;
    std::optional<bench::DurmaOlcer> durma; // from the first page on

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && ms < 0)
            if (auto* w = qobject_cast<report::PreviewWindow*>(o)) {
                w->repaint(); // painted, not only scheduled
                ms = saat_.nsecsElapsed() / 1e6;
                sayfa = w->model().pageCount();
                durma.emplace();
            }
        return false;
    }

private:
    const QElapsedTimer& saat_;
};

} // namespace

int main(int argc, char** argv)
{
    const auto [o, klasor] = bench::ofisKomutu(argc, argv, 100000);
    QApplication app(argc, argv);
    const int sinir = argc > 3 ? atoi(argv[3]) : 600;

    QTemporaryDir dir;
    TDM1 dm(bench::ofisiHazirla(dir, o, klasor));
    dm.Kullanici.KullaniciId = 1;
    Connection& c = *dm.ADOConnection1;
    const RaporIstegi d{.ilk = bench::ofisBasi(o), .son = bench::ofisSonu(o), .firma = 1};

    // The limit: the firm's documents of the period, each source's rows read whole.
    double hamMs = 0;
    qint64 belge = 0;
    for (int tur = 0; tur < 2; ++tur) { // the first run warms the file's pages
        hamMs = 0;
        belge = 0;
        for (const CariKaynak& k : CariKaynaklar()) {
            qint64 n = 0;
            hamMs += bench::sqliteAdimMs(c,
                                         QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3")
                                             .arg(QLatin1String(k.tablo), QLatin1String(k.firma),
                                                  TarihAraligiSql(c.dialect(), QLatin1String(k.tarih), d.ilk, d.son)),
                                         {d.firma}, &n);
            belge += n;
        }
    }
    std::printf("limit: sqlite3 stepping the %lld documents of firm 1 in the period: %.1f ms\n", belge, hamMs);

    for (int tur = 0; tur < 3; ++tur) {
        QElapsedTimer hepsi, t;
        hepsi.start();
        t.start();
        const CariDevirTutarlari devir = CariDevirHesapla(c, d);
        const qint64 devirMs = t.restart();
        int satir = 0;
        try {
            const bench::SureSiniri sure(c, sinir);
            satir = CariHareketYaz(c, dm.Kullanici.KullaniciId, d);
        } catch (const std::exception& e) {
            std::printf("run %d: rows not written in %d s (%s)\n", tur + 1, sinir, e.what());
            return 0;
        }
        const qint64 yazMs = t.restart();
        dm.AQCariHareket->close();
        dm.AQCariHareket->setParam(QStringLiteral("FTUSERID"), dm.Kullanici.KullaniciId);
        dm.AQCariHareket->open();
        const qint64 acMs = t.restart();
        const double toplam = hepsi.nsecsElapsed() / 1e6;
        std::printf("run %d: carry-over %lld ms (balance %s), %d rows inserted in %lld ms, AQCariHareket opened "
                    "(%d rows) in %lld ms; button to open dataset %.0f ms (goal < 2000), %.1fx the limit\n",
                    tur + 1, devirMs, qPrintable(devir.bakiye().toString()), satir, yazMs,
                    dm.AQCariHareket->recordCount(), acMs, toplam, toplam / hamMs);
    }
    CariHareketSil(c, dm.Kullanici.KullaniciId);

    // As the report screen runs it: the button to the first page, and on to the last page prepared.
    for (int tur = 0; tur < 3; ++tur) {
        RaporOrtami ortam(dm);
        RaporIstegi istek = d;
        istek.tur = 5;
        QElapsedTimer saat;
        IlkSayfa ilk(saat);
        double hepsiMs = -1, durmaMs = -1;
        int sayfa = 0;
        report::PreviewWindow::onOpen = [&](report::PreviewWindow& w) {
            hepsiMs = saat.nsecsElapsed() / 1e6;
            durmaMs = ilk.durma ? ilk.durma->enUzunMs() : -1;
            sayfa = w.model().pageCount();
            w.reject();
        };
        saat.start();
        CariHareketCalistir(ortam, istek);
        const double toplam = saat.nsecsElapsed() / 1e6;
        report::PreviewWindow::onOpen = {};
        std::printf("run %d: button to the preview's first page painted %.0f ms (limit 2000 ms, %d page(s) then), all %d pages "
                    "prepared at %.0f ms, longest stall meanwhile %.0f ms; closed and rows removed at %.0f ms; "
                    "%.1fx the limit\n",
                    tur + 1, ilk.ms, ilk.sayfa, sayfa, hepsiMs, durmaMs, toplam, ilk.ms / hamMs);
    }

    // The whole preparation on its own, over every row read first.
    {
        CariHareketYaz(c, dm.Kullanici.KullaniciId, d);
        dm.AQCariHareket->reopen(QStringLiteral("FTUSERID"), dm.Kullanici.KullaniciId);
        TQrpCariHareket dokum(dm);
        QElapsedTimer t;
        t.start();
        const report::PageModel m = report::prepareLong(dokum);
        std::printf("the whole preparation of the %d pages: %.0f ms\n", m.pageCount(), t.nsecsElapsed() / 1e6);
        dm.AQCariHareket->close();
        CariHareketSil(c, dm.Kullanici.KullaniciId);
    }
    return 0;
}
