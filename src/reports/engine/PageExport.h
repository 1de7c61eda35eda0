#pragma once
// A prepared layout saved in the formats the preview offers besides PDF:
// plain text, RTF and HTML from the page model (every text where it was
// printed, line by line), and a workbook with one typed row per detail row.
#include <QString>

#include "reports/engine/PageModel.h"

namespace kf::report {

class Report;

// The texts of a page as lines: texts whose tops lie within half a
// millimetre form one line, left to right, joined by tabs.
QStringList pageLines(const PageModel& model, int pageIndex);

bool writeText(const PageModel& model, const QString& path); // UTF-8 with its mark, CR LF, form feed between pages
bool writeRtf(const PageModel& model, const QString& path);
bool writeHtml(const PageModel& model, const QString& path);
// One sheet: the captions of the detail band's data fields (from the column
// header above each, else the field's name), then one row per row of the
// report with numbers, dates and texts as such. Without rows of its own the
// page lines are written as text.
bool writeXlsx(Report& report, const PageModel& model, const QString& path);

// By the file's extension (.pdf, .xlsx, .txt, .rtf, .htm/.html); false for any other.
bool writeByExtension(Report* report, const PageModel& model, const QString& path);

} // namespace kf::report
