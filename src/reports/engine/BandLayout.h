#pragma once
// One band laid out at its own origin, as primitives of the page model: its
// texts (values set smaller to fit their boxes, names and descriptions cut at
// the right or wrapped), shapes, pictures and frames. The preparation
// (Preparer.cpp) walks the bands over the rows and puts on its pages what
// this lays out.
#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Money.h"
#include "reports/engine/PageModel.h"
#include "reports/engine/Report.h"
#include "reports/engine/TextMeasure.h"

namespace kf::report {

// A sum field's running total: money exactly, floating-point values apart.
struct Sum {
    Money money;
    long double decimal = 0;
    bool isDecimal = false;

    void add(const QVariant& v);
    long double total() const { return money.toLongDouble() + decimal; }
};

// A band laid out at its own origin, before it is put on the page.
struct LaidOut {
    double height = 0;
    std::vector<Primitive> items;
    QStringList overfull;
};

// What a band's texts show beside their elements' own: the page and detail
// numbers, the print time and the sums, as the preparation keeps them.
struct LayoutCounters {
    int pageNo = 0;
    int detailNo = 0;
    QDateTime now;
    std::map<const SumField*, Sum> sums;
};

class BandLayout {
public:
    // The fonts are the page model's: a primitive names its font by its index there.
    BandLayout(Report& r, std::vector<Font>& fonts, const LayoutCounters& counters)
        : r_(r), fonts_(fonts), c_(counters)
    {
    }

    // `room`: the height left on the page below the band's top (rules that reach the page footer).
    LaidOut layOut(Band& b, double room = 0);
    // A column's values share one size on a page: one set smaller to fit its
    // box sets the others of its element in the detail rows as small.
    void shareColumnSizes(Page& page, const QSet<QString>& detailElements);

private:
    void layOutText(TextElement& e, Band& b, LaidOut& out);
    bool holdsValue(TextElement& e);
    // The start of a line that a box of `width` shows: the rest is not printed
    // at all, so that a PDF reader does not find it under its neighbours.
    QString visiblePart(const Font& f, const QString& line, double width);
    // The size at which a value's line fits `width`, down to the element's floor.
    double fittingSize(const Font& f, double minPointSize, const QString& line, double width);
    void layOutShape(const Shape& s, LaidOut& out, double room);
    void layOutImage(const Image& img, LaidOut& out);
    void addFrame(const Frame& f, const QRectF& r, const QString& source, LaidOut& out);
    QString textOf(TextElement& e);
    unsigned short fontIndex(const Font& f);
    std::shared_ptr<const QImage> decode(const QByteArray& bytes);

    Report& r_;
    std::vector<Font>& fonts_;
    const LayoutCounters& c_;
    TextMeasure measure_;
    std::vector<std::pair<QByteArray, std::shared_ptr<const QImage>>> images_;
};

} // namespace kf::report
