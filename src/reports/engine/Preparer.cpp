#include "reports/engine/Preparer.h"

#include "platform/DisplayFormat.h"
#include "platform/FormatMask.h"
#include "platform/Money.h"
#include "reports/engine/PageFile.h"
#include "reports/engine/TextMeasure.h"

#include <QBuffer>
#include <QImageReader>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>

namespace kf::report {

namespace {

constexpr double kEps = 1e-6;

bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// In a date mask "/" stands for the locale's date separator ("dd/mm/yyyy"
// prints 05.03.2024 under the Turkish locale).
QString localDateMask(QString mask)
{
    QChar sep = u'.';
    for (QChar c : QLocale().dateFormat(QLocale::ShortFormat))
        if (!c.isLetter() && !c.isSpace() && c != u'\'') {
            sep = c;
            break;
        }
    return mask.replace(u'/', sep);
}

QStringList splitLines(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return {text};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList lines = t.split(u'\n');
    // A caption built line by line ends with a break; it adds no empty line.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

struct Sum {
    Money money;
    long double decimal = 0;
    bool isDecimal = false;

    void add(const QVariant& v)
    {
        if (!v.isValid() || v.isNull())
            return;
        if (v.metaType() == QMetaType::fromType<Money>()) {
            money += v.value<Money>();
        } else if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float) {
            isDecimal = true;
            decimal += v.toDouble();
        } else {
            bool ok = false;
            const qlonglong n = v.toLongLong(&ok);
            if (ok)
                money += Money::fromInt(n);
        }
    }
    long double total() const { return money.toLongDouble() + decimal; }
};

// A band laid out at its own origin, before it is put on the page.
struct LaidOut {
    double height = 0;
    std::vector<Primitive> items;
    QStringList overfull;
};

class Preparer {
public:
    Preparer(Report& r, const PageSink& sink, const PrepareProgress* progress = nullptr)
        : r_(r), sink_(sink), progress_(progress)
    {
    }
    void run()
    {
        begin();
        advance({});
    }
    // Starts the layout: its first page open, nothing of its rows printed.
    void begin();
    // Prints rows until `enough` (asked after each row) says so or the rows
    // end; then the summary, the last page and the layout's end. True once
    // the layout has ended.
    bool advance(const std::function<bool()>& enough);
    bool ended() const { return ended_; }
    int rowsDone() const { return rowsDone_; }
    int rows() const { return rows_; }

private:
    // Reads further rows of a source read in parts while the next row to
    // print is the last one known.
    void readMoreRows();
    void printRow(int i);
    void startPage();
    void endPage(bool last);
    void tellProgress();
    void placeHeader(Band& b);
    bool placeBody(Band& b);
    bool runBefore(Band& b);
    void put(const LaidOut& l, double top, double clipBottom);
    // `room`: the height left on the page below the band's top (rules that reach the page footer).
    LaidOut layOut(Band& b, double room = 0);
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
    void printDetail(RowSource* rows);
    QStringList groupValues(RowSource* rows);
    // A column's values share one size on a page: one set smaller to fit its
    // box sets the others of its element in the detail rows as small.
    void shareColumnSizes(Page& page);

    Report& r_;
    const PageSink& sink_;
    const PrepareProgress* progress_;
    int rowsDone_ = 0;
    int rows_ = 0;
    int next_ = 0; // the next row to print
    bool allRows_ = false; // the source has no rows left to read
    bool printed_ = false; // false: an empty layout that prints nothing at all
    bool ended_ = false;
    QStringList previous_; // the group values of the row printed last
    PageModel model_;
    Page page_;
    bool pageOpen_ = false;
    double y_ = 0;
    double bottomLimit_ = 0;
    bool bodyOnPage_ = false;
    int pageNo_ = 0;
    int detailNo_ = 0;
    QDateTime now_;
    TextMeasure measure_;
    std::map<const SumField*, Sum> sums_;
    std::vector<std::pair<QByteArray, std::shared_ptr<const QImage>>> images_;
    QSet<QString> detailElements_;
};

void Preparer::begin()
{
    r_.setForm(r_.form());
    model_.title = r_.title;
    model_.name = r_.name;
    model_.paper = r_.page.paper;
    model_.orientation = r_.page.orientation;
    model_.paperMm = r_.page.paperSizeMm();
    now_ = r_.clock.now();
    for (const auto& b : r_.bands())
        for (const auto& e : b->elements()) {
            if (e->kind() == Element::Kind::Sum)
                sums_[static_cast<const SumField*>(e.get())] = Sum{};
            if (b->type() == BandType::Detail && !e->name.isEmpty())
                detailElements_.insert(e->name);
        }

    if (r_.beforePrint)
        r_.beforePrint(r_);
    RowSource* rows = r_.rows();
    while (rows && rows->rowCount() == 0 && rows->readMore()) {
    }
    const bool empty = rows && rows->rowCount() == 0;
    printed_ = !(empty && !r_.printIfEmpty);
    if (!printed_)
        return;
    startPage();
    if (!rows)
        printDetail(nullptr);
    else
        rows_ = rows->rowCount();
}

bool Preparer::advance(const std::function<bool()>& enough)
{
    if (ended_)
        return true;
    if (printed_) {
        for (;;) {
            // Whether the row is the last: a source read in parts reads on first.
            if (next_ + 1 >= rows_)
                readMoreRows();
            if (next_ >= rows_)
                break;
            printRow(next_++);
            if (enough && (next_ < rows_ || !allRows_) && enough())
                return false;
        }
        rowsDone_ = rows_;
        for (Band* s : r_.bandsOf(BandType::Summary))
            placeBody(*s);
        endPage(true);
    }
    ended_ = true;
    if (r_.afterPrint)
        r_.afterPrint(r_);
    return true;
}

void Preparer::readMoreRows()
{
    RowSource* rows = r_.rows();
    while (!allRows_ && rows && next_ + 1 >= rows_) {
        if (!rows->readMore()) {
            allRows_ = true;
            break;
        }
        rows_ = rows->rowCount();
    }
}

void Preparer::printRow(int i)
{
    RowSource* rows = r_.rows();
    const std::vector<Band*>& groups = r_.groups();
    const int n = rows_;
    rowsDone_ = i;
    // A layout whose detail prints nothing (a summary) ends no page for a long while.
    if (i % 256 == 255)
        tellProgress();
    rows->seek(i);
    const QStringList current = groupValues(rows);
    int from = 0;
    if (i > 0)
        while (from < int(groups.size()) && current[from] == previous_[from])
            ++from;
    for (int g = from; g < int(groups.size()); ++g)
        placeBody(*groups[std::size_t(g)]);
    previous_ = current;

    printDetail(rows);

    int until = 0; // footers from the innermost group out to this level
    if (i + 1 < n && !groups.empty()) {
        rows->seek(i + 1);
        const QStringList next = groupValues(rows);
        rows->seek(i);
        until = 0;
        while (until < int(groups.size()) && next[until] == current[until])
            ++until;
    }
    for (int g = int(groups.size()) - 1; g >= until; --g)
        if (Band* footer = groups[std::size_t(g)]->groupFooter) {
            placeBody(*footer);
            for (const auto& e : footer->elements())
                if (e->kind() == Element::Kind::Sum && static_cast<const SumField*>(e.get())->resetAfterPrint)
                    sums_[static_cast<const SumField*>(e.get())] = Sum{};
        }
}

QStringList Preparer::groupValues(RowSource* rows)
{
    QStringList v;
    for (Band* g : r_.groups())
        v << defaultValueText(rows->value(g->groupField));
    return v;
}

void Preparer::printDetail(RowSource* rows)
{
    for (Band* d : r_.bandsOf(BandType::Detail)) {
        ++detailNo_;
        if (!placeBody(*d)) {
            --detailNo_;
            continue;
        }
        if (rows)
            for (auto& [field, sum] : sums_)
                sum.add(rows->value(field->field));
    }
}

void Preparer::startPage()
{
    ++pageNo_;
    page_ = Page{};
    page_.number = pageNo_;
    pageOpen_ = true;
    y_ = r_.page.top;
    bodyOnPage_ = false;
    double footers = 0;
    for (Band* f : r_.bandsOf(BandType::PageFooter))
        if (f->enabled)
            footers += f->height;
    bottomLimit_ = model_.paperMm.height() - r_.page.bottom - footers;

    if (pageNo_ > 1 || r_.firstPageHeader)
        for (Band* b : r_.bandsOf(BandType::PageHeader))
            placeHeader(*b);
    if (pageNo_ == 1)
        for (Band* b : r_.bandsOf(BandType::Title))
            placeHeader(*b);
    for (Band* b : r_.bandsOf(BandType::ColumnHeader))
        placeHeader(*b);
}

void Preparer::endPage(bool last)
{
    if (!last || r_.lastPageFooter) {
        std::vector<std::pair<Band*, LaidOut>> footers;
        double total = 0;
        for (Band* f : r_.bandsOf(BandType::PageFooter)) {
            if (!runBefore(*f))
                continue;
            footers.emplace_back(f, layOut(*f));
            total += footers.back().second.height;
        }
        const double pageBottom = model_.paperMm.height() - r_.page.bottom;
        double y = pageBottom - total;
        for (auto& [band, laid] : footers) {
            put(laid, y, pageBottom);
            y += laid.height;
            if (band->afterPrint)
                band->afterPrint(*band, true);
        }
    }
    pageOpen_ = false;
    shareColumnSizes(page_);
    sink_(std::move(page_), model_);
    page_ = Page{};
    tellProgress();
}

void Preparer::shareColumnSizes(Page& page)
{
    const auto column = [this](const Primitive& p) {
        return p.type == Primitive::Type::Text && p.content == Content::Value && detailElements_.contains(p.source);
    };
    std::map<QString, double> smallest;
    for (const Primitive& p : page.items)
        if (column(p)) {
            const double size = model_.fonts[p.font].pointSize;
            auto [it, added] = smallest.try_emplace(p.source, size);
            it->second = std::min(it->second, size);
        }
    for (Primitive& p : page.items) {
        if (!column(p))
            continue;
        const Font was = model_.fonts[p.font];
        const double size = smallest[p.source];
        if (was.pointSize <= size + kEps)
            continue;
        // On the line's own baseline, as a value set smaller to fit stands.
        const Font f = was.sized(size);
        const double baseline = p.rect.top() + measure_.ascent(was);
        p.rect = QRectF(p.rect.left(), baseline - measure_.ascent(f), p.rect.width(), measure_.lineHeight(f));
        p.font = fontIndex(f);
    }
}

void Preparer::tellProgress()
{
    if (progress_ && *progress_ && !(*progress_)(rowsDone_, rows_))
        throw Cancelled();
}

bool Preparer::runBefore(Band& b)
{
    bool print = b.enabled;
    if (b.beforePrint)
        b.beforePrint(b, print);
    if (!print && b.afterPrint)
        b.afterPrint(b, false);
    return print;
}

void Preparer::placeHeader(Band& b)
{
    if (!runBefore(b))
        return;
    const LaidOut l = layOut(b);
    put(l, y_, bottomLimit_);
    y_ += l.height;
    if (b.afterPrint)
        b.afterPrint(b, true);
}

bool Preparer::placeBody(Band& b)
{
    if (!runBefore(b))
        return false;
    LaidOut l = layOut(b, bottomLimit_ - y_);
    if (l.height > 0 && bodyOnPage_ && y_ + l.height > bottomLimit_ + kEps) {
        endPage(false);
        startPage();
        l = layOut(b, bottomLimit_ - y_);
    }
    put(l, y_, bottomLimit_);
    y_ += l.height;
    bodyOnPage_ = bodyOnPage_ || l.height > 0;
    if (b.afterPrint)
        b.afterPrint(b, true);
    return true;
}

void Preparer::put(const LaidOut& l, double top, double clipBottom)
{
    const double left = r_.page.left;
    const QRectF visible(-1e6, -1e6, 2e6, clipBottom + 1e6);
    for (Primitive p : l.items) {
        p.rect.translate(left, top);
        if (p.clipped)
            p.clip.translate(left, top);
        const QRectF bounds = p.rect.normalized();
        // Wholly below the room the band has (a rule lying on its lower edge stays).
        if (bounds.top() > clipBottom + kEps || (bounds.top() >= clipBottom - kEps && bounds.height() > kEps))
            continue;
        if (bounds.bottom() > clipBottom + kEps) {
            p.clip = p.clipped ? p.clip.intersected(visible) : visible;
            p.clipped = true;
        }
        page_.items.push_back(std::move(p));
    }
    for (const QString& name : l.overfull)
        if (!page_.overfull.contains(name))
            page_.overfull << name;
}

LaidOut Preparer::layOut(Band& b, double room)
{
    LaidOut out;
    out.height = b.height;
    // A band its handler shrank to nothing prints nothing and takes no room;
    // its handlers and the sums over its rows still run.
    if (b.height <= 0) {
        out.height = 0;
        return out;
    }
    const Form form = r_.form();
    for (const auto& e : b.elements()) {
        if (!e->visible || !printsOn(e->on, form))
            continue;
        switch (e->kind()) {
        case Element::Kind::Shape:
            layOutShape(static_cast<const Shape&>(*e), out, room);
            break;
        case Element::Kind::Image:
            layOutImage(static_cast<const Image&>(*e), out);
            break;
        default:
            layOutText(static_cast<TextElement&>(*e), b, out);
            break;
        }
    }
    if (b.frame.any())
        addFrame(b.frame, QRectF(0, 0, b.width(), out.height), b.name, out);
    return out;
}

QString Preparer::textOf(TextElement& e)
{
    switch (e.kind()) {
    case Element::Kind::Label:
        return static_cast<Label&>(e).text;
    case Element::Kind::DataField: {
        auto& f = static_cast<DataField&>(e);
        RowSource* src = f.source ? f.source : r_.rows();
        if (!src || src->rowCount() == 0)
            return {};
        if (f.mask.isEmpty())
            return src->text(f.field);
        const QVariant v = src->value(f.field);
        if (!v.isValid() || v.isNull())
            return {};
        if (v.metaType() == QMetaType::fromType<Money>())
            return formatMask(f.mask, v.value<Money>().toLongDouble());
        if (isNumber(v))
            return formatMask(f.mask, v.toDouble());
        if (v.metaType().id() == QMetaType::QDateTime)
            return formatDateMask(v.toDateTime(), localDateMask(f.mask));
        if (v.metaType().id() == QMetaType::QDate)
            return formatDateMask(QDateTime(v.toDate(), QTime(0, 0)), localDateMask(f.mask));
        return src->text(f.field);
    }
    case Element::Kind::SystemField: {
        auto& f = static_cast<SystemField&>(e);
        const QString date = defaultDateTimeText(QDateTime(now_.date(), QTime(0, 0)));
        const QString time = now_.time().toString(QStringLiteral("HH:mm:ss"));
        switch (f.data) {
        case SystemData::Date: return f.prefix + date;
        case SystemData::Time: return f.prefix + time;
        case SystemData::DateTime: return f.prefix + date + u' ' + time;
        case SystemData::PageNumber: return f.prefix + QString::number(pageNo_);
        case SystemData::DetailNumber: return f.prefix + QString::number(detailNo_);
        case SystemData::ReportTitle: return f.prefix + r_.title;
        }
        return {};
    }
    case Element::Kind::Sum: {
        auto& f = static_cast<SumField&>(e);
        const Sum& s = sums_[&f];
        if (!f.mask.isEmpty())
            return formatMask(f.mask, s.total());
        return s.isDecimal ? defaultDecimalText(s.total()) : defaultMoneyText(s.money);
    }
    default:
        return {};
    }
}

unsigned short Preparer::fontIndex(const Font& f)
{
    for (std::size_t i = 0; i < model_.fonts.size(); ++i)
        if (model_.fonts[i] == f)
            return static_cast<unsigned short>(i);
    model_.fonts.push_back(f);
    return static_cast<unsigned short>(model_.fonts.size() - 1);
}

bool Preparer::holdsValue(TextElement& e)
{
    switch (e.content) {
    case Content::Text:
    case Content::Line: return false;
    case Content::Value: return true;
    case Content::Auto: break;
    }
    switch (e.kind()) {
    case Element::Kind::DataField: {
        auto& f = static_cast<DataField&>(e);
        RowSource* src = f.source ? f.source : r_.rows();
        if (!src || src->rowCount() == 0)
            return false;
        const QVariant v = src->value(f.field);
        const int type = v.metaType().id();
        return v.metaType() == QMetaType::fromType<Money>() || isNumber(v) || type == QMetaType::QDateTime
            || type == QMetaType::QDate || type == QMetaType::QTime;
    }
    case Element::Kind::Sum: return true;
    case Element::Kind::SystemField: return static_cast<SystemField&>(e).data != SystemData::ReportTitle;
    default: return false;
    }
}

QString Preparer::visiblePart(const Font& f, const QString& line, double width)
{
    // The characters that start inside the box; the one it cuts stays, drawn in part.
    qsizetype lo = 0, hi = line.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (measure_.width(f, line.left(mid - 1)) < width - kEps)
            lo = mid;
        else
            hi = mid - 1;
    }
    return line.left(lo);
}

double Preparer::fittingSize(const Font& f, double minPointSize, const QString& line, double width)
{
    double size = f.pointSize;
    const double floor = std::min(minPointSize, size);
    const double w = measure_.width(f, line);
    if (w <= width + kEps)
        return size;
    // Width grows with the size nearly in proportion; the measure has the last word.
    size = std::max(floor, std::floor(size * width / w * 10) / 10);
    while (size > floor + kEps && measure_.width(f.sized(size), line) > width + kEps)
        size = std::max(floor, size - 0.1);
    return size;
}

void Preparer::layOutText(TextElement& e, Band& b, LaidOut& out)
{
    QString text = textOf(e);
    if (e.font.isSymbol())
        text = symbolToUnicode(text);
    QStringList lines = splitLines(text);
    const bool value = holdsValue(e);
    const bool fits = value || e.content == Content::Line; // set smaller to fit
    const bool wraps = !fits && (e.wordWrap || e.autoStretch);
    // The font the lines are laid out in: the design's, or for a value that
    // wraps in its box (amounts in words) the largest size, down to its floor,
    // at which its lines fill no more than the box's height.
    Font base = e.font;
    const bool wrappedValue = value && e.wordWrap && !e.autoStretch;
    if (wraps || wrappedValue) {
        const double floor = std::min(e.minPointSize, e.font.pointSize);
        for (double size = e.font.pointSize;; size = std::max(floor, size - 0.5)) {
            base = e.font.sized(size);
            QStringList wrapped;
            for (const QString& l : lines)
                wrapped += measure_.wrap(base, l, e.box.w);
            if (!wrappedValue || wrapped.size() * measure_.lineHeight(base) <= e.box.h + kEps || size <= floor + kEps) {
                lines = wrapped;
                break;
            }
        }
    }
    const double lineH = measure_.lineHeight(base);
    double widest = 0;
    if (!fits)
        for (const QString& l : lines)
            if (!l.isEmpty())
                widest = std::max(widest, measure_.width(base, l));

    QRectF box(e.box.x, e.box.y, e.box.w, e.box.h);
    const Qt::Alignment h = e.alignment & Qt::AlignHorizontal_Mask;
    auto widen = [h](QRectF& r, double grow) {
        if (h & Qt::AlignRight)
            r.setLeft(r.left() - grow);
        else if (h & Qt::AlignHCenter)
            r.adjust(-grow / 2, 0, grow / 2, 0);
        else
            r.setRight(r.right() + grow);
    };
    if (!fits && e.autoSize && !wraps && widest > box.width())
        widen(box, widest - box.width());
    if (e.autoStretch) {
        box.setHeight(std::max(box.height(), lines.size() * lineH));
        const double below = std::max(0.0, b.height - (e.box.y + e.box.h));
        out.height = std::max(out.height, box.bottom() + below);
    }
    const bool tooWide = widest > box.width() + kEps;
    for (int k = 0; k < lines.size(); ++k) {
        const double top = box.top() + k * lineH;
        // A value's lines past its box still print, over-full; a text's are left out.
        const bool below = k > 0 && top >= box.bottom() - kEps;
        if (below && !wrappedValue)
            break;
        if (below && !out.overfull.contains(e.name))
            out.overfull << e.name;
        if (lines[k].isEmpty())
            continue;
        Primitive p;
        p.type = Primitive::Type::Text;
        p.align = h ? h : Qt::AlignLeft;
        p.rect = QRectF(box.left(), top, box.width(), lineH);
        p.text = lines[k];
        p.source = e.name;
        p.content = value ? Content::Value : e.content;
        QRectF clip = box;
        Font font = base;
        if (fits) {
            font = base.sized(fittingSize(base, e.minPointSize, lines[k], box.width()));
            if (font.pointSize != base.pointSize) {
                // Set smaller on the line's own baseline, so it stands in line with its neighbours.
                const double newH = measure_.lineHeight(font);
                p.rect = QRectF(box.left(), top + measure_.ascent(base) - measure_.ascent(font), box.width(), newH);
            }
            const double over = measure_.width(font, lines[k]) - box.width();
            if (over > kEps && !value) {
                p.align = Qt::AlignLeft;
                p.clipped = true;
                p.text = visiblePart(font, p.text, box.width());
            } else if (over > kEps) {
                widen(p.rect, over);
                clip = clip.united(p.rect);
                if (!out.overfull.contains(e.name))
                    out.overfull << e.name;
            }
        } else if (tooWide && measure_.width(font, p.text) > box.width() + kEps) {
            // Cut at the right: the start of a name is what identifies it.
            p.align = Qt::AlignLeft;
            p.clipped = true;
            p.text = visiblePart(font, p.text, box.width());
        }
        if (top + lineH > box.bottom() + kEps && !wrappedValue)
            p.clipped = true;
        if (p.clipped)
            p.clip = clip;
        p.font = fontIndex(font);
        out.items.push_back(std::move(p));
    }
    if (e.frame.any())
        addFrame(e.frame, box, e.name, out);
}

void Preparer::layOutShape(const Shape& s, LaidOut& out, double room)
{
    Primitive p;
    p.pen = s.pen;
    p.fill = s.brush;
    p.source = s.name;
    const Box& b = s.box;
    switch (s.type) {
    case ShapeType::HorizontalLine:
        p.type = Primitive::Type::Line;
        p.rect = QRectF(QPointF(b.x, b.y), QPointF(b.x + b.w, b.y));
        break;
    case ShapeType::VerticalLine:
        p.type = Primitive::Type::Line;
        p.rect = QRectF(QPointF(b.x, b.y), QPointF(b.x, s.toPageFooter ? std::max(b.y + b.h, room) : b.y + b.h));
        break;
    case ShapeType::Rectangle:
    case ShapeType::RoundedRectangle:
        p.type = Primitive::Type::Rect;
        p.rect = QRectF(b.x, b.y, b.w, b.h);
        p.radius = s.type == ShapeType::RoundedRectangle ? s.radius : 0;
        break;
    case ShapeType::Ellipse:
        p.type = Primitive::Type::Ellipse;
        p.rect = QRectF(b.x, b.y, b.w, b.h);
        break;
    }
    out.items.push_back(std::move(p));
}

std::shared_ptr<const QImage> Preparer::decode(const QByteArray& bytes)
{
    for (const auto& [data, image] : images_)
        if (data == bytes)
            return image;
    QImage img;
    img.loadFromData(bytes);
    auto shared = img.isNull() ? nullptr : std::make_shared<const QImage>(std::move(img));
    images_.emplace_back(bytes, shared);
    return shared;
}

void Preparer::layOutImage(const Image& img, LaidOut& out)
{
    QByteArray bytes = img.bytes;
    if (!img.field.isEmpty()) {
        RowSource* src = img.source ? img.source : r_.rows();
        bytes = src && src->rowCount() > 0 ? src->value(img.field).toByteArray() : QByteArray();
    }
    const QRectF box(img.box.x, img.box.y, img.box.w, img.box.h);
    if (!bytes.isEmpty()) {
        if (auto decoded = decode(bytes)) {
            QSizeF size;
            if (img.stretch && !img.keepAspect) {
                size = box.size();
            } else {
                const double dpmX = decoded->dotsPerMeterX() > 0 ? decoded->dotsPerMeterX() : 96 / 0.0254;
                const double dpmY = decoded->dotsPerMeterY() > 0 ? decoded->dotsPerMeterY() : 96 / 0.0254;
                size = QSizeF(decoded->width() * 1000 / dpmX, decoded->height() * 1000 / dpmY);
                if (img.stretch)
                    size.scale(box.size(), Qt::KeepAspectRatio);
            }
            QPointF at = box.topLeft();
            if (img.center)
                at += QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2);
            Primitive p;
            p.type = Primitive::Type::Image;
            p.rect = QRectF(at, size);
            p.image = std::move(decoded);
            p.source = img.name;
            if (!box.contains(p.rect)) {
                p.clipped = true;
                p.clip = box;
            }
            out.items.push_back(std::move(p));
        }
    }
    if (img.frame.any())
        addFrame(img.frame, box, img.name, out);
}

void Preparer::addFrame(const Frame& f, const QRectF& r, const QString& source, LaidOut& out)
{
    auto line = [&](QPointF a, QPointF b) {
        Primitive p;
        p.type = Primitive::Type::Line;
        p.rect = QRectF(a, b);
        p.pen = f.pen;
        p.source = source;
        out.items.push_back(std::move(p));
    };
    if (f.top) line(r.topLeft(), r.topRight());
    if (f.bottom) line(r.bottomLeft(), r.bottomRight());
    if (f.left) line(r.topLeft(), r.bottomLeft());
    if (f.right) line(r.topRight(), r.bottomRight());
}

} // namespace

void prepare(Report& r, const PageSink& sink)
{
    Preparer(r, sink).run();
}

void prepare(Report& r, const PageSink& sink, const PrepareProgress& progress)
{
    Preparer(r, sink, &progress).run();
}

namespace {

void takeHeader(PageModel& model, const PageModel& header)
{
    model.title = header.title;
    model.name = header.name;
    model.paper = header.paper;
    model.orientation = header.orientation;
    model.paperMm = header.paperMm;
}

void takeLayout(PageModel& model, const Report& r)
{
    model.title = r.title;
    model.name = r.name;
    model.paper = r.page.paper;
    model.orientation = r.page.orientation;
    model.paperMm = r.page.paperSizeMm();
}

} // namespace

PageModel prepare(Report& r)
{
    PageModel model;
    prepare(r, [&](Page&& page, const PageModel& header) {
        if (model.pages.empty())
            takeHeader(model, header);
        model.fonts = header.fonts;
        model.pages.push_back(std::move(page));
    });
    if (model.pages.empty())
        takeLayout(model, r);
    return model;
}

struct Preparation::Parts {
    Parts(Report& r, int kept, const PrepareProgress& p)
        : keptPages(kept), progress(p), sink([this](Page&& page, const PageModel& header) { keep(std::move(page), header); }),
          preparer(r, sink, progress ? &progress : nullptr)
    {
    }

    // Up to `keptPages` pages in memory; past them every page in a file.
    void keep(Page&& page, const PageModel& header)
    {
        model.fonts = header.fonts;
        if (!model.file && int(model.pages.size()) >= keptPages) {
            model.file = std::make_shared<PageFile>();
            for (const Page& kept : model.pages)
                model.file->append(kept);
            model.pages = {};
        }
        if (model.file)
            model.file->append(page);
        else
            model.pages.push_back(std::move(page));
    }

    PageModel model;
    int keptPages;
    PrepareProgress progress;
    PageSink sink;
    Preparer preparer;
};

Preparation::Preparation(Report& r, int keptPages, const PrepareProgress& progress)
    : parts_(std::make_unique<Parts>(r, keptPages, progress))
{
    parts_->preparer.begin();
    takeLayout(parts_->model, r);
}

Preparation::~Preparation() = default;

bool Preparation::advance(const std::function<bool()>& enough)
{
    return parts_->preparer.advance(enough);
}

bool Preparation::ended() const
{
    return parts_->preparer.ended();
}

int Preparation::rowsDone() const
{
    return parts_->preparer.rowsDone();
}

int Preparation::rows() const
{
    return parts_->preparer.rows();
}

const PageModel& Preparation::model() const
{
    return parts_->model;
}

PageModel Preparation::takeModel()
{
    return std::move(parts_->model);
}

PageModel prepareLong(Report& r, const PrepareProgress& progress, int keptPages)
{
    Preparation p(r, keptPages, progress);
    p.advance();
    return p.takeModel();
}

} // namespace kf::report
