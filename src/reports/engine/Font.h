#pragma once
#include <QColor>
#include <QFont>
#include <QString>

namespace kf::report {

// A font as the layouts name it (Windows families, points). The layouts were
// drawn with Arial, Arial Narrow, Times New Roman and Symbol; they print with
// the metric-compatible Liberation families so that text keeps its width.
struct Font {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderline = false;
    QColor color = Qt::black;

    Font bold(bool on = true) const { Font f = *this; f.isBold = on; return f; }
    Font italic(bool on = true) const { Font f = *this; f.isItalic = on; return f; }
    Font underline(bool on = true) const { Font f = *this; f.isUnderline = on; return f; }
    Font colored(const QColor& c) const { Font f = *this; f.color = c; return f; }
    Font sized(double pt) const { Font f = *this; f.pointSize = pt; return f; }

    bool isSymbol() const;
    // The family the text is drawn with.
    QString printFamily() const;
    QFont qfont() const;

    bool operator==(const Font&) const = default;
};

inline Font arial(double pt = 10) { return {QStringLiteral("Arial"), pt}; }
inline Font arialNarrow(double pt = 10) { return {QStringLiteral("Arial Narrow"), pt}; }
inline Font times(double pt = 10) { return {QStringLiteral("Times New Roman"), pt}; }
inline Font symbol(double pt = 10) { return {QStringLiteral("Symbol"), pt}; }

// Text typed for the Symbol font as the characters it shows there; the
// layouts use it for the enclosure tick ("Ö" in Symbol is the radical sign).
QString symbolToUnicode(const QString& text);

} // namespace kf::report
