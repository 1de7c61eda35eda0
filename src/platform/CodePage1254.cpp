#include "platform/CodePage1254.h"

#include <array>

namespace kf {

namespace {

// 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> kHigh80{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0, 0x0178};

} // namespace

char16_t cp1254Character(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHigh80[b - 0x80] ? kHigh80[b - 0x80] : char16_t(b);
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

int cp1254Byte(char32_t c)
{
    if (c < 0x80)
        return int(c);
    if (c > 0xFFFF)
        return -1;
    for (int b = 0x80; b < 256; ++b)
        if (cp1254Character(static_cast<unsigned char>(b)) == c)
            return b;
    return -1;
}

} // namespace kf
