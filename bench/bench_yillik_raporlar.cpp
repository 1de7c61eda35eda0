// The year-wide reports of the report screen on an office database (bench/
// generator, copied first), each run through the real screen in a process of
// its own, with its time, peak memory and longest stall of the window:
//   gelir-gider onizleme   "Cari GG": the detailed report of the whole year
//                          previewed, the last page shown, saved as PDF (the
//                          longest stall of the saving given on its own); the
//                          same with the PDF painted as it was before it showed
//                          progress (every page without a look at the events)
//   gelir-gider dosya      the same rows written as the ".xls" text file
//   kalem listesi          kind 8: the invoice-item pivot of the year shown,
//                          scrolled to its end and saved as a workbook
// and the limits, bare writers over the same rows:
//   pdf siniri             sqlite3 steps the work table's rows of the year and
//                          QPdfWriter draws twelve texts a row, 28 rows a page
//   xlsx siniri            sqlite3 steps the year's invoices with their 14 item
//                          slots and libxlsxwriter (constant memory) writes a row each
// Each beside another workstation that saves a row every 100 ms (its longest
// save and its failures printed under the report's line; BENCH_MASA=0: alone).
//   [BENCH_KOPYA=0] bench_yillik_raporlar OFFICE.db [year [measurement...]]  (year 0: the latest; names as printed; default all)
// Before "item report" and "xlsx limit", an office generated before the
// invoices' item slots drew from an item list (a code of its own in every
// slot: hundreds of thousands of pivot columns, which no office has) gets
// the slots of its copy rewritten from that list with one UPDATE
// (bench_kalem_listesi.h); the output's "item codes" line says which.
#include "bench_baska_masa.h"
#include "bench_kalem_listesi.h"
#include "bench_olcum_araci.h"
#include "bench_ofis_veri.h"

#include "core/DM1.h"
#include "core/workbook/CalismaKitabiAcici.h"
#include "platform/Connection.h"
#include "platform/ui/Messages.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/engine/PagePainting.h"
#include "reports/engine/Render.h"
#include "reports/screen/GelirGiderSekmesi.h"
#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"
#include "reports/itemreport/TfrmFaturaKalemRapor.h"
#include "reports/screen/TfrmRaporlar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include "platform/ui/DateEdit.h"
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <xlsxwriter.h>

using namespace kf;

namespace {

QString g_dosya;
int g_yil = 0;

QString mb(const QString& yol) { return QStringLiteral("%1 MB").arg(QFileInfo(yol).size() / 1048576.0, 0, 'f', 1); }

struct Ofis {
    TDM1 dm;
    ScriptedMessages mesajlar;
    KayitliCalismaKitabiAcici acici;
    Ofis() : dm(Connection::openSqlite(g_dosya))
    {
        dm.KullaniciId = 1;
        dm.FaturaTuru = 4;
        // In the program the main window's lists have opened the second
        // connection (their counts) before any report runs.
        dm.ADOConnection1->background();
    }
};

QString gelirGider(bool dosyaya, const QString& klasor, bool olaysizPdf = false)
{
    Ofis o;
    TfrmRaporlar ekran(o.dm);
    ekran.show();
    ekran.PageControl1->setCurrentIndex(2);
    auto* s = ekran.findChild<GelirGiderSekmesi*>();
    s->ComboBoxGelirGiderRaporYili->setCurrentIndex(g_yil - 1990);
    s->RBTumYilR2->setChecked(true);
    s->ChkExcelOrtak->setChecked(dosyaya);
    const QString cikti = klasor + (dosyaya ? QStringLiteral("/gelirgider.xls") : QStringLiteral("/gelirgider.pdf"));
    ekran.KaydedilecekDosyaSec = [&](const QString&) { return cikti; };
    QString sonuc;
    QElapsedTimer t;
    t.start();
    bench::DurmaOlcer acilisDurmasi;
    // Where the longer stalls fell (ms from the click to each one's end, its length).
    QStringList uzunDurmalar;
    QElapsedTimer tik;
    tik.start();
    QTimer izci;
    QObject::connect(&izci, &QTimer::timeout, [&] {
        if (tik.elapsed() > 150)
            uzunDurmalar << QStringLiteral("%1@%2").arg(tik.elapsed()).arg(t.elapsed());
        tik.restart();
    });
    izci.start(5);
    QObject::connect(s->ProgressBar2, &QProgressBar::valueChanged, [&](int v) {
        if (v == 7)
            uzunDurmalar << QStringLiteral("[rows in place %1]").arg(t.elapsed());
    });
    report::PreviewWindow::pdfFileChooser = [&](QWidget*, const QString&) { return cikti; };
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& w) {
        const qint64 acildi = t.elapsed();
        const double acilisDurma = acilisDurmasi.enUzunMs();
        w.setPageIndex(w.model().pageCount() - 1);
        const qint64 son = t.elapsed();
        double pdfDurma = 0;
        {
            bench::DurmaOlcer durma;
            if (olaysizPdf) {
                // No look at the events; the last page's time shows what the file's end costs.
                QElapsedTimer sonSayfa;
                report::writePdf(w.model(), cikti, [&](int, int) {
                    sonSayfa.start();
                    return true;
                });
                sonuc = QStringLiteral("PDF end (fonts, trailer, commit) %1 ms; ").arg(sonSayfa.elapsed());
            } else
                w.saveAsPdf();
            pdfDurma = durma.enUzunMs();
        }
        sonuc += QStringLiteral("%1 pages; preview open %2 s (stall %7 ms), last page +%3 ms, PDF +%4 s (%5), "
                               "stall in PDF %6 ms")
                    .arg(w.model().pageCount())
                    .arg(acildi / 1000.0, 0, 'f', 2)
                    .arg(son - acildi)
                    .arg((t.elapsed() - son) / 1000.0, 0, 'f', 2)
                    .arg(mb(cikti))
                    .arg(pdfDurma, 0, 'f', 0)
                    .arg(acilisDurma, 0, 'f', 0);
        sonuc += QStringLiteral("; PDF done at %1 ms").arg(t.elapsed());
        // Closed as a user would, after the window has had its turn.
        QTimer::singleShot(0, &w, &QDialog::reject);
    };
    s->BitBtn4->click();
    if (dosyaya)
        sonuc = QStringLiteral("file %1").arg(mb(cikti));
    QCoreApplication::processEvents();
    return sonuc + QStringLiteral("; closed at %1 ms; stalls over 150 ms (length@end): %2")
                       .arg(t.elapsed())
                       .arg(uzunDurmalar.join(u' '));
}

QString kalemListesi(const QString& klasor)
{
    Ofis o;
    TfrmRaporlar ekran(o.dm);
    ekran.show();
    ekran.DateTimePicker1->setDate(QDate(g_yil, 1, 1));
    ekran.DateTimePicker2->setDate(QDate(g_yil, 12, 31));
    ekran.setRaporTuru(8);
    ekran.ChkTaslakDahil->setChecked(true);
    const QString cikti = klasor + QStringLiteral("/kalem.xlsx");
    QString sonuc;
    QElapsedTimer t;
    t.start();
    // Where the longer stalls fell (ms from the click to each one's end, its length).
    // The longest from the click on (the office's opening and the report
    // screen's first show before it count in the process's figure only).
    QStringList uzunDurmalar;
    qint64 enUzun = 0;
    QElapsedTimer tik;
    tik.start();
    QTimer izci;
    QObject::connect(&izci, &QTimer::timeout, [&] {
        enUzun = std::max(enUzun, tik.elapsed());
        if (tik.elapsed() > 150)
            uzunDurmalar << QStringLiteral("%1@%2").arg(tik.elapsed()).arg(t.elapsed());
        tik.restart();
    });
    izci.start(5);
    QTimer bekle;
    QObject::connect(&bekle, &QTimer::timeout, [&] {
        auto* f = qobject_cast<TfrmFaturaKalemRapor*>(QApplication::activeModalWidget());
        if (!f)
            return;
        bekle.stop();
        const qint64 acildi = t.elapsed();
        f->cxGrid1->scrollToBottom();
        QApplication::processEvents();
        const qint64 son = t.elapsed();
        f->KaydedilecekDosyaSec = [&](const QString&) { return cikti; };
        f->BitBtn1->click();
        sonuc = QStringLiteral("%1 lines; grid open %2 s, to its end +%3 ms, workbook +%4 s (%5)")
                    .arg(f->cxGrid1->model()->rowCount())
                    .arg(acildi / 1000.0, 0, 'f', 2)
                    .arg(son - acildi)
                    .arg((t.elapsed() - son) / 1000.0, 0, 'f', 2)
                    .arg(mb(cikti));
        f->reject();
    });
    bekle.start(20);
    ekran.BitBtn1->click();
    const qint64 sonu = tik.elapsed(); // the rows' deletion after the screen closed
    return sonuc + QStringLiteral("; from the click: longest stall %1 ms, last stretch %2 ms; stalls over 150 ms "
                                  "(length@end): %3")
                       .arg(std::max(enUzun, sonu))
                       .arg(sonu)
                       .arg(uzunDurmalar.join(u' '));
}

// ---- the limits ------------------------------------------------------------------

QString pdfSiniri(const QString& klasor)
{
    {
        auto c = Connection::openSqlite(g_dosya);
        GelirGiderSatirlariYaz(*c, 1, {g_yil, 0, true});
    }
    QElapsedTimer t;
    t.start();
    sqlite3* db = nullptr;
    sqlite3_open_v2(g_dosya.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT GELIRGIDER, BELGETIPI, BELGETARIHI, BELGENO, ADRESID, TUTAR, KDVORAN, KDVTUTAR, "
                       "TOPLAMTUTAR, TOPLAMTUTAR, DOVIZCINSI, KAPALI FROM FTGELIRGIDERRAPORTEMP WHERE KULLANICIID = 1 "
                       "ORDER BY BELGETARIHI, TEMPID",
                       -1, &st, nullptr);
    const QString cikti = klasor + QStringLiteral("/sinir.pdf");
    QPdfWriter pdf(cikti);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(1200);
    QPainter p(&pdf);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    const double mm = 1200 / 25.4;
    const double xs[] = {0, 10.3, 36.8, 55.8, 83.3, 143, 167, 177, 201, 225, 254, 263.5};
    int satir = 0, sayfa = 1;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (satir == 28) {
            pdf.newPage();
            satir = 0;
            ++sayfa;
        }
        for (int c = 0; c < 12; ++c) {
            const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            p.drawText(QPointF((10 + xs[c]) * mm, (35 + satir * 5.8) * mm), m ? QString::fromUtf8(m) : QString());
        }
        ++satir;
    }
    p.end();
    sqlite3_finalize(st);
    sqlite3_close(db);
    return QStringLiteral("%1 pages in %2 s (%3)").arg(sayfa).arg(t.elapsed() / 1000.0, 0, 'f', 2).arg(mb(cikti));
}

QString xlsxSiniri(const QString& klasor)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(g_dosya.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QByteArray sql = "SELECT FTFATURATARIHI, FTFATURASERI, FTFATURANO, EFATURAINVOICEID, EFATURAUUID, FTADI, FTVERGINO, "
                     "EFATURASTATUS";
    for (int n = 1; n <= 14; ++n)
        sql += QByteArray(", FTSERBEST") + QByteArray::number(n) + "KODU, FTSERBEST" + QByteArray::number(n) + "DEGER";
    sql += " FROM FTFATURA WHERE FTFATURATARIHI >= ?1 AND FTFATURATARIHI < ?2 AND FTIPTAL <> 1 AND FTLIRATURU = 1 "
           "ORDER BY FTFATURAID";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    const QByteArray ilk = QByteArray::number(g_yil) + "-01-01", son = QByteArray::number(g_yil + 1) + "-01-01";
    sqlite3_bind_text(st, 1, ilk.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, son.constData(), -1, SQLITE_TRANSIENT);
    const QString cikti = klasor + QStringLiteral("/sinir.xlsx");
    const QByteArray yol = QFile::encodeName(cikti);
    lxw_workbook_options o{};
    o.constant_memory = LXW_TRUE;
    lxw_workbook* kitap = workbook_new_opt(yol.constData(), &o);
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap, nullptr);
    lxw_row_t r = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++r;
        for (int c = 0; c < 8; ++c) {
            const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            if (m && *m)
                worksheet_write_string(sayfa, r, lxw_col_t(c), m, nullptr);
        }
        for (int n = 0; n < 14; ++n)
            if (sqlite3_column_type(st, 9 + 2 * n) != SQLITE_NULL)
                worksheet_write_number(sayfa, r, lxw_col_t(8 + n), sqlite3_column_double(st, 9 + 2 * n), nullptr);
    }
    workbook_close(kitap);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return QStringLiteral("%1 lines (%2)").arg(r).arg(mb(cikti));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_yillik_raporlar OFFICE.db [year]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir kopya;
    // BENCH_KOPYA=0: OFFICE.db is a copy of the benchmark's own already (a
    // scratch copy another benchmark kept), written in place: a second copy
    // of a million invoices would not fit beside it on every disk.
    if (qEnvironmentVariable("BENCH_KOPYA") == QLatin1String("0")) {
        g_dosya = QString::fromLocal8Bit(argv[1]);
    } else {
        g_dosya = kopya.filePath(QStringLiteral("ofis.db"));
        if (!QFile::copy(QString::fromLocal8Bit(argv[1]), g_dosya)) {
            std::fprintf(stderr, "cannot copy %s\n", argv[1]);
            return 2;
        }
    }
    bench::ofisiGuncelle(g_dosya);
    g_yil = argc > 2 && std::atoi(argv[2]) > 0 ? std::atoi(argv[2]) : bench::ofisYili(g_dosya); // 0: the latest year
    std::printf("year %d of %s\n", g_yil, argv[1]);
    const QString klasor = kopya.path();
    QStringList secilen;
    for (int i = 3; i < argc; ++i)
        secilen << QString::fromLocal8Bit(argv[i]);
    if (secilen.isEmpty() || secilen.contains(QStringLiteral("item report")) || secilen.contains(QStringLiteral("xlsx limit")))
        std::printf("%s\n", qPrintable(bench::kalemKodlariniDuzelt(g_dosya)));
    // Each report runs beside another workstation that saves all along.
    const auto olc = [&](const char* ad, const std::function<QString()>& is) {
        if (!secilen.isEmpty() && !secilen.contains(QString::fromLatin1(ad)))
            return;
        if (qEnvironmentVariable("BENCH_MASA") == QLatin1String("0")) {
            bench::ayriSurecteOlc(ad, is);
            return;
        }
        bench::BaskaMasa masa(g_dosya);
        bench::ayriSurecteOlc(ad, is);
        std::printf("%-26s %s\n", "", qPrintable(masa.ozet()));
    };
    olc("pdf limit", [&] { return pdfSiniri(klasor); });
    olc("income/expense preview", [&] { return gelirGider(false, klasor); });
    olc("i/e preview, PDF unpumped", [&] { return gelirGider(false, klasor, true); });
    olc("income/expense .xls file", [&] { return gelirGider(true, klasor); });
    olc("xlsx limit", [&] { return xlsxSiniri(klasor); });
    olc("item report", [&] { return kalemListesi(klasor); });
    return 0;
}
