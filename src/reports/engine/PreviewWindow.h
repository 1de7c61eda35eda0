#pragma once
#include <QDialog>
#include <QTimer>
#include <functional>

#include <memory>

#include "reports/engine/PageModel.h"

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;

namespace kf::report {

class Preparation;
class Report;

// How a preview opens: at the page's real size, fitted to the window's width
// or with the whole page in view.
enum class OpeningZoom { Actual, PageWidth, WholePage };

// What of a layout the window prepares before it shows: every page, or the
// first (the rest then prepared between the window's events, a slice of
// about kPreparingSliceMs at a time).
enum class Preparing { Whole, FirstPageFirst };
constexpr int kPreparingSliceMs = 25;

// The print preview: page navigation, zoom, printing and saving as PDF or,
// through "Kaydet...", as a workbook, text, RTF or HTML file.
// Built over a layout, its print button prepares the layout again (its
// handlers run again from a fresh state) and prints on the default printer,
// one copy, without a dialog.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // Prepares `report`; the report must outlive the window. With
    // FirstPageFirst the window shows the first page while the rest are
    // prepared: the page label says so ("Sayfa 1 / 37+ (hazırlanıyor)") until
    // the count is known, and the last page, printing and saving wait for the
    // end of the preparation (with its progress; "İptal" leaves them undone).
    explicit PreviewWindow(Report& report, QWidget* parent = nullptr, Preparing preparing = Preparing::Whole);
    ~PreviewWindow() override;
    explicit PreviewWindow(PageModel model, QWidget* parent = nullptr);

    // The pages prepared so far.
    const PageModel& model() const;
    bool preparing() const { return bool(preparation_); }
    // Prepares the rest of the pages now, with the progress; false when the
    // user stopped it (the rest is then prepared between events as before).
    bool finishPreparing();
    int pageIndex() const { return page_; }
    void setPageIndex(int index);
    // 1.0 = 100 %, the page at its real size.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // Fits the page to the window (PageWidth, WholePage) or shows it at 100 %.
    void setFit(OpeningZoom fit);
    OpeningZoom fit() const { return OpeningZoom(fit_); }

    // Where "PDF olarak kaydet" writes; empty cancels. A file dialog unless
    // replaced (tests answer without a window).
    static std::function<QString(QWidget* parent, const QString& suggested)> pdfFileChooser;
    // Where "Kaydet..." writes; the file's extension picks the format (PDF,
    // workbook, text, RTF, HTML; PageExport.h). A file dialog unless replaced.
    static std::function<QString(QWidget* parent, const QString& suggested)> saveFileChooser;
    // Called with every preview once it is shown and its pages are all
    // prepared (tests inspect and close it).
    static std::function<void(PreviewWindow&)> onOpen;

    bool print();
    bool saveAsPdf();
    bool save();
    // What the save commands suggest: the document's name (else the layout's
    // title) as a PDF in the folder the user last chose, else his home folder.
    QString suggestedFile() const;

    QAction* firstAction = nullptr;
    QAction* priorAction = nullptr;
    QAction* nextAction = nullptr;
    QAction* lastAction = nullptr;
    QAction* printAction = nullptr;
    QAction* pdfAction = nullptr;
    QAction* saveAction = nullptr;
    QComboBox* zoomBox = nullptr;
    QLabel* pageLabel = nullptr;
    QLabel* pageView = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void build();
    void refresh();
    // The page label and the buttons, without painting the page again.
    void refreshControls();
    void zoomChosen(int index);
    // One slice of the preparation, and its end.
    void prepareSlice();
    // Runs `advance` (a stretch of the preparation, answering whether it
    // ended, into `ended`); a failure (the rows of a layout read as it goes)
    // shows its message and closes the window: false then.
    bool advanceOrClose(const std::function<bool()>& advance, bool& ended);
    void preparingEnded();
    void announce();

    Report* report_ = nullptr;
    PageModel model_;
    std::unique_ptr<Preparation> preparation_;
    QTimer sliceTimer_;
    bool inPreparation_ = false;
    int page_ = 0;
    double zoom_ = 1.0;
    int fit_ = 0; // 0 fixed zoom, 1 page width, 2 whole page
    QScrollArea* scroll_ = nullptr;
    bool announced_ = false;
};

// A layout prepared for the preview or the printer (prepareLong): a long one
// shows its progress over `owner` with "İptal" and keeps the window
// answering; cancelled, it throws Cancelled.
PageModel prepareWithProgress(Report& report, QWidget* owner);

// The preview as the print commands show it: modal, maximized, at 100 %
// unless told, the first page shown while the rest are prepared; nothing
// when the preparation was cancelled before the first page.
void previewModal(Report& report, QWidget* parent, bool maximized = true,
                  OpeningZoom zoom = OpeningZoom::Actual);
// Not modal; the window deletes itself when closed and emits finished().
// The caller keeps the report alive until then. nullptr when cancelled.
PreviewWindow* previewModeless(Report& report, QWidget* parent, bool maximized = true);

} // namespace kf::report
