// Closing the invoice screen over the invoice list of an office of N
// invoices (default 100 000), the whole year shown:
//   bench_fatura_kapanis [N] [folder]
// A row on the first page and one halfway down are opened with the list's
// open command; the invoice screen is a stand-in that leaves the invoice as
// it is, or writes one column of it, and returns at once. Timed from the
// screen's return to the command's end, on the main thread (median of 7):
// (before) the whole list read again and the row found in it, as every close
// did; (after) the same close, unchanged and changed invoice. Limits, in the
// same run: the invoice's row read by its key, and the rows of one page,
// each stepped with sqlite's own calls.
#include "bench_ofis_veri.h"
#include "bench_ana_pencere.h"

#include "core/DM1.h"
#include "core/dm/DatasetTanimlari.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/MainKomutlari.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/settings/SabitleriYukle.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/ui/ScreenRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kf;

int main(int argc, char** argv)
{
    bench::OfisKomutu k = bench::ofisKomutu(argc, argv, 100000);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    TDM1 dm(bench::ofisiHazirla(dir, k.o, k.klasor));
    SabitleriYukle();
    dm.Sabit.AcilisKacGunluk = 0;
    TfrmMain w(dm);
    if (!bench::anaPencereyiAc(w))
        return 1;

    ListePaneli* panel = w.Panel(Liste::Fatura);
    Dataset* ds = dm.AQFaturaListe;
    auto sayiBekle = [&] {
        QElapsedTimer t;
        t.start();
        while (panel->KayitSayisi->text().isEmpty() && t.elapsed() < 600000)
            app.processEvents(QEventLoop::WaitForMoreEvents, 5);
    };
    panel->DonemKutusu->setCurrentIndex(DonemTumYil);
    sayiBekle();
    const int satirlar = ds->recordCount();
    std::printf("invoice list, whole year: %d rows, windowed %s\n", satirlar, ds->isWindowed() ? "yes" : "no");

    // The stand-in screen: changes the invoice when asked; the clock starts as it returns.
    bool degistir = false;
    int degisiklik = 0;
    QElapsedTimer kapanis;
    ScreenRegistration ekran(komut::TfrmFatura, [&](QWidget*, QVariantMap&) {
        if (degistir)
            dm.ADOConnection1->exec(QStringLiteral("UPDATE FTFATURA SET FTACIKLAMA = :A WHERE FTFATURAID = :ID"),
                                    {{QStringLiteral("A"), QStringLiteral("DEĞİŞTİ %1").arg(++degisiklik)},
                                     {QStringLiteral("ID"), dm.CalisilanFaturaID}});
        kapanis.start();
        return 1;
    });

    const QString satirSql = QStringLiteral("SELECT ") + dm::FaturaListeSutunMetni() + QStringLiteral(" FROM FTFATURA WHERE FTFATURAID = ?");
    for (const int satir : {100, satirlar / 2}) {
        ds->setRecNo(satir);
        app.processEvents();
        const qint64 id = ds->field(QStringLiteral("FTFATURAID")).asInteger();

        std::vector<double> once, degismeden, degisince, satirSiniri, sayfaSiniri;
        for (int i = 0; i < 7; ++i) {
            satirSiniri.push_back(bench::sqliteAdimMs(*dm.ADOConnection1, satirSql, {id}));
            sayfaSiniri.push_back(bench::sqliteAdimMs(*dm.ADOConnection1, ds->window()->firstPageSql(), {}));

            // What every close did: the list read again, the row found.
            QElapsedTimer t;
            t.start();
            w.ListeTazele(Liste::Fatura);
            once.push_back(t.nsecsElapsed() / 1e6);
            sayiBekle();
            ds->setRecNo(satir);
            app.processEvents();

            degistir = false;
            panel->AcDugmesi->click();
            degismeden.push_back(kapanis.nsecsElapsed() / 1e6);
            sayiBekle();
            degistir = true;
            panel->AcDugmesi->click();
            degisince.push_back(kapanis.nsecsElapsed() / 1e6);
            sayiBekle();
            if (ds->field(QStringLiteral("FTFATURAID")).asInteger() != id ||
                ds->field(QStringLiteral("FTACIKLAMA")).asString() != QStringLiteral("DEĞİŞTİ %1").arg(degisiklik))
                return std::printf("the list does not show the changed invoice at row %d\n", satir), 1;
        }
        std::printf("row %d: before (list reread, row found) %.1f ms | after: unchanged %.2f ms, changed %.2f ms | "
                    "limit: the row by key %.2f ms, one page %.1f ms | ratio unchanged/row %.1f, changed/page %.2f\n",
                    satir, bench::medyan(once), bench::medyan(degismeden), bench::medyan(degisince), bench::medyan(satirSiniri),
                    bench::medyan(sayfaSiniri), bench::medyan(degismeden) / std::max(0.001, bench::medyan(satirSiniri)),
                    bench::medyan(degisince) / std::max(0.001, bench::medyan(sayfaSiniri)));
    }
    w.GirisEkrani = nullptr;
    return 0;
}
