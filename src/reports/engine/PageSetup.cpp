#include "reports/engine/PageSetup.h"

namespace kf::report {

QSizeF namedPaperSizeMm(PaperSize paper)
{
    switch (paper) {
    case PaperSize::Letter:
    case PaperSize::LetterSmall: return {215.9, 279.4};
    case PaperSize::A4: return {210, 297};
    case PaperSize::A5: return {148, 210};
    case PaperSize::Custom: break;
    }
    return {};
}

QString paperName(PaperSize paper)
{
    switch (paper) {
    case PaperSize::Letter: return QStringLiteral("Letter");
    case PaperSize::LetterSmall: return QStringLiteral("Letter Small");
    case PaperSize::A4: return QStringLiteral("A4");
    case PaperSize::A5: return QStringLiteral("A5");
    case PaperSize::Custom: break;
    }
    return QStringLiteral("Custom");
}

QSizeF PageSetup::paperSizeMm() const
{
    QSizeF s = namedPaperSizeMm(paper);
    if (s.isEmpty()) {
        // A custom sheet with no usable size (a stored row of zeros) prints on A4
        // rather than on nothing.
        s = width > 0 && length > 0 ? QSizeF(width, length) : QSizeF(210, 297);
    }
    if (orientation == Orientation::Landscape)
        s.transpose();
    return s;
}

} // namespace kf::report
