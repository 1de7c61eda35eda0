/*
 * Draws a prepared page model with a QPainter. A page's primitives are kept in millimetres and are
 * scaled by the target device's logical DPI, so one routine serves screen images, PNG files and
 * paged devices. renderPage makes a white RGB image sized to the paper at a given DPI and paints
 * into it, and writePng saves that image. paintPages and writePdf hand an empty progress to their
 * progress-taking forms and are true only when every page painted. pageLayoutOf maps the model's
 * paper and orientation onto a Qt page layout with zero margins.
 */
#include "reports/engine/Render.h"
#include "reports/engine/PagePainting.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <vector>

namespace kf::report {

namespace {

QPageSize pageSizeOf(const PageModel& m)
{
    switch (m.paper) {
    case PaperSize::Letter: return QPageSize(QPageSize::Letter);
    case PaperSize::LetterSmall: return QPageSize(QPageSize::LetterSmall);
    case PaperSize::A4: return QPageSize(QPageSize::A4);
    case PaperSize::A5: return QPageSize(QPageSize::A5);
    // Custom falls through to the model's own millimetre size; a landscape one is transposed here,
    // the orientation itself being passed apart by pageLayoutOf.
    case PaperSize::Custom: break;
    }
    QSizeF s = m.paperMm;
    if (m.orientation == Orientation::Landscape)
        s.transpose();
    return QPageSize(s, QPageSize::Millimeter, QStringLiteral("Custom"), QPageSize::ExactMatch);
}

QPen penOf(const Pen& pen, double scale)
{
    // NoPen stays NoPen whatever its width. A width of zero or less gives Qt's cosmetic pen of
    // width 0; others go from mm to pixels, e.g. 0.5 mm at 96 dpi is about 1.89 px.
    if (pen.style == Qt::NoPen)
        return Qt::NoPen;
    QPen p(pen.color, pen.width > 0 ? pen.width * scale : 0, pen.style, Qt::FlatCap, Qt::MiterJoin);
    return p;
}

} // namespace

QPageLayout pageLayoutOf(const PageModel& model)
{
    return QPageLayout(pageSizeOf(model),
                       model.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void paintPage(QPainter& painter, const PageModel& model, int pageIndex)
{
    // An index out of range paints nothing and leaves the painter as it was.
    if (pageIndex < 0 || pageIndex >= model.pageCount())
        return;
    // Millimetres to device pixels: at 96 dpi sx is about 3.78, so a 210 mm width spans about 794
    // px.
    const double sx = painter.device()->logicalDpiX() / 25.4;
    const double sy = painter.device()->logicalDpiY() / 25.4;
    auto px = [&](const QRectF& r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };

    std::vector<QFont> fonts;
    fonts.reserve(model.fonts.size());
    // Fonts are rebuilt for the painter's device so their sizes follow its resolution; their
    // indices match model.fonts.
    for (const Font& f : model.fonts)
        fonts.push_back(QFont(f.qfont(), painter.device()));

    // Saved and restored so the hints, clip, pen, brush and font set below do not outlive the
    // call.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // -1 makes the first text set its font; after that setFont runs only when the index changes.
    int currentFont = -1;
    bool clipping = false;
    for (const Primitive& p : model.page(pageIndex).items) {
        // The clip is per primitive: a clipped one sets its own rectangle, and the next unclipped
        // one turns clipping off.
        if (p.clipped) {
            painter.setClipRect(px(p.clip));
            clipping = true;
        } else if (clipping) {
            painter.setClipping(false);
            clipping = false;
        }
        switch (p.type) {
        case Primitive::Type::Text: {
            // An unknown font index keeps the font already set and draws in black.
            if (p.font < fonts.size() && currentFont != p.font) {
                painter.setFont(fonts[p.font]);
                currentFont = p.font;
            }
            painter.setPen(p.font < model.fonts.size() ? model.fonts[p.font].color : QColor(Qt::black));
            painter.drawText(px(p.rect), int(p.align) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, p.text);
            break;
        }
        case Primitive::Type::Line:
            painter.setPen(penOf(p.pen, sx));
            painter.drawLine(QPointF(p.rect.left() * sx, p.rect.top() * sy),
                             QPointF(p.rect.right() * sx, p.rect.bottom() * sy));
            break;
        case Primitive::Type::Rect:
            painter.setPen(penOf(p.pen, sx));
            // A fully transparent fill draws no brush at all.
            painter.setBrush(p.fill.alpha() ? QBrush(p.fill) : Qt::NoBrush);
            if (p.radius > 0)
                painter.drawRoundedRect(px(p.rect), p.radius * sx, p.radius * sy);
            else
                painter.drawRect(px(p.rect));
            break;
        case Primitive::Type::Ellipse:
            painter.setPen(penOf(p.pen, sx));
            painter.setBrush(p.fill.alpha() ? QBrush(p.fill) : Qt::NoBrush);
            painter.drawEllipse(px(p.rect));
            break;
        case Primitive::Type::Image:
            if (p.image)
                painter.drawImage(px(p.rect), *p.image);
            break;
        }
    }
    painter.restore();
}

bool paintPages(QPagedPaintDevice& device, const PageModel& model)
{
    return paintPages(device, model, PaintProgress()) == Painted::Whole;
}

bool writePdf(const PageModel& model, const QString& path)
{
    return writePdf(model, path, PaintProgress()) == Painted::Whole;
}

QImage renderPage(const PageModel& model, int pageIndex, double dpi)
{
    // Rounded to the nearest pixel and at least 1: A4 width at 96 dpi is 210*96/25.4+0.5 = 794.2,
    // so 794 px.
    const QSize size(qMax(1, int(model.paperMm.width() * dpi / 25.4 + 0.5)),
                     qMax(1, int(model.paperMm.height() * dpi / 25.4 + 0.5)));
    QImage img(size, QImage::Format_RGB32);
    // Stored so the painter's logicalDpi reads back the asked DPI: 96/0.0254+0.5 gives 3780 dots
    // per metre.
    const int dpm = int(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    // The new image's pixels are undefined until filled, so the page starts white.
    img.fill(Qt::white);
    QPainter painter(&img);
    paintPage(painter, model, pageIndex);
    painter.end();
    return img;
}

bool writePng(const PageModel& model, int pageIndex, const QString& path, double dpi)
{
    return renderPage(model, pageIndex, dpi).save(path, "PNG");
}

} // namespace kf::report
