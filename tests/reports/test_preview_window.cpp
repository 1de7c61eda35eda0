// The preview window, driven as a user would on the offscreen platform.
#include "Bekle.h"
#include "QtYazdir.h"
#include "PdfYazici.h"
#include "ReportSamples.h"

#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "reports/engine/DirectPrint.h"
#include "reports/engine/PagePainting.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/PreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace test_preview_window {
using namespace kf;
using namespace kf::report;

namespace {

// 60 rows on A5: three pages.
struct PagedList {
    Report r;
    TableRows rows;
    Band* detail = nullptr;
    Band* footer = nullptr;
    int preparations = 0;
    explicit PagedList(int n = 60) : rows(makeRows(n))
    {
        r.title = QStringLiteral("Liste Önizleme");
        r.page = PageSetup{PaperSize::A5};
        r.setRows(&rows);
        r.beforePrint = [this](Report&) { ++preparations; };
        r.addBand(BandType::PageHeader, 12).label({0, 0, 80, 6}, QStringLiteral("Müşteri Listesi"), arial(12).bold());
        Band& d = r.addBand(BandType::Detail, 6);
        detail = &d;
        d.system({0, 0, 10, 5}, SystemData::DetailNumber);
        d.field({12, 0, 80, 5}, QStringLiteral("ADI"));
        r.addBand(BandType::Summary, 8).sum({0, 0, 40, 5}, QStringLiteral("N"), QStringLiteral("#,##0"));
        footer = &r.addBand(BandType::PageFooter, 8);
        footer->system({0, 0, 30, 5}, SystemData::PageNumber);
    }
    static TableRows makeRows(int n)
    {
        std::vector<QVariantList> v;
        for (int i = 1; i <= n; ++i)
            v.push_back({i, QStringLiteral("FİRMA %1 İTH. İHR. LTD. ŞTİ.").arg(i)});
        return TableRows({QStringLiteral("N"), QStringLiteral("ADI")}, std::move(v));
    }
};

// The same rows a part at a time, the window's turn before every part (as a
// source whose parts are written on a thread of their own answers while one
// runs).
struct RowsBetweenTurns : TableRows {
    explicit RowsBetweenTurns(TableRows all) : TableRows(std::move(all)) {}
    int rowCount() override { return std::min(shown, TableRows::rowCount()); }
    bool readMore() override
    {
        turnFirst = shown < TableRows::rowCount() && !turnFirst;
        if (turnFirst && partMs)
            QThread::msleep(partMs);
        if (turnFirst || shown >= TableRows::rowCount())
            return false;
        shown += 20;
        return true;
    }
    bool moreLater() const override { return turnFirst; }
    int shown = 20;
    bool turnFirst = false;
    int partMs = 0; // how long a part keeps the asker before it says "later"
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Preview : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedMessages messages;
    void TearDown() override
    {
        setPrinterFactory({});
        PreviewWindow::onOpen = {};
        PreviewWindow::pdfFileChooser = {};
        PreviewWindow::saveFileChooser = {};
    }
};

TEST_F(Preview, PagesZoomAndTheToolbar)
{
    PagedList l;
    PreviewWindow w(l.r);
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Liste Önizleme"));
    EXPECT_EQ(w.pageLabel->text(), QStringLiteral("Sayfa 1 / 3"));
    EXPECT_FALSE(w.priorAction->isEnabled());
    // 100 %: the A5 sheet at the screen's resolution.
    const double dpi = w.logicalDpiX();
    EXPECT_NEAR(w.pageView->pixmap().width(), 148 / 25.4 * dpi, 1.5);

    w.nextAction->trigger();
    EXPECT_EQ(w.pageLabel->text(), QStringLiteral("Sayfa 2 / 3"));
    w.lastAction->trigger();
    EXPECT_EQ(w.pageIndex(), 2);
    EXPECT_FALSE(w.nextAction->isEnabled());
    w.nextAction->trigger();
    EXPECT_EQ(w.pageIndex(), 2);
    w.firstAction->trigger();
    EXPECT_EQ(w.pageIndex(), 0);

    w.zoomBox->setCurrentText(QStringLiteral("%200"));
    EXPECT_DOUBLE_EQ(w.zoom(), 2.0);
    EXPECT_NEAR(w.pageView->pixmap().width(), 2 * 148 / 25.4 * dpi, 2);
    w.resize(600, 500);
    w.zoomBox->setCurrentText(QStringLiteral("Tüm Sayfa"));
    EXPECT_LE(w.pageView->pixmap().height(), 500);
    EXPECT_EQ(l.preparations, 1);
}

TEST_F(Preview, PrintingFromThePreviewPreparesAgainAndPrintsEveryPage)
{
    const QString out = dir.filePath(QStringLiteral("yazici.pdf"));
    test::pdfYazicisi(out);
    PagedList l;
    PreviewWindow w(l.r);
    const QStringList shown = w.model().texts(2);
    w.printAction->trigger();
    EXPECT_EQ(l.preparations, 2);
    EXPECT_EQ(test::pdfSayfaSayisi(out), 3);
    EXPECT_EQ(w.model().texts(2), shown); // same totals on the last page
    EXPECT_TRUE(messages.shown().isEmpty());

    test::yaziciYok();
    EXPECT_FALSE(w.print());
    EXPECT_EQ(messages.shown(), QStringList{QString::fromUtf8(kYaziciYokMesaji)});
}

TEST_F(Preview, SaveAsPdfWritesTheShownPages)
{
    PagedList l;
    PreviewWindow w(l.r);
    QString suggested;
    QString answer = dir.filePath(QStringLiteral("liste.pdf"));
    PreviewWindow::pdfFileChooser = [&](QWidget*, const QString& s) {
        suggested = s;
        return answer;
    };
    w.pdfAction->trigger();
    EXPECT_EQ(suggested, QDir::home().filePath(QStringLiteral("Liste Önizleme.pdf")));
    EXPECT_EQ(test::pdfSayfaSayisi(answer), 3);
    EXPECT_EQ(l.preparations, 1);

    answer.clear(); // the user cancelled the file dialog
    EXPECT_FALSE(w.saveAsPdf());
    answer = dir.filePath(QStringLiteral("yok/klasor/liste.pdf"));
    EXPECT_FALSE(w.saveAsPdf());
    EXPECT_EQ(messages.shown(), QStringList{QStringLiteral("HATA: PDF dosyası yazılamadı: ") + answer});
}

// A save suggests the document's own name (else the layout's title without
// its dots) in the user's home folder, then in the folder he chose last;
// never the folder the program was started from.
TEST_F(Preview, SavesSuggestTheDocumentsNameInTheLastFolderUsed)
{
    PagedList l;
    l.r.title = QStringLiteral("Dekont öngörüntü...");
    {
        PreviewWindow w(l.r);
        EXPECT_EQ(w.suggestedFile(), QDir::home().filePath(QStringLiteral("Dekont öngörüntü.pdf")));
    }
    l.r.documentName = QStringLiteral("Dekont 2026/000123");
    PreviewWindow w(l.r);
    EXPECT_EQ(w.suggestedFile(), QDir::home().filePath(QStringLiteral("Dekont 2026-000123.pdf")));
    rememberDialogFolder(dir.filePath(QStringLiteral("baska.pdf")));
    EXPECT_EQ(w.suggestedFile(), dir.filePath(QStringLiteral("Dekont 2026-000123.pdf")));
    // A field's own file wins; a folder that is gone falls back to the last one chosen.
    EXPECT_EQ(dialogFolder(QStringLiteral("/usr/share/doc/x.pdf")), QStringLiteral("/usr/share/doc"));
    EXPECT_EQ(dialogFolder(QStringLiteral("/yok/boyle/bir/klasor/x.pdf")), dir.path());
    rememberDialogFolder(QDir::homePath());
}

TEST_F(Preview, TheModalPreviewOpensMaximizedAndReturnsWhenClosed)
{
    test::SampleInvoice invoice;
    bool seen = false;
    PreviewWindow::onOpen = [&](PreviewWindow& w) {
        seen = true;
        EXPECT_TRUE(w.isModal() || w.windowModality() != Qt::NonModal);
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        EXPECT_DOUBLE_EQ(w.zoom(), 1.0);
        w.grab().save(QStringLiteral(KF_BINARY_DIR) + QStringLiteral("/reports-preview-window.png"));
        w.reject();
    };
    previewModal(invoice, nullptr);
    EXPECT_TRUE(seen);

    // Asked to, it opens with the whole page in view, and keeps it so as it grows.
    seen = false;
    PreviewWindow::onOpen = [&](PreviewWindow& w) {
        seen = true;
        EXPECT_EQ(w.fit(), OpeningZoom::WholePage);
        EXPECT_EQ(w.zoomBox->currentText(), QStringLiteral("Tüm Sayfa"));
        w.resize(700, 500);
        QCoreApplication::processEvents();
        EXPECT_LE(w.pageView->pixmap().height(), 500);
        EXPECT_LT(w.zoom(), 1.0);
        w.reject();
    };
    previewModal(invoice, nullptr, false, OpeningZoom::WholePage);
    EXPECT_TRUE(seen);
}

TEST_F(Preview, AModelessPreviewLetsTheCallerGoOnAndGoesAwayWhenClosed)
{
    PagedList l;
    QPointer<PreviewWindow> w = previewModeless(l.r, nullptr, false);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->isVisible());
    bool finished = false;
    QObject::connect(w, &QDialog::finished, [&] { finished = true; });
    w->close();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(w.isNull());
}

// A year's preview opens in pieces, the window turning between them, so that
// it is still for none of them whole: after the first page is prepared
// (before the window is built), and once the window shows (before its page
// is drawn, once, at the opening zoom and size).
TEST_F(Preview, APreviewOpensInPiecesWithTheWindowTurningBetween)
{
    PagedList l(400);
    const auto previewBuilt = [] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreviewWindow*>(t); p && p->pageView)
                return true;
        return false;
    };
    // The window's own work, due as the first page is done.
    enum { NotDue, Due, RanBeforeTheWindow, RanAfter } turn = NotDue;
    l.footer->afterPrint = [&](Band&, bool) {
        if (turn != NotDue)
            return;
        turn = Due;
        QTimer::singleShot(0, [&] { turn = previewBuilt() ? RanAfter : RanBeforeTheWindow; });
    };
    QPointer<PreviewWindow> w = previewModeless(l.r, nullptr, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(turn, RanBeforeTheWindow);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->pageView->pixmap().isNull()) << "the page was drawn before the window showed";
    KF_BEKLE(!w->pageView->pixmap().isNull());
    EXPECT_NEAR(w->pageView->pixmap().width(), 148 / 25.4 * w->logicalDpiX(), 1.5);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "Son" while a slice is due: the rest is prepared at the user's word alone,
// whatever turns its progress gives the window while parts are written (a
// slice run beside it ended the preparation under it).
TEST_F(Preview, TheRestAtTheUsersWordRunsNoSliceBesideIt)
{
    PagedList l;
    // Parts slower than the progress's turns: the window turns between them,
    // and the slice due then finds the last part.
    RowsBetweenTurns slow(PagedList::makeRows(60));
    slow.partMs = 60;
    l.r.setRows(&slow);
    PreviewWindow w(l.r, nullptr, Preparing::FirstPageFirst);
    ASSERT_TRUE(w.preparing());
    w.lastAction->trigger();
    EXPECT_FALSE(w.preparing());
    EXPECT_EQ(w.pageIndex(), w.model().pageCount() - 1);
    PagedList whole;
    EXPECT_EQ(w.model().pageCount(), prepare(whole.r).pageCount());
}

// The rest of the pages are prepared a slice at a time with the window's own
// timers between every two slices, never two slices to one turn.
TEST_F(Preview, EverySliceOfThePreparationLeavesTheWindowATurn)
{
    PagedList l(400);
    // A timer of the window's, due again well within a slice.
    int ticks = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    // Rows slower than a slice's time: every slice is one row.
    bool slow = false;
    std::vector<int> ticksAtRow;
    // The window's own loop, as the preview runs in it.
    QEventLoop loop;
    l.detail->beforePrint = [&](Band&, bool&) {
        if (!slow)
            return;
        QThread::msleep(kPreparingSliceMs + 5);
        ticksAtRow.push_back(ticks);
        if (ticksAtRow.size() == 6)
            loop.quit();
    };
    QPointer<PreviewWindow> w = previewModeless(l.r, nullptr, false);
    ASSERT_TRUE(w);
    slow = true;
    tick.start();
    QTimer::singleShot(test::kAskiMs, &loop, &QEventLoop::quit);
    loop.exec();
    slow = false;
    ASSERT_EQ(ticksAtRow.size(), 6u) << "hung waiting for six slices";
    for (std::size_t i = 1; i < ticksAtRow.size(); ++i)
        EXPECT_GT(ticksAtRow[i], ticksAtRow[i - 1]) << "slices " << i << " and " << i + 1 << " ran in one turn";
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A long report (pages kept in a file) is painted into its PDF page by page,
// each page reported; a stop half-way leaves no file, and an earlier file
// under the name stays as it was.
TEST_F(Preview, ALongReportsPdfIsPaintedPageByPageAndAStopLeavesNoFile)
{
    PagedList l(400);
    const PageModel model = prepareLong(l.r, {}, 5);
    ASSERT_TRUE(model.file);
    const int n = model.pageCount();
    ASSERT_GE(n, 10);

    const QString pdf = dir.filePath(QStringLiteral("uzun.pdf"));
    QList<int> pages;
    EXPECT_EQ(writePdf(model, pdf,
                       [&](int done, int all) {
                           EXPECT_EQ(all, n);
                           pages << done;
                           return true;
                       }),
              Painted::Whole);
    QList<int> each;
    for (int i = 1; i <= n; ++i)
        each << i;
    EXPECT_EQ(pages, each);
    EXPECT_EQ(test::pdfSayfaSayisi(pdf), n);

    const QString fresh = dir.filePath(QStringLiteral("yeni.pdf"));
    for (const QString& path : {pdf, fresh}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray before = contents(path);
        int asked = 0;
        const auto halfWay = [&](int done, int) {
            ++asked;
            return done < n / 2;
        };
        EXPECT_EQ(writePdf(model, path, halfWay), Painted::Stopped);
        EXPECT_EQ(asked, n / 2);
        EXPECT_EQ(QFile::exists(path), !before.isEmpty());
        EXPECT_EQ(contents(path), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("uzun.pdf")}); // no temporary left
    }
}

// From the preview, the long report's PDF ("PDF olarak kaydet" or "Kaydet..."
// as .pdf) and its print run show their progress with "İptal"; "İptal" stops
// them and says so, leaving no PDF. Not stopped, the PDF has every page.
TEST_F(Preview, SavingOrPrintingALongPreviewShowsProgressAndCanBeCancelled)
{
    PagedList l(400);
    PreviewWindow w(prepareLong(l.r, {}, 5));
    w.show();
    const QString pdf = dir.filePath(QStringLiteral("uzun.pdf"));
    PreviewWindow::pdfFileChooser = [&](QWidget*, const QString&) { return pdf; };
    PreviewWindow::saveFileChooser = [&](QWidget*, const QString&) { return pdf; };
    const QString printed = dir.filePath(QStringLiteral("yazici.pdf"));
    test::pdfYazicisi(printed);

    struct Case {
        const char* name;
        std::function<bool()> run;
        const char* shown;
        const char* progressText;
    };
    const Case cases[] = {
        {"PDF olarak kaydet", [&] { return w.saveAsPdf(); }, "BİLGİ: PDF kaydı iptal edildi; dosya yazılmadı.",
         "PDF dosyası yazılıyor..."},
        {"Kaydet...", [&] { return w.save(); }, "BİLGİ: PDF kaydı iptal edildi; dosya yazılmadı.",
         "PDF dosyası yazılıyor..."},
        {"Yazdır", [&] { return w.print(); }, "BİLGİ: Yazdırma iptal edildi.", "Döküm yazıcıya gönderiliyor..."},
    };
    const auto progressDialog = [] {
        for (QWidget* x : QApplication::allWidgets())
            if (auto* p = qobject_cast<QProgressDialog*>(x); p && p->objectName() == QLatin1String("Progress"))
                return p;
        return static_cast<QProgressDialog*>(nullptr);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        QString label;
        QTimer::singleShot(0, &w, [&] {
            QProgressDialog* p = progressDialog();
            ASSERT_NE(p, nullptr);
            label = p->labelText();
            p->cancel();
        });
        EXPECT_FALSE(c.run());
        EXPECT_EQ(label, QString::fromUtf8(c.progressText));
        EXPECT_EQ(messages.shown(), QStringList{QString::fromUtf8(c.shown)});
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(progressDialog(), nullptr); // gone with the run
    }

    messages.clear();
    EXPECT_TRUE(w.saveAsPdf());
    EXPECT_EQ(test::pdfSayfaSayisi(pdf), w.model().pageCount());
    EXPECT_TRUE(w.print());
    EXPECT_EQ(test::pdfSayfaSayisi(printed), w.model().pageCount());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The print commands' preview shows a long report's first page at once and
// prepares the rest between its events: the page label names the count only
// once it is known, and the pages, their sums and their numbers are those of
// one preparation from the start. The last page, the print and the PDF wait
// for the end; a window closed before it leaves the layout to prepare anew.
TEST_F(Preview, ALongReportShowsItsFirstPageWhileTheRestArePrepared)
{
    PagedList whole(400);
    const PageModel expected = prepare(whole.r);
    const int n = expected.pageCount();
    ASSERT_GE(n, 10);
    const auto samePages = [&](const PageModel& m) {
        ASSERT_EQ(m.pageCount(), n);
        for (int p = 0; p < n; ++p)
            EXPECT_EQ(m.texts(p), expected.texts(p)) << "page " << p + 1;
    };

    PagedList l(400);
    {
        QPointer<PreviewWindow> w = previewModeless(l.r, nullptr, false);
        ASSERT_TRUE(w);
        // Before any event: one page, and no count yet.
        EXPECT_TRUE(w->preparing());
        EXPECT_EQ(w->model().pageCount(), 1);
        EXPECT_EQ(w->model().texts(0), expected.texts(0));
        EXPECT_EQ(w->pageLabel->text(), QStringLiteral("Sayfa 1 / 1+ (hazırlanıyor)"));
        EXPECT_TRUE(w->lastAction->isEnabled());
        KF_BEKLE(!w->preparing());
        EXPECT_FALSE(w->pageView->pixmap().isNull());
        EXPECT_EQ(w->pageLabel->text(), QStringLiteral("Sayfa 1 / %1").arg(n));
        samePages(w->model());
        EXPECT_EQ(l.preparations, 1);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "Son", the print and the PDF before the end: each prepares the rest first.
    const QString pdf = dir.filePath(QStringLiteral("uzun.pdf"));
    PreviewWindow::pdfFileChooser = [&](QWidget*, const QString&) { return pdf; };
    const QString printed = dir.filePath(QStringLiteral("yazici.pdf"));
    test::pdfYazicisi(printed);
    const struct {
        const char* name;
        std::function<void(PreviewWindow&)> run;
    } cases[] = {
        {"Son", [](PreviewWindow& w) { w.lastAction->trigger(); }},
        {"Yazdır", [&](PreviewWindow& w) { EXPECT_TRUE(w.print()); EXPECT_EQ(test::pdfSayfaSayisi(printed), n); }},
        {"PDF", [&](PreviewWindow& w) { EXPECT_TRUE(w.saveAsPdf()); EXPECT_EQ(test::pdfSayfaSayisi(pdf), n); }},
    };
    // Whether the rows are all there or come a part at a time between turns.
    RowsBetweenTurns betweenTurns(PagedList::makeRows(400));
    const struct {
        const char* name;
        RowSource* rows;
    } sources[] = {{"rows at once", &l.rows}, {"rows between turns", &betweenTurns}};
    for (const auto& from : sources) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(from.name) + ", " + c.name);
            l.r.setRows(from.rows);
            betweenTurns.shown = 20;
            PreviewWindow w(l.r, nullptr, Preparing::FirstPageFirst);
            ASSERT_TRUE(w.preparing());
            c.run(w);
            EXPECT_FALSE(w.preparing());
            samePages(w.model());
        }
    }
    l.r.setRows(&l.rows);
    PreviewWindow last(l.r, nullptr, Preparing::FirstPageFirst);
    last.lastAction->trigger();
    EXPECT_EQ(last.pageIndex(), n - 1);
    EXPECT_EQ(last.pageLabel->text(), QStringLiteral("Sayfa %1 / %1").arg(n));

    // Closed half-way, the layout prepares whole the next time.
    {
        PreviewWindow w(l.r, nullptr, Preparing::FirstPageFirst);
    }
    samePages(prepare(l.r));

    // The modal preview is handed to onOpen once every page is there.
    int seen = 0;
    PreviewWindow::onOpen = [&](PreviewWindow& w) {
        ++seen;
        EXPECT_FALSE(w.preparing());
        samePages(w.model());
        w.reject();
    };
    previewModal(l.r, nullptr, false);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
} // namespace test_preview_window
