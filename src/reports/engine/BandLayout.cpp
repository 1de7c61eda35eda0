#include "reports/engine/BandLayout.h"

#include "platform/DisplayFormat.h"
#include "platform/FormatMask.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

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

} // namespace

void Sum::add(const QVariant& v)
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

void BandLayout::shareColumnSizes(Page& page, const QSet<QString>& detailElements)
{
    const auto column = [&detailElements](const Primitive& p) {
        return p.type == Primitive::Type::Text && p.content == Content::Value && detailElements.contains(p.source);
    };
    std::map<QString, double> smallest;
    for (const Primitive& p : page.items)
        if (column(p)) {
            const double size = fonts_[p.font].pointSize;
            auto [it, added] = smallest.try_emplace(p.source, size);
            it->second = std::min(it->second, size);
        }
    for (Primitive& p : page.items) {
        if (!column(p))
            continue;
        const Font was = fonts_[p.font];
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

LaidOut BandLayout::layOut(Band& b, double room)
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

QString BandLayout::textOf(TextElement& e)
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
        const QString date = defaultDateTimeText(QDateTime(c_.now.date(), QTime(0, 0)));
        const QString time = c_.now.time().toString(QStringLiteral("HH:mm:ss"));
        switch (f.data) {
        case SystemData::Date: return f.prefix + date;
        case SystemData::Time: return f.prefix + time;
        case SystemData::DateTime: return f.prefix + date + u' ' + time;
        case SystemData::PageNumber: return f.prefix + QString::number(c_.pageNo);
        case SystemData::DetailNumber: return f.prefix + QString::number(c_.detailNo);
        case SystemData::ReportTitle: return f.prefix + r_.title;
        }
        return {};
    }
    case Element::Kind::Sum: {
        auto& f = static_cast<SumField&>(e);
        const auto found = c_.sums.find(&f);
        const Sum s = found == c_.sums.end() ? Sum{} : found->second;
        if (!f.mask.isEmpty())
            return formatMask(f.mask, s.total());
        return s.isDecimal ? defaultDecimalText(s.total()) : defaultMoneyText(s.money);
    }
    default:
        return {};
    }
}

unsigned short BandLayout::fontIndex(const Font& f)
{
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i] == f)
            return static_cast<unsigned short>(i);
    fonts_.push_back(f);
    return static_cast<unsigned short>(fonts_.size() - 1);
}

bool BandLayout::holdsValue(TextElement& e)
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

QString BandLayout::visiblePart(const Font& f, const QString& line, double width)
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

double BandLayout::fittingSize(const Font& f, double minPointSize, const QString& line, double width)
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

void BandLayout::layOutText(TextElement& e, Band& b, LaidOut& out)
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

void BandLayout::layOutShape(const Shape& s, LaidOut& out, double room)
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

std::shared_ptr<const QImage> BandLayout::decode(const QByteArray& bytes)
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

void BandLayout::layOutImage(const Image& img, LaidOut& out)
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

void BandLayout::addFrame(const Frame& f, const QRectF& r, const QString& source, LaidOut& out)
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

} // namespace kf::report
