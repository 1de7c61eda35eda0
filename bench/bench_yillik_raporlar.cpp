// The year-sized outputs of an office (bench/ generator, bench_ofis_veri.h),
// each run as a clerk runs it from its screen, in a process of its own,
// beside another workstation that saves a row every 100 ms:
//   income/expense preview   "Cari GG": the detailed report of the whole year
//   income/expense .xls file the same rows as the ".xls" text file
//   statement preview        firm 1's account statement of the year (kind 5)
//   balance list             the balance list of every firm, the year (kind 7),
//                            the first run of the process (its caches cold)
//   expense preview          the expense list by date of the whole year
//   expense grouped preview  the expense list grouped by type, detailed (kind
//                            1), of the whole year
//   expense .xls file        the same as its file
//   item report              kind 8: the invoice-item pivot of the year shown,
//                            scrolled to its end and saved as a workbook
//   export package           firm 1's invoice package of the year
//   collection list .xls file kind 0: the year's collection receipts list as its file
// For a preview: the click to its first page painted, to its last page
// prepared, and the longest stall of the window from the click; for a file:
// the click to the first output (its progress with a count) and to its end.
// Each line gives the machine's load (1-minute average) as the work began,
// the process's peak memory, and under it the other workstation's saves: the
// longest, how many over 500 ms (and over 200 ms), and where its time went.
// The limits, bare programs over the same rows (sqlite3 stepping, and the
// drawing of their pages or the writing of their file):
//   income/expense limit     the nine sources' documents of the year stepped,
//                            twelve texts a row drawn by QPdfWriter, 26 rows a page
//   statement limit          firm 1's documents of the six sources, drawn so
//   balance list limit       the six sources' grouped sums by firm
//   expense limit            the three expense sources of the year, drawn so
//   xlsx limit               the year's invoices with their 14 item slots,
//                            written by libxlsxwriter (constant memory)
//   export limit             firm 1's invoices of the year, every column an
//                            element of a bare QXmlStreamWriter
//   list limit               the collection list's own statement for the year,
//                            its rows stepped and written as tab-separated lines
// Named only (not among "all"):
//   moment held              a report's moment (the read snapshot of the
//                            embedded file) held BENCH_AN seconds (default
//                            200, a year's report at 1M) and let go, then 5 s
//                            more of the other workstations' saves: the log's
//                            size at the release, and the saves' longest
//   [BENCH_KOPYA=0] [BENCH_MASA=N] [BENCH_YAZICI=1] [BENCH_TZ=0] bench_yillik_raporlar OFFICE.db [year [measurement...]]
// (year 0: the latest; measurements by their names as printed, default all;
// BENCH_KOPYA=0 works on OFFICE.db in place, a scratch copy; BENCH_MASA=N
// runs beside N other workstations, 0 none (default 1), each save BENCH_MASA_KB
// kilobytes (bench_baska_masa.h); BENCH_YAZICI=1 runs
// a disk writer beside too (bench_disk_yazici.h); BENCH_TZ=0 leaves TZ as it
// is, where the program names the zone file in it at its start.)
// Before "item report" and "xlsx limit", an office generated before the
// invoices' item slots drew from an item list gets the slots of its copy
// rewritten from that list with one UPDATE (bench_kalem_listesi.h).
#include "bench_baska_masa.h"
#include "bench_disk_yazici.h"
#include "bench_kalem_listesi.h"
#include "bench_olcum_araci.h"
#include "bench_ofis_veri.h"

#include "core/DM1.h"
#include "core/workbook/CalismaKitabiAcici.h"
#include "core/lookup/AramaSorgusu.h"
#include "export/packages/VeriPaketi.h"
#include "platform/LocalZone.h"
#include "platform/Connection.h"
#include "platform/ReadingMoment.h"
#include "platform/SteadyWriteback.h"
#include "platform/ui/Messages.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/itemreport/TfrmFaturaKalemRapor.h"
#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/lists/rules/BelgeListesiSorgusu.h"
#include "reports/screen/GelirGiderSekmesi.h"
#include "reports/screen/GiderSekmesi.h"
#include "reports/screen/TfrmRaporlar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include "platform/ui/DateEdit.h"
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <vector>
#include <xlsxwriter.h>

using namespace kf;

namespace {

QString g_dosya;
int g_yil = 0;

QString mb(const QString& yol) { return QStringLiteral("%1 MB").arg(QFileInfo(yol).size() / 1048576.0, 0, 'f', 1); }

QString yuk()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().split(' ').value(0)) : QStringLiteral("?");
}

struct Ofis {
    TDM1 dm;
    ScriptedMessages mesajlar;
    KayitliCalismaKitabiAcici acici;
    Ofis() : dm(Connection::openSqlite(g_dosya))
    {
        dm.Kullanici.KullaniciId = 1;
        dm.Sabit.FaturaTuru = 4;
        // In the program the main window's lists have opened the second
        // connection (their counts) before any report runs.
        dm.ADOConnection1->background();
    }
};

// From the click: the first page painted (the preview shown), every page
// prepared (the preview's announcement), the longest stall of the window.
class OnizlemeIzi : public QObject {
public:
    OnizlemeIzi()
    {
        qApp->installEventFilter(this);
        report::PreviewWindow::onOpen = [this](report::PreviewWindow& w) {
            hepsiMs = saat.nsecsElapsed() / 1e6;
            sayfa = w.model().pageCount();
            // Closed as a user would, after the window has had its turn.
            QTimer::singleShot(0, &w, &QDialog::reject);
        };
        saat.start();
        durma.emplace();
        tik_.start();
        QObject::connect(&izci_, &QTimer::timeout, [this] {
            if (tik_.elapsed() > 150)
                uzunlar_ << QStringLiteral("%1@%2").arg(tik_.elapsed()).arg(saat.elapsed());
            tik_.restart();
        });
        izci_.start(5);
    }
    ~OnizlemeIzi() override
    {
        qApp->removeEventFilter(this);
        report::PreviewWindow::onOpen = {};
    }
    QString ozet()
    {
        return QStringLiteral("first page painted %1 s (%2 pages then), all %3 pages %4 s, longest stall %5 ms, "
                              "closed at %6 s; stalls over 150 ms (ms@ms from the click): %7")
            .arg(ilkMs / 1000, 0, 'f', 2)
            .arg(ilkSayfa)
            .arg(sayfa)
            .arg(hepsiMs / 1000, 0, 'f', 2)
            .arg(durma->enUzunMs(), 0, 'f', 0)
            .arg(saat.nsecsElapsed() / 1e9, 0, 'f', 2)
            .arg(uzunlar_.isEmpty() ? QStringLiteral("none") : uzunlar_.join(u' '));
    }

    QElapsedTimer saat;
    std::optional<bench::DurmaOlcer> durma;
    double ilkMs = -1, hepsiMs = -1;
    int ilkSayfa = 0, sayfa = 0;

private:
    QTimer izci_;
    QElapsedTimer tik_;
    QStringList uzunlar_;
    QPointer<report::PreviewWindow> pencere_;
    QTimer ilkBak_;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The window shows first and draws its page in a later turn: the
        // first page counts once it is drawn and painted.
        if (e->type() == QEvent::Show && ilkMs < 0 && !pencere_)
            if (auto* w = qobject_cast<report::PreviewWindow*>(o)) {
                pencere_ = w;
                QObject::connect(&ilkBak_, &QTimer::timeout, [this] {
                    if (!pencere_ || pencere_->pageView->pixmap().isNull())
                        return;
                    pencere_->pageView->repaint(); // painted, not only scheduled
                    ilkMs = saat.nsecsElapsed() / 1e6;
                    ilkSayfa = pencere_->model().pageCount();
                    ilkBak_.stop();
                });
                ilkBak_.start(0);
            }
        return false;
    }
};

// From the click: the first output (a progress with its count shown), the
// end, the longest stall of the window.
// From the click: when a progress ("Rapor hazırlanıyor...", a file's bar)
// first shows.
class IlerlemeIzi {
public:
    explicit IlerlemeIzi(const QElapsedTimer& saat) : saat_(saat)
    {
        QObject::connect(&bak_, &QTimer::timeout, [this] {
            if (ilkMs >= 0)
                return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QProgressDialog*>(w) && w->isVisible())
                    ilkMs = saat_.nsecsElapsed() / 1e6;
        });
        bak_.start(5);
    }
    QString metin() const
    {
        return ilkMs < 0 ? QStringLiteral("none") : QStringLiteral("%1 s").arg(ilkMs / 1000, 0, 'f', 2);
    }
    double ilkMs = -1;

private:
    const QElapsedTimer& saat_;
    QTimer bak_;
};

class DosyaIzi {
public:
    explicit DosyaIzi(QString yol) : yol_(std::move(yol))
    {
        saat.start();
        durma.emplace();
    }
    QString ozet()
    {
        const double son = saat.nsecsElapsed() / 1e6;
        return QStringLiteral("first output (progress) %1, file %2 s (%3), longest stall %4 ms; stalls over 150 ms "
                              "(ms@ms from the click): %5")
            .arg(ilerleme.metin())
            .arg(son / 1000, 0, 'f', 2)
            .arg(mb(yol_))
            .arg(durma->enUzunMs(), 0, 'f', 0)
            .arg(durma->uzunlar());
    }

    QElapsedTimer saat;
    std::optional<bench::DurmaOlcer> durma;
    IlerlemeIzi ilerleme{saat};

private:
    QString yol_;
};

struct Ekran {
    Ofis o;
    TfrmRaporlar f{o.dm};
    explicit Ekran(const QString& cikti = {})
    {
        f.show();
        f.KaydedilecekDosyaSec = [cikti](const QString&) { return cikti; };
    }
};

QString gelirGider(const QString& klasor, bool dosyaya)
{
    const QString cikti = klasor + QStringLiteral("/gelirgider.xls");
    Ekran e(cikti);
    e.f.PageControl1->setCurrentIndex(2);
    auto* s = e.f.findChild<GelirGiderSekmesi*>();
    s->ComboBoxGelirGiderRaporYili->setCurrentIndex(g_yil - 1990);
    s->RBTumYilR2->setChecked(true);
    s->ChkExcelOrtak->setChecked(dosyaya);
    if (dosyaya) {
        DosyaIzi iz(cikti);
        s->BitBtn4->click();
        return iz.ozet();
    }
    OnizlemeIzi iz;
    s->BitBtn4->click();
    return iz.ozet();
}

void ilkSekme(TfrmRaporlar& f, int tur, int firma, bool dosyaya)
{
    f.setRaporTuru(tur);
    f.DateTimePicker1->setDate(QDate(g_yil, 1, 1));
    f.DateTimePicker2->setDate(QDate(g_yil, 12, 31));
    f.SecilenFirma = firma;
    f.ChkTaslakDahil->setChecked(true);
    f.ChkExcel->setChecked(dosyaya);
}

QString ekstre()
{
    Ekran e;
    ilkSekme(e.f, 5, 1, false);
    OnizlemeIzi iz;
    e.f.BitBtn1->click();
    return iz.ozet();
}

QString cariGenel()
{
    Ekran e;
    ilkSekme(e.f, 7, 0, false);
    OnizlemeIzi iz;
    e.f.BitBtn1->click();
    return iz.ozet();
}

// `tur`: 2 the list by date, 1 the detailed list grouped by type.
QString gider(const QString& klasor, bool dosyaya, int tur = 2)
{
    const QString cikti = klasor + QStringLiteral("/gider.xls");
    Ekran e(cikti);
    e.f.PageControl1->setCurrentIndex(1);
    GiderSekmesi& g = GiderSekmesiBul(e.f);
    g.RadioGroup2Items->button(tur)->setChecked(true);
    g.RBTumYil->setChecked(true);
    g.ComboBoxGiderRaporYili->setCurrentIndex(g_yil - 1990);
    g.ZamanSecildi();
    g.ChkExcelGider->setChecked(dosyaya);
    if (dosyaya) {
        DosyaIzi iz(cikti);
        e.f.BitBtn3->click();
        return iz.ozet();
    }
    OnizlemeIzi iz;
    e.f.BitBtn3->click();
    return iz.ozet();
}

QString tahsilatListesi(const QString& klasor)
{
    const QString cikti = klasor + QStringLiteral("/liste.xls");
    Ekran e(cikti);
    ilkSekme(e.f, 0, 0, true);
    DosyaIzi iz(cikti);
    e.f.BitBtn1->click();
    return iz.ozet();
}

QString kalemListesi(const QString& klasor)
{
    const QString cikti = klasor + QStringLiteral("/kalem.xlsx");
    Ekran e;
    ilkSekme(e.f, 8, 0, false);
    QString sonuc;
    QElapsedTimer t;
    t.start();
    bench::DurmaOlcer durma;
    const IlerlemeIzi ilerleme(t);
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
        sonuc = QStringLiteral("%1 lines; progress shown (first output) %2, grid open %3 s, to its end +%4 ms, "
                               "workbook done %5 s (%6)")
                    .arg(f->cxGrid1->model()->rowCount())
                    .arg(ilerleme.metin())
                    .arg(acildi / 1000.0, 0, 'f', 2)
                    .arg(son - acildi)
                    .arg(t.elapsed() / 1000.0, 0, 'f', 2)
                    .arg(mb(cikti));
        f->reject();
    });
    bekle.start(20);
    e.f.BitBtn1->click();
    return sonuc + QStringLiteral("; closed at %1 s, longest stall %2 ms; stalls over 150 ms (ms@ms from the click): %3")
                       .arg(t.elapsed() / 1000.0, 0, 'f', 2)
                       .arg(durma.enUzunMs(), 0, 'f', 0)
                       .arg(durma.uzunlar());
}

QString ihracat(const QString& klasor)
{
    Ofis o;
    const QString cikti = klasor + QStringLiteral("/FT_paket.xml");
    QElapsedTimer t;
    t.start();
    double ilk = -1;
    SteadySaveFile dosya(cikti); // as the export writes it
    dosya.open(QIODevice::WriteOnly);
    ReadingMoment an(baglanti());
    const int n = VeriPaketiYaz(an.connection(), dosya, 1, QDate(g_yil, 1, 1), QDate(g_yil, 12, 31), PaketTuru::Fatura, [&] {
        if (ilk < 0)
            ilk = t.nsecsElapsed() / 1e6;
    });
    dosya.commit();
    return QStringLiteral("%1 invoices, first document out %2 s, file %3 s (%4)")
        .arg(n)
        .arg(ilk / 1000, 0, 'f', 2)
        .arg(t.nsecsElapsed() / 1e9, 0, 'f', 2)
        .arg(mb(cikti));
}

// ---- the limits ------------------------------------------------------------------

sqlite3* salt()
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(g_dosya.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // As the program waits: a read that meets the log being cut waits for it.
    sqlite3_busy_timeout(db, 5000);
    return db;
}

// Steps `sql` (its ?1 and ?2 the year's first day and the next year's),
// handing each row to `satir`.
qint64 adimla(sqlite3* db, const QByteArray& sql, const std::function<void(sqlite3_stmt*)>& satir)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    const QByteArray ilk = QByteArray::number(g_yil) + "-01-01", son = QByteArray::number(g_yil + 1) + "-01-01";
    sqlite3_bind_text(st, 1, ilk.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, son.constData(), -1, SQLITE_TRANSIENT);
    qint64 n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        satir(st);
        ++n;
    }
    sqlite3_finalize(st);
    return n;
}

// Draws rows of up to twelve texts, 26 rows an A4 landscape page.
class CiplakPdf {
public:
    explicit CiplakPdf(const QString& yol) : pdf_(yol)
    {
        pdf_.setPageSize(QPageSize(QPageSize::A4));
        pdf_.setPageOrientation(QPageLayout::Landscape);
        pdf_.setResolution(1200);
        p_.begin(&pdf_);
        p_.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    }
    void satir(sqlite3_stmt* st)
    {
        static const double xs[] = {0, 10.3, 36.8, 55.8, 83.3, 143, 167, 177, 201, 225, 254, 263.5};
        if (satir_ == 26) {
            pdf_.newPage();
            satir_ = 0;
            ++sayfa_;
        }
        const double mm = 1200 / 25.4;
        for (int c = 0; c < std::min(12, sqlite3_column_count(st)); ++c) {
            const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            p_.drawText(QPointF((10 + xs[c]) * mm, (35 + satir_ * 5.8) * mm), m ? QString::fromUtf8(m) : QString());
        }
        ++satir_;
    }
    int bitir()
    {
        p_.end();
        return sayfa_;
    }

private:
    QPdfWriter pdf_;
    QPainter p_;
    int satir_ = 0, sayfa_ = 1;
};

// The sources of a report, each a SELECT of the year's documents (?1, ?2),
// stepped and drawn.
QString cizimSiniri(const QString& klasor, const char* ad, const std::vector<QByteArray>& kaynaklar)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = salt();
    const QString cikti = klasor + QStringLiteral("/sinir-") + QLatin1String(ad) + QStringLiteral(".pdf");
    CiplakPdf pdf(cikti);
    qint64 satir = 0;
    for (const QByteArray& sql : kaynaklar)
        satir += adimla(db, sql, [&](sqlite3_stmt* st) { pdf.satir(st); });
    const int sayfa = pdf.bitir();
    sqlite3_close(db);
    return QStringLiteral("%1 rows, %2 pages in %3 s (%4)").arg(satir).arg(sayfa).arg(t.nsecsElapsed() / 1e9, 0, 'f', 2).arg(mb(cikti));
}

QString gelirGiderSiniri(const QString& klasor)
{
    return cizimSiniri(klasor, "gelirgider",
                       {"SELECT FTFATURAID, FTFATURASERI, FTFATURATARIHI, FTFATURANO, FTADRESID, FTLIRATURU, FTKDV, "
                        "FTKDVTUTARI, FTTOPLAMTUTAR, FTKAPALI, EFATURATYPE, EFATURAINVOICEID FROM FTFATURA WHERE "
                        "FTFATURATARIHI >= ?1 AND FTFATURATARIHI < ?2 AND FTLIRATURU IN (0, 1) AND FTIPTAL <> 1",
                        "SELECT FTTAHSILMAKBUZUID, FTTAHSILTURU, FTTAHSILMAKBUZUTARIHI, FTTAHSILMAKBUZUSERINO, FTTMFIRMA, "
                        "FTTMLIRATURU, FTTMBANKA, FTTMBANKAHESAPNO, FTTMTOPLAMTUTAR, FTTCEKNO, FTTAHSILMAKBUZUSIRANO FROM "
                        "FTTAHSILMAKBUZU WHERE FTTAHSILMAKBUZUTARIHI >= ?1 AND FTTAHSILMAKBUZUTARIHI < ?2 AND "
                        "FTTMLIRATURU IN (0, 1)",
                        "SELECT FTDEKONTID, FTDSIRANO, FTDTARIH, FTDFIRMA, FTDLIRATURU, FTDTOPLAMTUTAR, FTDKAPALI FROM "
                        "FTDEKONT WHERE FTDTARIH >= ?1 AND FTDTARIH < ?2 AND FTDLIRATURU IN (0, 1) AND FTDKAPALI = 1 AND "
                        "FTDIPTAL <> 1",
                        "SELECT FTTEDIYEMAKBUZUID, FTTEDIYEMAKBUZUSERINO, FTTEDIYEMAKBUZUTARIHI, FTTEDIYEMAKBUZUSIRANO, "
                        "FTTDFIRMA, FTTDLIRATURU, FTTDTOPLAMTUTAR FROM FTTEDIYEMAKBUZU WHERE FTTEDIYEMAKBUZUTARIHI >= ?1 "
                        "AND FTTEDIYEMAKBUZUTARIHI < ?2 AND FTTDLIRATURU IN (0, 1)",
                        "SELECT FTVIRMANID, FTVSIRANO, FTVTARIH, FTVAKTARANFIRMAID, FTVLIRATURU, FTVTUTAR FROM FTVIRMAN "
                        "WHERE FTVTARIH >= ?1 AND FTVTARIH < ?2 AND FTVLIRATURU IN (0, 1)",
                        "SELECT FTVIRMANID, FTVSIRANO, FTVTARIH, FTVAKTARILANFIRMAID, FTVLIRATURU, FTVTUTAR FROM FTVIRMAN "
                        "WHERE FTVTARIH >= ?1 AND FTVTARIH < ?2 AND FTVLIRATURU IN (0, 1)",
                        "SELECT GIDERFATURASIID, FATURANO, FATURATARIHI, ADRESID, TUTAR, KDVORAN, KDVTUTAR, TOPLAMTUTAR, "
                        "KAPALI FROM FTGIDERFATURASI WHERE FATURATARIHI >= ?1 AND FATURATARIHI < ?2",
                        "SELECT FTODEMEMAKBUZUID, TARIHI, ADRESID, TUTAR FROM FTODEMEMAKBUZU WHERE TARIHI >= ?1 AND "
                        "TARIHI < ?2",
                        "SELECT GIDERFISIID, FISNO, FISTARIHI, TUTAR, KDVORAN, KDVTUTAR, TOPLAMTUTAR FROM FTGIDERFISI "
                        "WHERE FISTARIHI >= ?1 AND FISTARIHI < ?2"});
}

QString ekstreSiniri(const QString& klasor)
{
    return cizimSiniri(klasor, "ekstre",
                       {"SELECT FTDTARIH, FTDSIRANO, FTDTOPLAMTUTAR, FTDKAPALI, FTDTESCILNO, FTDTESCILTARIHI FROM FTDEKONT "
                        "WHERE FTDFIRMA = 1 AND FTDTARIH >= ?1 AND FTDTARIH < ?2 AND FTDIPTAL <> 1",
                        "SELECT FTFATURATARIHI, FTFATURASERI, FTFATURANO, FTTOPLAMTUTAR, FTKAPALI, FTDOSYAYIL, FTDOSYANO, "
                        "FTTESCILNO, FTTESCILTARIHI, EFATURATYPE FROM FTFATURA WHERE FTADRESID = 1 AND FTFATURATARIHI >= ?1 "
                        "AND FTFATURATARIHI < ?2 AND FTIPTAL <> 1",
                        "SELECT FTTEDIYEMAKBUZUTARIHI, FTTEDIYEMAKBUZUSERINO, FTTEDIYEMAKBUZUSIRANO, FTTDTOPLAMTUTAR FROM "
                        "FTTEDIYEMAKBUZU WHERE FTTDFIRMA = 1 AND FTTEDIYEMAKBUZUTARIHI >= ?1 AND FTTEDIYEMAKBUZUTARIHI < ?2",
                        "SELECT FTTAHSILMAKBUZUTARIHI, FTTAHSILMAKBUZUSERINO, FTTAHSILMAKBUZUSIRANO, FTTAHSILTURU, "
                        "FTTMTOPLAMTUTAR, FTTKAPATILANFATURASTR FROM FTTAHSILMAKBUZU WHERE FTTMFIRMA = 1 AND "
                        "FTTAHSILMAKBUZUTARIHI >= ?1 AND FTTAHSILMAKBUZUTARIHI < ?2",
                        "SELECT FTVTARIH, FTVSIRANO, FTVTUTAR FROM FTVIRMAN WHERE FTVAKTARANFIRMAID = 1 AND FTVTARIH >= ?1 "
                        "AND FTVTARIH < ?2",
                        "SELECT FTVTARIH, FTVSIRANO, FTVTUTAR FROM FTVIRMAN WHERE FTVAKTARILANFIRMAID = 1 AND FTVTARIH >= ?1 "
                        "AND FTVTARIH < ?2"});
}

QString giderSiniri(const QString& klasor)
{
    return cizimSiniri(klasor, "gider",
                       {"SELECT GIDERTURU, FATURANO, FATURATARIHI, ADRESID, ACIKLAMA, KAPALI, TUTAR, KDVORAN, KDVTUTAR, "
                        "TOPLAMTUTAR FROM FTGIDERFATURASI WHERE FATURATARIHI >= ?1 AND FATURATARIHI < ?2 AND KAPALI = 1",
                        "SELECT FISTURU, FISNO, FISTARIHI, ACIKLAMA, TUTAR, KDVORAN, KDVTUTAR, TOPLAMTUTAR FROM FTGIDERFISI "
                        "WHERE FISTARIHI >= ?1 AND FISTARIHI < ?2",
                        "SELECT FTODEMEMAKBUZUID, TARIHI, ADRESID, ACIKLAMA, TUTAR FROM FTODEMEMAKBUZU WHERE TARIHI >= ?1 "
                        "AND TARIHI < ?2"});
}

QString cariGenelSiniri()
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = salt();
    qint64 n = 0;
    for (const char* sql : {"SELECT FTDFIRMA, SUM(FTDTOPLAMTUTAR) FROM FTDEKONT GROUP BY FTDFIRMA",
                            "SELECT FTADRESID, SUM(FTTOPLAMTUTAR) FROM FTFATURA GROUP BY FTADRESID",
                            "SELECT FTTDFIRMA, SUM(FTTDTOPLAMTUTAR) FROM FTTEDIYEMAKBUZU GROUP BY FTTDFIRMA",
                            "SELECT FTTMFIRMA, SUM(FTTMTOPLAMTUTAR) FROM FTTAHSILMAKBUZU GROUP BY FTTMFIRMA",
                            "SELECT FTVAKTARANFIRMAID, SUM(FTVTUTAR) FROM FTVIRMAN GROUP BY FTVAKTARANFIRMAID",
                            "SELECT FTVAKTARILANFIRMAID, SUM(FTVTUTAR) FROM FTVIRMAN GROUP BY FTVAKTARILANFIRMAID"})
        n += adimla(db, sql, [](sqlite3_stmt*) {});
    sqlite3_close(db);
    return QStringLiteral("%1 sums in %2 s").arg(n).arg(t.nsecsElapsed() / 1e9, 0, 'f', 2);
}

QString xlsxSiniri(const QString& klasor)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = salt();
    QByteArray sql = "SELECT FTFATURATARIHI, FTFATURASERI, FTFATURANO, EFATURAINVOICEID, EFATURAUUID, FTADI, FTVERGINO, "
                     "EFATURASTATUS";
    for (int n = 1; n <= 14; ++n)
        sql += QByteArray(", FTSERBEST") + QByteArray::number(n) + "KODU, FTSERBEST" + QByteArray::number(n) + "DEGER";
    sql += " FROM FTFATURA WHERE FTFATURATARIHI >= ?1 AND FTFATURATARIHI < ?2 AND FTIPTAL <> 1 AND FTLIRATURU = 1 "
           "ORDER BY FTFATURAID";
    const QString cikti = klasor + QStringLiteral("/sinir.xlsx");
    const QByteArray yol = QFile::encodeName(cikti);
    lxw_workbook_options o{};
    o.constant_memory = LXW_TRUE;
    lxw_workbook* kitap = workbook_new_opt(yol.constData(), &o);
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap, nullptr);
    lxw_row_t r = 0;
    adimla(db, sql, [&](sqlite3_stmt* st) {
        ++r;
        for (int c = 0; c < 8; ++c) {
            const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            if (m && *m)
                worksheet_write_string(sayfa, r, lxw_col_t(c), m, nullptr);
        }
        for (int n = 0; n < 14; ++n)
            if (sqlite3_column_type(st, 9 + 2 * n) != SQLITE_NULL)
                worksheet_write_number(sayfa, r, lxw_col_t(8 + n), sqlite3_column_double(st, 9 + 2 * n), nullptr);
    });
    workbook_close(kitap);
    sqlite3_close(db);
    return QStringLiteral("%1 lines in %2 s (%3)").arg(r).arg(t.nsecsElapsed() / 1e9, 0, 'f', 2).arg(mb(cikti));
}

QString ihracatSiniri(const QString& klasor)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = salt();
    const QString cikti = klasor + QStringLiteral("/sinir-paket.xml");
    QFile f(cikti);
    f.open(QIODevice::WriteOnly);
    QXmlStreamWriter x(&f);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("paket"));
    const qint64 n = adimla(db,
                            "SELECT * FROM FTFATURA WHERE FTADRESID = 1 AND FTFATURATARIHI >= ?1 AND FTFATURATARIHI < ?2 "
                            "AND FTIPTAL <> 1 ORDER BY FTFATURATARIHI",
                            [&](sqlite3_stmt* st) {
                                x.writeStartElement(QStringLiteral("fatura"));
                                for (int k = 0; k < sqlite3_column_count(st); ++k)
                                    x.writeTextElement(QString::fromUtf8(sqlite3_column_name(st, k)),
                                                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k))));
                                x.writeEndElement();
                            });
    x.writeEndDocument();
    f.close();
    sqlite3_close(db);
    return QStringLiteral("%1 invoices in %2 s (%3)").arg(n).arg(t.nsecsElapsed() / 1e9, 0, 'f', 2).arg(mb(cikti));
}

QString listeSiniri(const QString& klasor)
{
    // The list's own statement (kind 0, the year), its rows stepped forward
    // only and every value written as text.
    QElapsedTimer t;
    t.start();
    auto c = Connection::openSqlite(g_dosya, false);
    RaporIstegi istek;
    istek.tur = 0;
    istek.ilk = QDate(g_yil, 1, 1);
    istek.son = QDate(g_yil, 12, 31);
    istek.taslakDahil = true;
    const BelgeListesi& liste = BelgeListesiGetir(0);
    QSqlQuery q = c->query(BelgeListesiSorgusu(liste, istek), BelgeListesiParametreleri(liste, istek));
    const QString cikti = klasor + QStringLiteral("/sinir-liste.xls");
    QFile f(cikti);
    f.open(QIODevice::WriteOnly);
    qint64 n = 0;
    while (q.next()) {
        QByteArray satir;
        for (int k = 0; k < q.record().count(); ++k) {
            satir += q.value(k).toString().toUtf8();
            satir += '\t';
        }
        f.write(satir + "\r\n");
        ++n;
    }
    f.close();
    return QStringLiteral("%1 rows in %2 s (%3)").arg(n).arg(t.nsecsElapsed() / 1e9, 0, 'f', 2).arg(mb(cikti));
}

// A year's report at 1M holds its moment for minutes while the other
// workstations save; what its end costs them shows without the report.
QString anTut()
{
    const int saniye = qEnvironmentVariableIsSet("BENCH_AN") ? qEnvironmentVariableIntValue("BENCH_AN") : 200;
    Ofis o;
    std::optional<ReadingMoment> an(std::in_place, *o.dm.ADOConnection1);
    an->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA WHERE FTFATURAID < 100"));
    QEventLoop bekle;
    QTimer::singleShot(saniye * 1000, &bekle, &QEventLoop::quit);
    bekle.exec();
    const QString log = mb(g_dosya + QStringLiteral("-wal"));
    an.reset();
    QTimer::singleShot(5000, &bekle, &QEventLoop::quit);
    bekle.exec();
    return QStringLiteral("held %1 s, the log %2 at the release, %3 five seconds after")
        .arg(saniye)
        .arg(log, mb(g_dosya + QStringLiteral("-wal")));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_yillik_raporlar OFFICE.db [year [measurement...]]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program starts (BENCH_TZ=0: as it started before, TZ unset).
    if (qEnvironmentVariable("BENCH_TZ") != QLatin1String("0"))
        kf::readLocalZoneOnce();
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir kopya;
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
    g_yil = argc > 2 && std::atoi(argv[2]) > 0 ? std::atoi(argv[2]) : bench::ofisYili(g_dosya);
    std::printf("year %d of %s\n", g_yil, argv[1]);
    const QString klasor = kopya.path();
    QStringList secilen;
    for (int i = 3; i < argc; ++i)
        secilen << QString::fromLocal8Bit(argv[i]);
    if (secilen.isEmpty() || secilen.contains(QStringLiteral("item report")) || secilen.contains(QStringLiteral("xlsx limit")))
        std::printf("%s\n", qPrintable(bench::kalemKodlariniDuzelt(g_dosya)));
    // Each runs beside another workstation that saves all along.
    const auto olc = [&](const char* ad, const std::function<QString()>& is) {
        if (!secilen.isEmpty() && !secilen.contains(QString::fromLatin1(ad)))
            return;
        const QString ad2 = QStringLiteral("%1 [load %2]").arg(QLatin1String(ad), yuk());
        const QByteArray adBaytlari = ad2.toUtf8();
        std::optional<bench::DiskYazici> yazici;
        if (qEnvironmentVariable("BENCH_YAZICI") == QLatin1String("1"))
            yazici.emplace(QFileInfo(g_dosya).absolutePath());
        std::vector<std::unique_ptr<bench::BaskaMasa>> masalar;
        bool masaSayisiVar = false;
        const int masaSayisi = qEnvironmentVariableIntValue("BENCH_MASA", &masaSayisiVar);
        for (int i = 0; i < (masaSayisiVar ? masaSayisi : 1); ++i)
            masalar.push_back(std::make_unique<bench::BaskaMasa>(g_dosya));
        bench::ayriSurecteOlc(adBaytlari.constData(), is);
        // Each desk holds the ends of the pipes made before it: the last
        // made stops first, or the first would wait for an end never closed.
        QStringList satirlar;
        for (auto m = masalar.rbegin(); m != masalar.rend(); ++m)
            satirlar.prepend((*m)->ozet());
        for (const QString& satir : satirlar)
            std::printf("%-26s %s\n", "", qPrintable(satir));
        if (yazici)
            std::printf("%-26s %s\n", "", qPrintable(yazici->ozet()));
    };
    olc("income/expense limit", [&] { return gelirGiderSiniri(klasor); });
    olc("income/expense preview", [&] { return gelirGider(klasor, false); });
    olc("income/expense .xls file", [&] { return gelirGider(klasor, true); });
    olc("statement limit", [&] { return ekstreSiniri(klasor); });
    olc("statement preview", [&] { return ekstre(); });
    olc("balance list limit", [&] { return cariGenelSiniri(); });
    olc("balance list", [&] { return cariGenel(); });
    olc("expense limit", [&] { return giderSiniri(klasor); });
    olc("expense preview", [&] { return gider(klasor, false); });
    olc("expense .xls file", [&] { return gider(klasor, true); });
    olc("expense grouped preview", [&] { return gider(klasor, false, 1); });
    olc("xlsx limit", [&] { return xlsxSiniri(klasor); });
    olc("item report", [&] { return kalemListesi(klasor); });
    olc("export limit", [&] { return ihracatSiniri(klasor); });
    olc("export package", [&] { return ihracat(klasor); });
    olc("list limit", [&] { return listeSiniri(klasor); });
    olc("collection list .xls file", [&] { return tahsilatListesi(klasor); });
    if (secilen.contains(QStringLiteral("moment held")))
        olc("moment held", [&] { return anTut(); });
    return 0;
}
