#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "reports/engine/Font.h"

namespace kf::report {

// Measures text in millimetres the same way for every output: on a fixed
// high-resolution device with hinting off, so that a line breaks at the same
// word on screen, paper and PDF.
class TextMeasure {
public:
    TextMeasure();
    ~TextMeasure();

    double lineHeight(const Font& f);
    // From a line's top to its baseline.
    double ascent(const Font& f);
    double width(const Font& f, const QString& line);
    // One text line broken at `widthMm` (between words; inside a word only
    // when the word alone is wider).
    QStringList wrap(const Font& f, const QString& line, double widthMm);

private:
    struct Entry;
    Entry& entry(const Font& f);

    QImage device_;
    std::vector<std::unique_ptr<Entry>> cache_;
};

} // namespace kf::report
