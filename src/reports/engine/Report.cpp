#include "reports/engine/Report.h"

namespace kf::report {

Band::Band(Report& report, BandType type, double h) : height(h), report_(report), type_(type) {}

double Band::width() const
{
    return report_.page.bandWidth();
}

template <class T>
T& Band::add(Box at)
{
    auto e = std::make_unique<T>();
    e->box = at;
    e->on = report_.marking();
    T& ref = *e;
    elements_.push_back(std::move(e));
    return ref;
}

Label& Band::label(Box at, const QString& text, const Font& font, Qt::Alignment align)
{
    Label& l = add<Label>(at);
    l.text = text;
    l.font = font;
    l.alignment = align;
    return l;
}

DataField& Band::field(Box at, const QString& column, const Font& font, Qt::Alignment align, const QString& mask)
{
    DataField& f = add<DataField>(at);
    f.field = column;
    f.name = column;
    f.font = font;
    f.alignment = align;
    f.mask = mask;
    return f;
}

SystemField& Band::system(Box at, SystemData data, const Font& font, Qt::Alignment align)
{
    SystemField& f = add<SystemField>(at);
    f.data = data;
    f.font = font;
    f.alignment = align;
    return f;
}

SumField& Band::sum(Box at, const QString& column, const QString& mask, const Font& font, Qt::Alignment align)
{
    SumField& f = add<SumField>(at);
    f.field = column;
    f.mask = mask;
    f.font = font;
    f.alignment = align;
    return f;
}

Shape& Band::hline(double x, double y, double w, const Pen& pen)
{
    Shape& s = add<Shape>({x, y, w, 0});
    s.type = ShapeType::HorizontalLine;
    s.pen = pen;
    return s;
}

Shape& Band::vline(double x, double y, double h, const Pen& pen)
{
    Shape& s = add<Shape>({x, y, 0, h});
    s.type = ShapeType::VerticalLine;
    s.pen = pen;
    return s;
}

Shape& Band::rect(Box at, const Pen& pen, const QColor& brush)
{
    Shape& s = add<Shape>(at);
    s.type = ShapeType::Rectangle;
    s.pen = pen;
    s.brush = brush;
    return s;
}

Shape& Band::roundRect(Box at, double radius, const Pen& pen, const QColor& brush)
{
    Shape& s = rect(at, pen, brush);
    s.type = ShapeType::RoundedRectangle;
    s.radius = radius;
    return s;
}

Shape& Band::ellipse(Box at, const Pen& pen, const QColor& brush)
{
    Shape& s = rect(at, pen, brush);
    s.type = ShapeType::Ellipse;
    return s;
}

Image& Band::image(Box at, const QByteArray& bytes)
{
    Image& i = add<Image>(at);
    i.bytes = bytes;
    return i;
}

Image& Band::imageField(Box at, const QString& column)
{
    Image& i = add<Image>(at);
    i.field = column;
    i.name = column;
    return i;
}

Report::Report() = default;
Report::~Report() = default;

RowSource* Report::rowsOf(Dataset& ds)
{
    owned_.push_back(std::make_unique<DatasetRows>(ds));
    return owned_.back().get();
}

Band& Report::addBand(BandType type, double height)
{
    bands_.push_back(std::make_unique<Band>(*this, type, height));
    return *bands_.back();
}

Report::Group Report::addGroup(const QString& column, double headerHeight, double footerHeight)
{
    Band& h = addBand(BandType::GroupHeader, headerHeight);
    Band& f = addBand(BandType::GroupFooter, footerHeight);
    h.groupField = column;
    h.groupFooter = &f;
    groups_.push_back(&h);
    return {h, f};
}

void Report::setForm(Form f)
{
    if (formApplied_) {
        if (f != form_)
            throw std::logic_error("a layout takes one form for its life");
        return;
    }
    form_ = f;
    formApplied_ = true;
    for (auto& [which, change] : formChanges_)
        if (which == f)
            change(*this);
}

void Report::whenForm(Form f, std::function<void(Report&)> change)
{
    formChanges_.emplace_back(f, std::move(change));
}

Element* Report::find(const QString& name) const
{
    for (const auto& b : bands_)
        for (const auto& e : b->elements())
            if (e->name == name)
                return e.get();
    return nullptr;
}

Band* Report::band(const QString& name) const
{
    for (const auto& b : bands_)
        if (b->name == name)
            return b.get();
    return nullptr;
}

std::vector<Band*> Report::bandsOf(BandType type) const
{
    std::vector<Band*> out;
    for (const auto& b : bands_)
        if (b->type() == type)
            out.push_back(b.get());
    return out;
}

} // namespace kf::report
