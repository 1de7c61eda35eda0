#include "reports/engine/TextMeasure.h"

#include <QTextLayout>

namespace kf::report {

namespace {
constexpr double kDpi = 1200;
constexpr double kMmPerPx = 25.4 / kDpi;
} // namespace

struct TextMeasure::Entry {
    Font font;
    QFont qfont;
    QFontMetricsF metrics;
    Entry(const Font& f, const QPaintDevice* dev) : font(f), qfont(f.qfont(), dev), metrics(qfont, dev) {}
};

TextMeasure::TextMeasure() : device_(1, 1, QImage::Format_ARGB32)
{
    const int dpm = int(kDpi / 0.0254 + 0.5);
    device_.setDotsPerMeterX(dpm);
    device_.setDotsPerMeterY(dpm);
}

TextMeasure::~TextMeasure() = default;

TextMeasure::Entry& TextMeasure::entry(const Font& f)
{
    for (auto& e : cache_)
        if (e->font == f)
            return *e;
    cache_.push_back(std::make_unique<Entry>(f, &device_));
    return *cache_.back();
}

double TextMeasure::lineHeight(const Font& f)
{
    return entry(f).metrics.height() * kMmPerPx;
}

double TextMeasure::ascent(const Font& f)
{
    return entry(f).metrics.ascent() * kMmPerPx;
}

double TextMeasure::width(const Font& f, const QString& line)
{
    return entry(f).metrics.horizontalAdvance(line) * kMmPerPx;
}

QStringList TextMeasure::wrap(const Font& f, const QString& line, double widthMm)
{
    if (line.isEmpty() || width(f, line) <= widthMm)
        return {line};
    Entry& e = entry(f);
    QTextLayout layout(line, e.qfont, &device_);
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    QStringList out;
    layout.beginLayout();
    for (;;) {
        QTextLine l = layout.createLine();
        if (!l.isValid())
            break;
        l.setLineWidth(qMax(widthMm, 0.1) / kMmPerPx);
        QString part = line.mid(l.textStart(), l.textLength());
        while (!part.isEmpty() && part.back().isSpace())
            part.chop(1);
        out << part;
    }
    layout.endLayout();
    if (out.isEmpty())
        out << line;
    return out;
}

} // namespace kf::report
