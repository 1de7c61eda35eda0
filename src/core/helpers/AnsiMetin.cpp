#include "core/helpers/AnsiMetin.h"

#include <array>

namespace kf {
namespace {

// 0x80..0x9F of Windows-1254; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> kUst80{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0, 0x0178};

char16_t baytKarakter(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kUst80[b - 0x80] ? kUst80[b - 0x80] : char16_t(b);
    switch (b) {
    case 0xD0: return 0x011E; // Ğ
    case 0xDD: return 0x0130; // İ
    case 0xDE: return 0x015E; // Ş
    case 0xF0: return 0x011F; // ğ
    case 0xFD: return 0x0131; // ı
    case 0xFE: return 0x015F; // ş
    default: return char16_t(b);
    }
}

} // namespace

QString ansiCoz(const QByteArray& bayt)
{
    QString s;
    s.reserve(bayt.size());
    for (char b : bayt)
        s += QChar(baytKarakter(static_cast<unsigned char>(b)));
    return s;
}

QByteArray ansiKodla(const QString& metin)
{
    QByteArray b;
    b.reserve(metin.size());
    for (QChar c : metin) {
        if (c.unicode() < 0x80) {
            b += char(c.unicode());
            continue;
        }
        char kod = '?';
        for (int i = 0x80; i < 256; ++i) {
            if (baytKarakter(static_cast<unsigned char>(i)) == c.unicode()) {
                kod = static_cast<char>(i);
                break;
            }
        }
        b += kod;
    }
    return b;
}

} // namespace kf
