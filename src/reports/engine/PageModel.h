#pragma once
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "reports/engine/Elements.h"
#include "reports/engine/Font.h"
#include "reports/engine/PageSetup.h"

namespace kf::report {

class PageFile;

// One thing drawn on a sheet, in millimetres from the sheet's top-left corner.
struct Primitive {
    enum class Type : unsigned char { Text, Line, Rect, Ellipse, Image };
    Type type = Type::Text;
    bool clipped = false;
    // Text: what its element holds (Value: an amount, number, date or code,
    // never cut; Auto: text the layout did not say more of).
    Content content = Content::Auto;
    unsigned short font = 0; // index into PageModel::fonts (text)
    Qt::Alignment align = Qt::AlignLeft;
    // Text: one line's box (the line is drawn at its top); Line: from
    // topLeft() to bottomRight(); the others: their bounds.
    QRectF rect;
    QRectF clip; // when clipped: nothing is drawn outside it
    QString text;
    Pen pen;
    QColor fill = Qt::transparent;
    double radius = 0;
    std::shared_ptr<const QImage> image;
    QString source; // name of the element (or band) it came from
};

struct Page {
    int number = 0;
    std::vector<Primitive> items;
    // Values printed beyond their box at their smallest size (element names).
    QStringList overfull;
};

// A prepared layout: what the preview shows, the printer prints and the PDF holds.
struct PageModel {
    QString title;
    // The layout's own name: the print job's name where it has no title.
    QString name;
    PaperSize paper = PaperSize::A4;
    Orientation orientation = Orientation::Portrait;
    QSizeF paperMm;
    std::vector<Font> fonts;
    std::vector<Page> pages;
    // A long report's pages, kept in a file instead of `pages` (PageFile.h).
    std::shared_ptr<PageFile> file;

    int pageCount() const;
    // From memory or from the file; a page read from the file stays valid
    // until the next page is read.
    const Page& page(int index) const;
    QString jobName() const { return title.isEmpty() ? name : title; }
    // Texts of one page in drawing order (tests, golden files).
    QStringList texts(int pageIndex) const;
    // The values of every page printed beyond their box, each named once.
    QStringList overfull() const;
    // Primitives of a page that came from the named element.
    std::vector<const Primitive*> from(int pageIndex, const QString& source) const;
};

} // namespace kf::report
