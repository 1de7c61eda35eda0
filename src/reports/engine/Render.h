#pragma once
#include <QImage>
#include <QPageLayout>
#include <QString>

#include "reports/engine/PageModel.h"

class QPainter;
class QPagedPaintDevice;

namespace kf::report {

// Draws one page of the model on a painter whose device starts at the
// sheet's top-left corner; millimetres become device pixels by the device's
// resolution, so the screen, the printer and the PDF paint the same page.
void paintPage(QPainter& painter, const PageModel& model, int pageIndex);

// The sheet of the model, without margins (the layout places everything itself).
QPageLayout pageLayoutOf(const PageModel& model);

// Sets up a paged device (PDF writer, printer) for the model's sheet and
// paints every page on it. False when the device cannot be painted on.
bool paintPages(QPagedPaintDevice& device, const PageModel& model);

// A PDF with the fonts embedded as subsets and the text extractable.
bool writePdf(const PageModel& model, const QString& path);
QImage renderPage(const PageModel& model, int pageIndex, double dpi);
bool writePng(const PageModel& model, int pageIndex, const QString& path, double dpi = 150);

} // namespace kf::report
