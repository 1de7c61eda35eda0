#include "reports/engine/PreviewWindow.h"
#include "platform/ui/Command.h"
#include "platform/ui/FileDialogs.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Progress.h"
#include "reports/engine/DirectPrint.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/PageExport.h"
#include "reports/engine/PagePainting.h"
#include "reports/engine/Render.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace kf::report {

namespace {

struct ZoomChoice {
    const char* text;
    double zoom; // 0: fitted to the window
    int fit;
};

constexpr ZoomChoice kZooms[] = {
    {"%50", 0.5, 0},  {"%75", 0.75, 0}, {"%100", 1.0, 0},          {"%125", 1.25, 0},
    {"%150", 1.5, 0}, {"%200", 2.0, 0}, {"Sayfa Genişliği", 0, 1}, {"Tüm Sayfa", 0, 2},
};
constexpr int kZoom100 = 2;

QString defaultPdfChooser(QWidget* parent, const QString& suggested)
{
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("PDF olarak kaydet"), suggested,
                                                QStringLiteral("PDF dosyaları (*.pdf)"));
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    rememberDialogFolder(path);
    return path;
}

// The formats of "Kaydet...", PDF first (the default).
const char* const kKayitSuzgecleri[][2] = {
    {"PDF dosyası (*.pdf)", "pdf"},       {"Excel dosyası (*.xlsx)", "xlsx"}, {"Metin dosyası (*.txt)", "txt"},
    {"RTF dosyası (*.rtf)", "rtf"},       {"HTML dosyası (*.html)", "html"},
};

QString defaultSaveChooser(QWidget* parent, const QString& suggested)
{
    QStringList suzgecler;
    for (const auto& s : kKayitSuzgecleri) suzgecler << QString::fromUtf8(s[0]);
    QString secilen;
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Kaydet"), suggested, suzgecler.join(QStringLiteral(";;")),
                                                &secilen);
    if (path.isEmpty()) return path;
    rememberDialogFolder(path);
    for (const auto& s : kKayitSuzgecleri)
        if (secilen == QString::fromUtf8(s[0]) && !path.endsWith(u'.' + QLatin1String(s[1]), Qt::CaseInsensitive))
            path += u'.' + QLatin1String(s[1]);
    return path;
}

// A long report's pages are painted with their progress and may be stopped;
// a stopped or failed file is not left behind.
bool pdfYaz(QWidget* owner, const PageModel& model, const QString& path, const QString& hataMetni)
{
    switch (writePdf(model, path, paintingProgress(owner, QStringLiteral("PDF dosyası yazılıyor..."), model))) {
    case Painted::Whole: return true;
    case Painted::Stopped:
        showInfoMessage(QStringLiteral("BİLGİ: PDF kaydı iptal edildi; dosya yazılmadı."));
        return false;
    case Painted::Failed: break;
    }
    showErrorMessage(hataMetni.arg(path));
    return false;
}

// Prepares until `enough` answers true or the end, the progress stepping all
// the while: a source whose part is written beside the window hands the turn
// back before its rows come, and is asked again. False once the user pressed
// "İptal".
bool advanceStepping(Preparation& p, DeferredProgress& progress, const std::function<bool()>& enough)
{
    bool cancelled = false;
    const auto done = [&] {
        cancelled = cancelled || !progress.step(p.rowsDone(), p.rows());
        return cancelled || (enough && enough());
    };
    while (!p.advance(done) && !done()) {
    }
    return !cancelled;
}

} // namespace

PageModel prepareWithProgress(Report& report, QWidget* owner)
{
    // A short report prepares without a look at the events; a long one shows
    // its progress and may be cancelled (its first turn well inside the 200 ms
    // a window may stay still).
    DeferredProgress progress(owner, QStringLiteral("Döküm hazırlanıyor..."), 100);
    return prepareLong(report, [&](int rowsDone, int rows) { return progress.step(rowsDone, rows); });
}

std::function<QString(QWidget*, const QString&)> PreviewWindow::saveFileChooser = defaultSaveChooser;
std::function<QString(QWidget*, const QString&)> PreviewWindow::pdfFileChooser = defaultPdfChooser;
std::function<void(PreviewWindow&)> PreviewWindow::onOpen;

PreviewWindow::PreviewWindow(Report& report, QWidget* parent, Preparing preparing) : QDialog(parent), report_(&report)
{
    if (preparing == Preparing::Whole) {
        model_ = prepareWithProgress(report, parent);
    } else {
        // Up to the first page as a whole report would prepare (a summary
        // may end none for long: its progress shows then, and cancels).
        DeferredProgress progress(parent, QStringLiteral("Döküm hazırlanıyor..."), 100);
        preparation_ = std::make_unique<Preparation>(report);
        if (!advanceStepping(*preparation_, progress, [&] { return preparation_->model().pageCount() > 0; }))
            throw Cancelled();
        if (preparation_->ended())
            preparingEnded();
        // The window turns before it is built: what the first page took since
        // the progress's last turn does not add to the building's stillness.
        progress.close();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    build();
    // A slice per timer turn, not as a posted call: posted calls that post the
    // next are run two to a turn of the event loop, the window still for both.
    sliceTimer_.setSingleShot(true);
    sliceTimer_.setInterval(0);
    connect(&sliceTimer_, &QTimer::timeout, this, &PreviewWindow::prepareSlice);
    if (preparation_)
        sliceTimer_.start();
}

PreviewWindow::~PreviewWindow() = default;

const PageModel& PreviewWindow::model() const
{
    return preparation_ ? preparation_->model() : model_;
}

void PreviewWindow::prepareSlice()
{
    // The progress of a preparation finished at the user's word processes
    // events: this slice waits for the next turn.
    if (!preparation_ || inPreparation_)
        return;
    QElapsedTimer clock;
    clock.start();
    bool ended = false;
    if (!advanceOrClose([&] { return preparation_->advance([&] { return clock.elapsed() >= kPreparingSliceMs; }); },
                        ended))
        return;
    if (ended)
        preparingEnded();
    else
        sliceTimer_.start();
    // A slice only adds pages: the shown one stays as it is painted.
    if (pageLabel)
        refreshControls();
}

bool PreviewWindow::finishPreparing()
{
    if (!preparation_)
        return true;
    if (inPreparation_)
        return false;
    DeferredProgress progress(this, QStringLiteral("Döküm hazırlanıyor..."), 100);
    bool ended = false;
    if (!advanceOrClose([&] {
            advanceStepping(*preparation_, progress, {});
            return preparation_->ended();
        }, ended))
        return false;
    progress.close();
    if (ended) {
        preparingEnded();
        refresh();
    } else {
        sliceTimer_.start();
    }
    return ended;
}

bool PreviewWindow::advanceOrClose(const std::function<bool()>& advance, bool& ended)
{
    inPreparation_ = true;
    try {
        ended = advance();
    } catch (const std::exception& e) {
        // A layout whose rows are read as it goes can fail half way: the
        // pages so far are no whole report.
        inPreparation_ = false;
        preparation_.reset();
        showError(e);
        reject();
        return false;
    }
    inPreparation_ = false;
    return true;
}

void PreviewWindow::preparingEnded()
{
    model_ = preparation_->takeModel();
    preparation_.reset();
    if (isVisible())
        announce();
}

void PreviewWindow::announce()
{
    if (announced_ || preparation_)
        return;
    announced_ = true;
    QTimer::singleShot(0, this, [this] {
        if (onOpen)
            onOpen(*this);
    });
}

PreviewWindow::PreviewWindow(PageModel model, QWidget* parent) : QDialog(parent), model_(std::move(model))
{
    build();
}

void PreviewWindow::build()
{
    setObjectName(QStringLiteral("OnizlemePenceresi"));
    setWindowTitle(model().title.isEmpty() ? QStringLiteral("Önizleme") : model().title);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(900, 700);

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* st = style();
    firstAction = bar->addAction(st->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("İlk"));
    firstAction->setShortcut(Qt::CTRL | Qt::Key_Home);
    priorAction = bar->addAction(st->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("Önceki"));
    priorAction->setShortcut(Qt::Key_PageUp);
    pageLabel = new QLabel(this);
    pageLabel->setMargin(6);
    bar->addWidget(pageLabel);
    nextAction = bar->addAction(st->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral("Sonraki"));
    nextAction->setShortcut(Qt::Key_PageDown);
    lastAction = bar->addAction(st->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Son"));
    lastAction->setShortcut(Qt::CTRL | Qt::Key_End);
    bar->addSeparator();
    zoomBox = new QComboBox(this);
    for (const ZoomChoice& z : kZooms)
        zoomBox->addItem(QString::fromUtf8(z.text));
    zoomBox->setCurrentIndex(kZoom100);
    bar->addWidget(zoomBox);
    bar->addSeparator();
    printAction = bar->addAction(st->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&Yazdır"));
    printAction->setShortcut(Qt::CTRL | Qt::Key_P);
    pdfAction = bar->addAction(st->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("&PDF olarak kaydet"));
    pdfAction->setShortcut(Qt::CTRL | Qt::Key_S);
    saveAction = bar->addAction(st->standardIcon(QStyle::SP_DriveFDIcon), QStringLiteral("&Kaydet..."));
    bar->addSeparator();
    QAction* closeAction = bar->addAction(st->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Kapat"));

    pageView = new QLabel;
    pageView->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(pageView);
    scroll_->setWidgetResizable(true);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(bar);
    l->addWidget(scroll_, 1);

    connect(firstAction, &QAction::triggered, this, [this] { setPageIndex(0); });
    connect(priorAction, &QAction::triggered, this, [this] { setPageIndex(page_ - 1); });
    connect(nextAction, &QAction::triggered, this, [this] { setPageIndex(page_ + 1); });
    connect(lastAction, &QAction::triggered, this, [this] {
        if (finishPreparing())
            setPageIndex(model().pageCount() - 1);
    });
    connect(zoomBox, &QComboBox::currentIndexChanged, this, &PreviewWindow::zoomChosen);
    connect(printAction, &QAction::triggered, this, &PreviewWindow::print);
    connect(pdfAction, &QAction::triggered, this, &PreviewWindow::saveAsPdf);
    connect(saveAction, &QAction::triggered, this, &PreviewWindow::save);
    connect(closeAction, &QAction::triggered, this, &QDialog::reject);
    refresh();
}

void PreviewWindow::setPageIndex(int index)
{
    const int clamped = qBound(0, index, qMax(0, model().pageCount() - 1));
    if (clamped == page_)
        return;
    page_ = clamped;
    refresh();
}

void PreviewWindow::setZoom(double zoom)
{
    fit_ = 0;
    zoom_ = qBound(0.1, zoom, 8.0);
    refresh();
}

void PreviewWindow::setFit(OpeningZoom fit)
{
    // The box shows the choice and its signal sets it.
    const int wanted = fit == OpeningZoom::PageWidth ? int(std::size(kZooms)) - 2
                       : fit == OpeningZoom::WholePage ? int(std::size(kZooms)) - 1
                                                       : kZoom100;
    if (zoomBox->currentIndex() == wanted)
        zoomChosen(wanted);
    else
        zoomBox->setCurrentIndex(wanted);
}

void PreviewWindow::zoomChosen(int index)
{
    if (index < 0 || index >= int(std::size(kZooms)))
        return;
    fit_ = kZooms[index].fit;
    if (!fit_)
        zoom_ = kZooms[index].zoom;
    refresh();
}

void PreviewWindow::refreshControls()
{
    const int n = model().pageCount();
    // The count is said only once it is known.
    if (preparation_)
        pageLabel->setText(QStringLiteral("Sayfa %1 / %2+ (hazırlanıyor)").arg(page_ + 1).arg(n));
    else
        pageLabel->setText(n ? QStringLiteral("Sayfa %1 / %2").arg(page_ + 1).arg(n) : QStringLiteral("Sayfa yok"));
    firstAction->setEnabled(page_ > 0);
    priorAction->setEnabled(page_ > 0);
    nextAction->setEnabled(page_ + 1 < n);
    lastAction->setEnabled(page_ + 1 < n || preparation_);
    printAction->setEnabled(n > 0);
    pdfAction->setEnabled(n > 0);
    saveAction->setEnabled(n > 0);
}

void PreviewWindow::refresh()
{
    refreshControls();
    // A window not yet shown draws its page as it shows, at its opening zoom
    // and size: drawn before, the page would be drawn twice.
    if (!isVisible())
        return;
    const PageModel& m = model();
    if (!m.pageCount()) {
        pageView->setPixmap({});
        return;
    }
    const double screenDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    if (fit_) {
        const QSize room = scroll_->viewport()->size() - QSize(16, 16);
        const double pageW = m.paperMm.width() / 25.4 * screenDpi;
        const double pageH = m.paperMm.height() / 25.4 * screenDpi;
        zoom_ = room.width() / pageW;
        if (fit_ == 2)
            zoom_ = qMin(zoom_, room.height() / pageH);
        zoom_ = qBound(0.1, zoom_, 8.0);
    }
    QImage img = renderPage(m, page_, screenDpi * zoom_);
    img.setDevicePixelRatio(1);
    pageView->setPixmap(QPixmap::fromImage(img));
}

void PreviewWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The window shows in this turn and its page is drawn in the next (before
    // the announcement): a year's preview holds the window still for each
    // half, not for both.
    QTimer::singleShot(0, this, &PreviewWindow::refresh);
    announce();
}

void PreviewWindow::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (fit_)
        refresh();
}

bool PreviewWindow::print()
{
    if (!finishPreparing())
        return false;
    return report_ ? printReport(*report_) : printModel(model_);
}

// After the document printed where the layout names one, else after the
// layout's title without its trailing dots, in the folder the user last chose.
QString PreviewWindow::suggestedFile() const
{
    QString name = report_ ? report_->documentName : QString();
    if (name.isEmpty())
        name = model().title;
    while (name.endsWith(u'.'))
        name.chop(1);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Döküm");
    return suggestedSavePath(name) + QLatin1String(".pdf");
}

bool PreviewWindow::saveAsPdf()
{
    if (!finishPreparing())
        return false;
    const QString suggested = suggestedFile();
    const QString path = pdfFileChooser ? pdfFileChooser(this, suggested) : QString();
    if (path.isEmpty())
        return false;
    return pdfYaz(this, model_, path, QStringLiteral("HATA: PDF dosyası yazılamadı: %1"));
}

bool PreviewWindow::save()
{
    if (!finishPreparing())
        return false;
    const QString suggested = suggestedFile();
    const QString path = saveFileChooser ? saveFileChooser(this, suggested) : QString();
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return pdfYaz(this, model_, path, QStringLiteral("HATA: Dosya yazılamadı: %1"));
    if (!writeByExtension(report_, model_, path)) {
        showErrorMessage(QStringLiteral("HATA: Dosya yazılamadı: %1").arg(path));
        return false;
    }
    return true;
}

void previewModal(Report& report, QWidget* parent, bool maximized, OpeningZoom zoom)
{
    std::unique_ptr<PreviewWindow> made;
    try {
        made = std::make_unique<PreviewWindow>(report, parent, Preparing::FirstPageFirst);
    } catch (const Cancelled&) {
        return;
    }
    PreviewWindow& w = *made;
    w.setFit(zoom);
    if (maximized)
        w.setWindowState(w.windowState() | Qt::WindowMaximized);
    w.exec();
}

PreviewWindow* previewModeless(Report& report, QWidget* parent, bool maximized)
{
    PreviewWindow* w = nullptr;
    try {
        w = new PreviewWindow(report, parent, Preparing::FirstPageFirst);
    } catch (const Cancelled&) {
        return nullptr;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setModal(false);
    if (maximized)
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
    w->show();
    return w;
}

} // namespace kf::report
