#include "reports/engine/Font.h"

namespace kf::report {

namespace {

struct FamilyMap {
    const char* designed;
    const char* printed;
};

// Debian's fonts-liberation: Sans = Arial, Sans Narrow = Arial Narrow,
// Serif = Times New Roman, Mono = Courier New. Symbol text is translated to
// Unicode and drawn in the sans family.
constexpr FamilyMap kFamilies[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Symbol", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
};

} // namespace

bool Font::isSymbol() const
{
    return family.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString Font::printFamily() const
{
    for (const FamilyMap& m : kFamilies)
        if (family.compare(QLatin1String(m.designed), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.printed);
    return family;
}

QFont Font::qfont() const
{
    QFont f(printFamily());
    f.setPointSizeF(pointSize > 0 ? pointSize : 1);
    f.setBold(isBold);
    f.setItalic(isItalic);
    f.setUnderline(isUnderline);
    // Same advance widths on screen, paper and PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QString symbolToUnicode(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case 0xD6: c = QChar(0x221A); break; // √
        case 0xB4: c = QChar(0x00D7); break; // ×
        case 0xB7: c = QChar(0x2022); break; // •
        case 0xB0: c = QChar(0x00B0); break; // °
        default: break;
        }
    }
    return out;
}

} // namespace kf::report
