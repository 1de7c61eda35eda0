#pragma once
// Windows-1254, the Turkish code page: the office's other programs read text
// files in it, and the shared database stores its varchar and text columns
// in it.
#include <QChar>

namespace kf {

// The character of a byte; a byte the page leaves undefined stands for the
// control character of its number, as Windows reads it.
char16_t cp1254Character(unsigned char byte);
// The byte of a character, or -1 when the page has none for it.
int cp1254Byte(char32_t character);

} // namespace kf
