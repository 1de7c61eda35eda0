#include "reports/engine/PagePainting.h"

#include "platform/SteadyWriteback.h"
#include "platform/ui/Progress.h"
#include "reports/engine/PageModel.h"
#include "reports/engine/Render.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>

namespace kf::report {

Painted paintPages(QPagedPaintDevice& device, const PageModel& model, const PaintProgress& progress)
{
    device.setPageLayout(pageLayoutOf(model));
    QPainter painter;
    if (!painter.begin(&device))
        return Painted::Failed;
    const int n = model.pageCount();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !device.newPage())
            return Painted::Failed;
        paintPage(painter, model, i);
        if (progress && !progress(i + 1, n)) {
            // Before the painter ends: ending it hands the job to the print system.
            if (auto* printer = dynamic_cast<QPrinter*>(&device))
                printer->abort();
            return Painted::Stopped;
        }
    }
    return painter.end() ? Painted::Whole : Painted::Failed;
}

Painted writePdf(const PageModel& model, const QString& path, const PaintProgress& progress)
{
    // A year's report makes a PDF of hundreds of megabytes, written out as it comes.
    SteadySaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Painted::Failed;
    Painted painted = Painted::Failed;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(model.title);
        pdf.setCreator(QStringLiteral("KelvoFatura"));
        pdf.setResolution(1200);
        painted = paintPages(pdf, model, progress);
    } // the writer finishes its file here
    if (painted != Painted::Whole)
        return painted; // the half-written file goes with `file`
    return file.finish() ? Painted::Whole : Painted::Failed;
}

PaintProgress paintingProgress(QWidget* owner, const QString& text, const PageModel& model)
{
    auto progress = std::make_shared<DeferredProgress>(owner, text, model.file ? 0 : 100);
    return [progress](int pagesDone, int pages) {
        const bool goOn = progress->step(pagesDone, pages);
        // The file's end (fonts, trailer, the write to disk) is one more stretch without events.
        if (goOn && pagesDone == pages)
            QCoreApplication::processEvents();
        return goOn && !progress->cancelled();
    };
}

} // namespace kf::report
