#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>

#include "reports/engine/Font.h"

namespace kf::report {

class RowSource;

// Millimetres from the top-left corner of the band.
struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

// Which of a layout's two forms prints an element: the full form on blank
// paper, the stationery form (data only, into a pre-printed form), or both.
enum class Form : unsigned char { Full = 1, Stationery = 2 };
enum class On : unsigned char { FullOnly = 1, StationeryOnly = 2, Both = 3 };
inline bool printsOn(On on, Form f) { return (unsigned(on) & unsigned(f)) != 0; }

struct Pen {
    double width = 0.26; // mm; one pixel of the 96-dpi design
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
};

struct Frame {
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
    Pen pen;
    bool any() const { return top || bottom || left || right; }
    static Frame all() { return {true, true, true, true, {}}; }
};

class Element {
public:
    enum class Kind { Label, DataField, SystemField, Sum, Shape, Image };
    virtual ~Element() = default;

    Kind kind() const { return kind_; }
    bool isText() const { return kind_ <= Kind::Sum; }

    QString name;
    Box box;
    On on = On::Both;
    // Off: the element is not drawn and takes no room (not "drawn in white").
    bool visible = true;
    Frame frame;

protected:
    explicit Element(Kind k) : kind_(k) {}

private:
    Kind kind_;
};

// What a text holds decides what happens when it is wider than its box.
//   Text: a name, an address, a description. It keeps to its box: wrapped
//     where the element wraps, otherwise cut at the box's right edge (its
//     start stays in view whatever its alignment).
//   Value: an amount, a number, a date or a code (a document, declaration,
//     tax or registration number). It is never cut: it keeps its font where
//     it fits, is set smaller down to `minPointSize` where it does not, and
//     still too wide prints whole beyond its box, around the edge its
//     alignment keeps; the page then names it as over-full. A value keeps
//     to its box whatever `autoSize` says. A value that wraps (`wordWrap`,
//     the amount in words) is set smaller until its lines fill no more than
//     its box's height; at its floor, the lines it has more print below it.
//   Line: a line of text the design lets be set smaller to fit its box, down
//     to `minPointSize`, before it is cut at the right (a letterhead line).
//   Auto: a data field by its column's value (numbers and dates are values),
//     sums and system data other than the report title as values, captions
//     as text.
enum class Content : unsigned char { Auto, Text, Value, Line };

// Common to every element that prints a text.
class TextElement : public Element {
public:
    Font font;
    Content content = Content::Auto;
    // The smallest size a value (or a fitted line) is set at to fit its box.
    double minPointSize = 6;
    Qt::Alignment alignment = Qt::AlignLeft;
    // The box widens to its text (around the edge its alignment keeps);
    // off, a text wider than its box is cut at the box's edges.
    bool autoSize = true;
    // Lines break at the box's width.
    bool wordWrap = false;
    // The box grows downwards with its text and the band grows with it;
    // a stretching text also breaks its lines at the box's width.
    bool autoStretch = false;

protected:
    using Element::Element;
};

// A caption the layout or its handlers set; carriage returns break lines.
class Label : public TextElement {
public:
    Label() : TextElement(Kind::Label) {}
    QString text;
};

// A column of the row source, in its display format or the element's mask
// (a number mask such as "###,###,##0.00;;#" or a date mask such as "dd/mm/yyyy").
class DataField : public TextElement {
public:
    // A column's value can be as long as the column allows: it keeps to its
    // box unless the layout lets it grow.
    DataField() : TextElement(Kind::DataField) { autoSize = false; }
    QString field;
    QString mask;
    // Another source than the report's rows (e.g. a data-module dataset).
    RowSource* source = nullptr;
};

enum class SystemData { Date, Time, DateTime, PageNumber, DetailNumber, ReportTitle };

class SystemField : public TextElement {
public:
    SystemField() : TextElement(Kind::SystemField) {}
    SystemData data = SystemData::Date;
    QString prefix; // printed before the value
};

// The sum of a column over the detail rows printed so far.
class SumField : public TextElement {
public:
    SumField() : TextElement(Kind::Sum) {}
    QString field;
    QString mask;
    // Starts again from zero after its band printed (group footers).
    bool resetAfterPrint = false;
};

enum class ShapeType { HorizontalLine, VerticalLine, Rectangle, RoundedRectangle, Ellipse };

class Shape : public Element {
public:
    Shape() : Element(Kind::Shape) {}
    ShapeType type = ShapeType::Rectangle;
    Pen pen;
    QColor brush = Qt::transparent; // filled when not transparent
    double radius = 2;              // mm, rounded rectangles
    // A vertical line that runs down to the top of the page footer, however
    // little of the page its band takes.
    bool toPageFooter = false;
};

// A picture from bytes the layout sets or from a blob column (JPG, BMP, PNG).
class Image : public Element {
public:
    Image() : Element(Kind::Image) {}
    QByteArray bytes;
    QString field;
    RowSource* source = nullptr;
    bool stretch = true;     // fill the box
    bool keepAspect = true;  // when stretching
    bool center = false;
};

} // namespace kf::report
