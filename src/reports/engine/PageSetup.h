#pragma once
#include <QSizeF>
#include <QString>

namespace kf::report {

enum class PaperSize { Letter, LetterSmall, A4, A5, Custom };
enum class Orientation { Portrait, Landscape };

// The page of a layout, in millimetres. A named paper size keeps its own
// width and length: `width` and `length` count only for Custom paper, so a
// stored page size never changes a layout designed for named paper.
struct PageSetup {
    PaperSize paper = PaperSize::A4;
    Orientation orientation = Orientation::Portrait;
    double width = 210;
    double length = 297;
    double top = 10;
    double bottom = 10;
    double left = 10;
    double right = 10;

    // Width and length of the sheet as it is printed (orientation applied).
    QSizeF paperSizeMm() const;
    double bandWidth() const { return paperSizeMm().width() - left - right; }
};

QSizeF namedPaperSizeMm(PaperSize paper); // portrait; Custom gives an empty size
QString paperName(PaperSize paper);

} // namespace kf::report
