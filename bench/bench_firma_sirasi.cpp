// The invoice list in the firm's order ("Firma") over N invoices of one year
// (default 100 000), read page by page as the main window reads it:
//   bench_firma_sirasi [N]
// the first rows (both directions), the next page, the count, a row 90 % down
// the list (reached by walking the sort values from the nearer end) and the
// last page. Once with the stored sort key the embedded file orders names by,
// once with the key dropped (the names then sort under the collation for
// every page, as before the key). The generated rows carry no key, as rows of
// another program would: the upgrade's fill of them is timed too.
#include "bench_bos_ofis.h"
#include "bench_fatura_liste_veri.h"

#include "core/dm/DatasetTanimlari.h"
#include "core/mainwindow/ListeSorgusu.h"
#include "core/mainwindow/ListeTanimlari.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kf;

namespace {

struct Olcum {
    double ilkSatirlar = 0, ilkSatirlarAzalan = 0, sonrakiSayfa = 0, sayim = 0, uzakSatir = 0, sonSayfa = 0;
};

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

Olcum olc(Connection& c, int yil, int tekrar)
{
    const ListeTanimi& t = ListeTanimiGetir(Liste::Fatura);
    auto parcalar = [&](bool artan) {
        const ListeFiltresi f{.yil = yil, .siralama = 3, .kucuktenBuyuge = artan, .donem = DonemTumYil};
        return SorguParcalariOlustur(t, f, QDate(yil, 12, 31));
    };
    auto ac = [&](Dataset& ds, bool artan) {
        ds.close();
        const SorguParcalari p = parcalar(artan);
        ds.setSql(SorguMetni(p, c.dialect()));
        ds.setWindow(DatasetWindow::forQuery(p.Sorgu));
        QElapsedTimer z;
        z.start();
        ds.open();
        return ms(z);
    };
    auto medyan = [&](auto&& f) {
        std::vector<double> v;
        for (int i = 0; i < tekrar; ++i)
            v.push_back(f());
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    Olcum o;
    Dataset ds(&c, QStringLiteral("Liste"));
    o.ilkSatirlar = medyan([&] { return ac(ds, true); });
    o.ilkSatirlarAzalan = medyan([&] { return ac(ds, false); });
    const int ad = ds.field(QStringLiteral("FTADI")).index();
    o.sonrakiSayfa = medyan([&] {
        ac(ds, true);
        ds.recordCount(); // the rows after the first page are placed by the count
        QElapsedTimer z;
        z.start();
        ds.cell(DatasetWindow::defaultPageRows(), ad);
        return ms(z);
    });
    int n = 0;
    o.sayim = medyan([&] {
        ac(ds, true);
        QElapsedTimer z;
        z.start();
        n = ds.recordCount();
        return ms(z);
    });
    o.uzakSatir = medyan([&] {
        ac(ds, true);
        n = ds.recordCount();
        QElapsedTimer z;
        z.start();
        ds.cell(int(n * 0.9), ad);
        return ms(z);
    });
    o.sonSayfa = medyan([&] {
        ac(ds, true);
        n = ds.recordCount();
        QElapsedTimer z;
        z.start();
        ds.cell(n - 1, ad);
        return ms(z);
    });
    std::printf("  %d rows; first row \"%s\", last \"%s\"\n", n, qPrintable(ds.cellText(0, ad)),
                qPrintable(ds.cellText(n - 1, ad)));
    return o;
}

void yaz(const char* baslik, const Olcum& o)
{
    std::printf("%s:\n  first rows %.1f ms (descending %.1f ms); next page %.1f ms; count %.1f ms;\n"
                "  row at 90 %% %.1f ms; last page %.1f ms\n",
                baslik, o.ilkSatirlar, o.ilkSatirlarAzalan, o.sonrakiSayfa, o.sayim, o.uzakSatir, o.sonSayfa);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int adet = argc > 1 ? atoi(argv[1]) : 100000;
    const int yil = QDate::currentDate().year();

    QTemporaryDir dir;
    auto c = bench::bosOfis(dir);
    QElapsedTimer z;
    z.start();
    bench::faturalariUret(*c, yil, adet);
    std::printf("generated %d invoices of %d in %.1f s\n", adet, yil, z.elapsed() / 1000.0);

    z.restart();
    schema::upgradeSchema(*c);
    std::printf("the upgrade at the next start, writing the %d missing keys: %.1f s\n", adet, z.elapsed() / 1000.0);

    const int tekrar = adet > 200000 ? 3 : 5;
    const Olcum sonra = olc(*c, yil, tekrar);
    yaz("with the stored sort key", sonra);

    c->exec(QStringLiteral("DROP INDEX FTFATURA_FTADI_IDX"));
    c->exec(QStringLiteral("ALTER TABLE FTFATURA DROP COLUMN FTADI_SIRA"));
    c->forgetTableColumns();
    const Olcum once = olc(*c, yil, tekrar > 3 ? 3 : 1);
    yaz("without it (sorted under the collation, as before)", once);

    std::printf("firma-first-rows-ms=%.1f/%.1f firma-far-row-ms=%.1f/%.1f firma-last-page-ms=%.1f/%.1f (with key/without)\n",
                sonra.ilkSatirlar, once.ilkSatirlar, sonra.uzakSatir, once.uzakSatir, sonra.sonSayfa, once.sonSayfa);
    return 0;
}
