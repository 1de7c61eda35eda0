// Invoice list of the main window over 100 000 invoices of one year.
// (a) the list's SELECT executed and stepped through with a bare QSqlQuery;
// (b) from choosing "Tüm yıl" to the list showing its first rows with their
//     display texts and the record count;
// then the longest stall of the event loop while the user scrolls the list,
// and the peak memory.
#include "bench_bos_ofis.h"
#include "bench_fatura_liste_veri.h"

#include "core/DM1.h"
#include "core/dm/DatasetTanimlari.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/ListeSorgusu.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/settings/SabitleriYukle.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

using namespace kf;

namespace {

long tepeBellekMb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024;
}

double hamSorguMs(Connection& c, const QString& sql, int* satir)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    q.exec(c.dialect().translate(sql));
    int n = 0;
    while (q.next())
        ++n;
    *satir = n;
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int adet = argc > 1 ? atoi(argv[1]) : 100000;
    const int yil = QDate::currentDate().year();

    QTemporaryDir dir;
    auto baglanti = bench::bosOfis(dir);
    QStringList listeSutunlari;
    for (const char* s : dm::FaturaListeSutunlari())
        listeSutunlari << QString::fromLatin1(s);
    QElapsedTimer uretim;
    uretim.start();
    bench::faturalariUret(*baglanti, listeSutunlari, yil, adet);
    std::printf("generated %d invoices of %d in %.1f s\n", adet, yil, uretim.elapsed() / 1000.0);

    TDM1 dm(std::move(baglanti));
    SabitleriYukle();
    dm.AcilisKacGunluk = 0; // the window opens on the last 7 days
    TfrmMain w(dm);
    w.GirisEkrani = [](TDM1& d, QWidget*) {
        d.LogonOK = true;
        d.KullaniciADI = QStringLiteral("BENCH");
    };
    if (!w.FormCreate())
        return 1;
    w.setWindowState(Qt::WindowNoState);
    w.resize(1280, 900);
    w.show();
    app.processEvents();

    ListePaneli* panel = w.Panel(Liste::Fatura);
    ListeFiltresi f = panel->filtre();
    f.donem = DonemTumYil;
    const QString sql = SorguMetni(
        SorguParcalariOlustur(ListeTanimiGetir(Liste::Fatura), f, QDate::currentDate(), dm.ADOConnection1->dialect()));

    int satir = 0;
    hamSorguMs(*dm.ADOConnection1, sql, &satir); // warm the page cache, as (b) will find it
    const double a = hamSorguMs(*dm.ADOConnection1, sql, &satir);
    std::printf("(a) bare SELECT + step: %.1f ms, %d rows\n", a, satir);

    // The first "Tüm yıl" of the run finds a fresh heap; a later one reuses
    // the memory of the list it replaces. Both are shown.
    auto tumYil = [&] {
        QElapsedTimer t;
        t.start();
        panel->DonemKutusu->setCurrentIndex(DonemTumYil);
        panel->Grid->viewport()->repaint();
        return t.nsecsElapsed() / 1e6;
    };
    const double b = tumYil();
    std::printf("(b) \"Tüm yıl\" to first rows and count: %.1f ms, count %s, ratio %.2f (goal <= 1.5)\n", b,
                qPrintable(panel->KayitSayisi->text()), b / a);
    panel->DonemKutusu->setCurrentIndex(0);
    const double b2 = tumYil();
    std::printf("(b) again, after \"Son 7 gün\": %.1f ms, ratio %.2f\n", b2, b2 / a);

    // The user pages through the list; the event loop must never stall long.
    double enUzun = 0;
    QElapsedTimer aralik;
    aralik.start();
    QTimer nabiz;
    QObject::connect(&nabiz, &QTimer::timeout, [&] {
        enUzun = std::max(enUzun, aralik.nsecsElapsed() / 1e6);
        aralik.restart();
    });
    nabiz.start(5);
    QScrollBar* kaydirma = panel->Grid->verticalScrollBar();
    int adim = 0;
    QTimer kullanici;
    QObject::connect(&kullanici, &QTimer::timeout, [&] {
        kaydirma->setValue(kaydirma->maximum() * (adim % 20) / 19);
        panel->Grid->selectRow(std::min(adim * 997, satir - 1));
        ++adim;
    });
    kullanici.start(50);
    // exit() leaves the window open (quit() would ask the closing question).
    QTimer::singleShot(2000, &app, [&app] { app.exit(0); });
    aralik.restart();
    app.exec();
    std::printf("longest event-loop stall while scrolling: %.1f ms (goal <= 100)\n", enUzun);
    std::printf("peak memory: %ld MB\n", tepeBellekMb());

    w.GirisEkrani = nullptr;
    return 0;
}
