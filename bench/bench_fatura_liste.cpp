// Invoice list of the main window over N invoices of one year (default
// 100 000):
//   bench_fatura_liste [N] [folder] [--kaydirma]
// With a folder the generated database is kept there and used again by the
// next run with the same N (and year), so that a large list is generated
// once; the rows a run saves are taken out again at its end.
// start to the main window with its lists; (a) the list's SELECT executed and
// stepped through with a bare QSqlQuery; (b) from choosing "Tüm yıl" to the
// list showing its first rows with their display texts, and to the record
// count showing in its box (the count may follow the first rows);
// the longest stall of the event loop while the user selects rows and drags
// the scroll bar through the list, in its first order and then in every
// order of the sort box (each with the list's own first-page statement
// stepped bare as its limit: what a jump to a place never read must cost); a
// look-up by series and number; an e-Fatura saved with its number (and the
// same without the sync to disk, which leaves the sync alone); the peak
// memory. The last line holds the list's figures in one line to compare runs.
#include "bench_bos_ofis.h"
#include "bench_ana_pencere.h"
#include "bench_fatura_liste_veri.h"

#include "core/DM1.h"
#include "core/dm/DatasetTanimlari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "invoicing/save/FaturaHavuzlari.h"
#include "core/mainwindow/ListePaneli.h"
#include "core/mainwindow/ListeSorgusu.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/settings/SabitleriYukle.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <sys/resource.h>

using namespace kf;

namespace {

long tepeBellekMb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024;
}

double hamSorguMs(Connection& c, const QString& sql, int* satir, int enCok = -1)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    q.exec(c.dialect().translate(sql));
    int n = 0;
    while (n != enCok && q.next())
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
    const QString saklanan = argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).absoluteFilePath(
                                            QStringLiteral("fatura-liste-%1-%2.db").arg(adet).arg(yil))
                                      : QString();
    std::unique_ptr<Connection> baglanti;
    if (!saklanan.isEmpty() && QFileInfo::exists(saklanan)) {
        baglanti = Connection::openSqlite(saklanan);
        schema::upgradeSchema(*baglanti);
        if (baglanti->scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA")).toInt() == adet) {
            std::printf("using the %d invoices of %d kept in %s\n", adet, yil, qPrintable(saklanan));
        } else {
            baglanti.reset();
            QFile::remove(saklanan);
        }
    }
    if (!baglanti) {
        if (!saklanan.isEmpty())
            QDir().mkpath(QFileInfo(saklanan).absolutePath());
        baglanti = saklanan.isEmpty() ? bench::bosOfis(dir) : bench::bosOfis(saklanan);
        QElapsedTimer uretim;
        uretim.start();
        bench::faturalariUret(*baglanti, yil, adet);
        std::printf("generated %d invoices of %d in %.1f s\n", adet, yil, uretim.elapsed() / 1000.0);
    }

    TDM1 dm(std::move(baglanti));
    SabitleriYukle();
    dm.Sabit.AcilisKacGunluk = 0; // the window opens on the last 7 days
    TfrmMain w(dm);
    QElapsedTimer acilis;
    acilis.start();
    if (!bench::anaPencereyiAc(w))
        return 1;
    const double acilisMs = acilis.nsecsElapsed() / 1e6;
    std::printf("start to main window with its lists: %.1f ms\n", acilisMs);

    ListePaneli* panel = w.Panel(Liste::Fatura);
    ListeFiltresi f = panel->filtre();
    f.donem = DonemTumYil;
    const QString sql =
        SorguMetni(SorguParcalariOlustur(ListeTanimiGetir(Liste::Fatura), f, QDate::currentDate()), dm.ADOConnection1->dialect());

    // "--kaydirma" as the third argument leaves out (a), which at a million
    // rows sorts the year in the bare statement for minutes.
    const bool yalnizKaydirma = argc > 3 && QByteArray(argv[3]) == "--kaydirma";
    int satir = 0;
    double a = 0;
    if (yalnizKaydirma) {
        satir = dm.ADOConnection1->scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA")).toInt();
        std::printf("(a) left out (--kaydirma)\n");
    } else {
        hamSorguMs(*dm.ADOConnection1, sql, &satir); // warm the page cache, as (b) will find it
        a = hamSorguMs(*dm.ADOConnection1, sql, &satir);
        std::printf("(a) bare SELECT + step: %.1f ms, %d rows\n", a, satir);
    }

    // The first "Tüm yıl" of the run finds a fresh heap; a later one reuses
    // the memory of the list it replaces. Both are shown.
    auto tumYil = [&](double* sayiMs) {
        QElapsedTimer t;
        t.start();
        panel->DonemKutusu->setCurrentIndex(DonemTumYil);
        panel->Grid->viewport()->repaint();
        const double ilk = t.nsecsElapsed() / 1e6;
        while (panel->KayitSayisi->text().isEmpty() && t.elapsed() < 600000)
            app.processEvents();
        *sayiMs = t.nsecsElapsed() / 1e6;
        return ilk;
    };
    double sayiMs = 0;
    const double b = tumYil(&sayiMs);
    std::printf("(b) \"Tüm yıl\" to first rows: %.1f ms, to the count %.1f ms, count %s, ratio %.2f (goal <= 1.5)\n", b,
                sayiMs, qPrintable(panel->KayitSayisi->text()), b / a);
    panel->DonemKutusu->setCurrentIndex(0);
    double sayiMs2 = 0;
    const double b2 = tumYil(&sayiMs2);
    std::printf("(b) again, after \"Son 7 gün\": %.1f ms, to the count %.1f ms, ratio %.2f\n", b2, sayiMs2, b2 / a);

    // The user pages through the list; the event loop must never stall long.
    // First rows are selected ~1 000 apart (the scroll bar's place is taken
    // back by each selection before the list is painted), then the scroll
    // bar alone is dragged to 20 places from the top to the bottom, each
    // 5 % of the list from the one before.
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
    auto kaydir = [&](bool secerek) {
        enUzun = 0;
        int adim = 0;
        QTimer kullanici;
        QObject::connect(&kullanici, &QTimer::timeout, [&] {
            kaydirma->setValue(kaydirma->maximum() * (adim % 20) / 19);
            if (secerek)
                panel->Grid->selectRow(std::min(adim * 997, satir - 1));
            ++adim;
        });
        kullanici.start(50);
        // exit() leaves the window open (quit() would ask the closing question).
        QTimer::singleShot(secerek ? 2000 : 1100, &app, [&app] { app.exit(0); });
        aralik.restart();
        app.exec();
        return enUzun;
    };
    const double secerekMs = kaydir(true);
    std::printf("longest event-loop stall while selecting rows: %.1f ms (goal <= 100)\n", secerekMs);
    const double suruklerekMs = kaydir(false);
    std::printf("longest event-loop stall while dragging the scroll bar: %.1f ms (goal <= 100)\n", suruklerekMs);
    // Each pass starts its own longest stall afresh; this one keeps the worst.
    double enUzunHepsi = std::max(secerekMs, suruklerekMs);

    // The same in every order of the sort box, each from a list just opened
    // in it; the limit is the order's first page (one page of rows) stepped bare,
    // what any jump to a place never read must cost.
    const ListeTanimi& tanim = ListeTanimiGetir(Liste::Fatura);
    for (int s = 0; s < int(tanim.siralamalar.size()); ++s) {
        panel->DonemKutusu->setCurrentIndex(0);
        panel->SiralamaKutusu->setCurrentIndex(s);
        app.processEvents();
        double sayi = 0;
        tumYil(&sayi);
        // The list's own first-page statement (the window's), stepped bare.
        int sayfa = 0;
        const QString ilkSayfa = dm.AQFaturaListe->window() ? dm.AQFaturaListe->window()->firstPageSql()
                                                            : dm.AQFaturaListe->sql();
        hamSorguMs(*dm.ADOConnection1, ilkSayfa, &sayfa, DatasetWindow::defaultPageRows());
        const double sinir = hamSorguMs(*dm.ADOConnection1, ilkSayfa, &sayfa, DatasetWindow::defaultPageRows());
        const double sec = kaydir(true);
        const double surukle = kaydir(false);
        std::printf("order \"%s\": stall selecting %.1f ms, dragging %.1f ms (goal <= 100); limit: first page bare %.1f ms\n",
                    tanim.siralamalar[std::size_t(s)].baslik, sec, surukle, sinir);
        enUzunHepsi = std::max({enUzunHepsi, sec, surukle});
    }
    nabiz.stop();

    // A look-up by series and number, as the debit-note and statement screens
    // make one (the generator numbers the invoices 1..N, each with its series).
    std::vector<double> aramalar;
    QRandomGenerator rnd(7);
    for (int i = 0; i < 21; ++i) {
        const int no = 1 + int(rnd.bounded(adet));
        const QString seri = QStringLiteral("%1").arg(no - 1).right(3);
        QElapsedTimer t;
        t.start();
        FaturaTarihiGetir(seri, yil, no);
        aramalar.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("look-up by series and number: %.2f ms (median of 21)\n", bench::medyan(aramalar));

    // An e-Fatura saved with its number: the number taken, the row written
    // and the counter moved on in one write transaction.
    const qint64 sonKayit = dm.ADOConnection1->scalar(QStringLiteral("SELECT MAX(FTFATURAID) FROM FTFATURA")).toLongLong();
    dm.ADOConnection1->exec(QStringLiteral("UPDATE FTSABIT SET EFATURAHARFGRUBU = 'EFA'"));
    auto kaydet = [&] {
        std::vector<double> kayitlar;
        for (int i = 0; i < 21; ++i) {
            QElapsedTimer t;
            t.start();
            kEFaturaHavuzu.takeAndSave(*dm.ADOConnection1, yil, [&](const QString& seri, int no) {
                dm.ADOConnection1->exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, "
                                                       "EFATURATYPE, FTIPTAL, FTKAPALI) VALUES (:S, :N, :T, 1, 0, 0)"),
                                        {{QStringLiteral("S"), seri}, {QStringLiteral("N"), no},
                                         {QStringLiteral("T"), QDateTime(QDate(yil, 6, 1), QTime(12, 0))}});
            });
            kayitlar.push_back(t.nsecsElapsed() / 1e6);
        }
        return bench::medyan(kayitlar);
    };
    const double kayit = kaydet();
    std::printf("e-Fatura saved with its number: %.2f ms (median of 21, journal %s)\n", kayit,
                qPrintable(dm.ADOConnection1->scalar(QStringLiteral("PRAGMA journal_mode")).toString()));
    // The same without waiting for the disk: the difference is the commit's sync.
    dm.ADOConnection1->exec(QStringLiteral("PRAGMA synchronous = OFF"));
    const double senkronsuz = kaydet();
    dm.ADOConnection1->exec(QStringLiteral("PRAGMA synchronous = FULL"));
    std::printf("  the same without the sync to disk: %.2f ms (the sync alone: %.2f ms)\n", senkronsuz,
                kayit - senkronsuz);

    // A kept database holds the generated invoices only, for the next run.
    dm.ADOConnection1->exec(QStringLiteral("DELETE FROM FTFATURA WHERE FTFATURAID > :ID"), {{QStringLiteral("ID"), sonKayit}});

    const long bellek = tepeBellekMb();
    std::printf("peak memory: %ld MB\n", bellek);
    std::printf("first-rows-ms=%.1f count-ms=%.1f peak-mb=%ld scroll-stall-ms=%.1f (every order)\n", b, sayiMs, bellek, enUzunHepsi);

    w.GirisEkrani = nullptr;
    return 0;
}
