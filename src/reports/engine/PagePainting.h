#pragma once
// Painting a prepared report on a paged device page by page, with a look at
// the user between pages: a long report's PDF or print run shows its
// progress, keeps the window answering and may be stopped.
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace kf::report {

struct PageModel;

// After each page painted: the pages done and the pages in all; false stops.
using PaintProgress = std::function<bool(int pagesDone, int pages)>;

enum class Painted { Whole, Failed, Stopped };

// Sets up the device for the model's sheet and paints every page, asking
// `progress` after each. A stopped print run is aborted where the print
// system allows it.
Painted paintPages(QPagedPaintDevice& device, const PageModel& model, const PaintProgress& progress);

// The PDF is written beside `path` and takes its place only when it is
// whole: a failure or a stop leaves no half file (and an earlier file as it was).
Painted writePdf(const PageModel& model, const QString& path, const PaintProgress& progress);

// The progress of painting over `owner` ("İptal" stops it): shown at once for
// a long report (pages kept in a file), otherwise once the painting has
// taken 100 ms, so a short one shows nothing and processes no events.
PaintProgress paintingProgress(QWidget* owner, const QString& text, const PageModel& model);

} // namespace kf::report
