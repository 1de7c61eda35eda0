// The preview window, driven as a user would on the offscreen platform.
#include "QtYazdir.h"
#include "PdfYazici.h"
#include "ReportSamples.h"

#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "reports/engine/DirectPrint.h"
#include "reports/engine/PreviewWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kf;
using namespace kf::report;

namespace {

// 60 rows on A5: three pages.
struct PagedList {
    Report r;
    TableRows rows;
    int preparations = 0;
    PagedList() : rows(makeRows())
    {
        r.title = QStringLiteral("Liste Önizleme");
        r.page = PageSetup{PaperSize::A5};
        r.setRows(&rows);
        r.beforePrint = [this](Report&) { ++preparations; };
        r.addBand(BandType::PageHeader, 12).label({0, 0, 80, 6}, QStringLiteral("Müşteri Listesi"), arial(12).bold());
        Band& d = r.addBand(BandType::Detail, 6);
        d.system({0, 0, 10, 5}, SystemData::DetailNumber);
        d.field({12, 0, 80, 5}, QStringLiteral("ADI"));
        r.addBand(BandType::Summary, 8).sum({0, 0, 40, 5}, QStringLiteral("N"), QStringLiteral("#,##0"));
        r.addBand(BandType::PageFooter, 8).system({0, 0, 30, 5}, SystemData::PageNumber);
    }
    static TableRows makeRows()
    {
        std::vector<QVariantList> v;
        for (int i = 1; i <= 60; ++i)
            v.push_back({i, QStringLiteral("FİRMA %1 İTH. İHR. LTD. ŞTİ.").arg(i)});
        return TableRows({QStringLiteral("N"), QStringLiteral("ADI")}, std::move(v));
    }
};

class Preview : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedMessages messages;
    void TearDown() override
    {
        setPrinterFactory({});
        PreviewWindow::onOpen = {};
        PreviewWindow::pdfFileChooser = {};
    }
};

TEST_F(Preview, PagesZoomAndTheToolbar)
{
    PagedList l;
    PreviewWindow w(l.r);
    w.show();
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

} // namespace
