#pragma once
#include <QDialog>
#include <functional>

#include "reports/engine/PageModel.h"

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;

namespace kf::report {

class Report;

// How a preview opens: at the page's real size, fitted to the window's width
// or with the whole page in view.
enum class OpeningZoom { Actual, PageWidth, WholePage };

// The print preview: page navigation, zoom, printing and saving as PDF or,
// through "Kaydet...", as a workbook, text, RTF or HTML file.
// Built over a layout, its print button prepares the layout again (its
// handlers run again from a fresh state) and prints on the default printer,
// one copy, without a dialog.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // Prepares `report`; the report must outlive the window.
    explicit PreviewWindow(Report& report, QWidget* parent = nullptr);
    explicit PreviewWindow(PageModel model, QWidget* parent = nullptr);

    const PageModel& model() const { return model_; }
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
    // Called with every preview as it opens (tests inspect and close it).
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
    void zoomChosen(int index);

    Report* report_ = nullptr;
    PageModel model_;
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
// unless told; nothing when the preparation was cancelled.
void previewModal(Report& report, QWidget* parent, bool maximized = true,
                  OpeningZoom zoom = OpeningZoom::Actual);
// Not modal; the window deletes itself when closed and emits finished().
// The caller keeps the report alive until then. nullptr when cancelled.
PreviewWindow* previewModeless(Report& report, QWidget* parent, bool maximized = true);

} // namespace kf::report
