#pragma once
// The XML reader compares every attribute of an element with every other one
// (a repeated name is an error), and looks each prefix up among the
// namespaces declared so far: its work on one element grows with the square
// of that element's attributes. A 2 MB document with one element of 200 000
// attributes would hold the reader for minutes. No document of this program
// comes near it (a UBL-TR root declares about fifteen namespaces; a binding
// declares at most a handful of attributes), so an element with more than
// kMaxXmlAttributes is refused before any reader sees the document, by one
// pass over its text that counts quoted values inside start tags. Whatever is
// not well formed is left for the reader to report.
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace kf::soap {

inline constexpr int kMaxXmlAttributes = 100;

// The message of the first element with too many attributes ("XML okunamadı
// (satır …, sütun …): …", as xmlErrorText words it); nothing when there is
// none. Bytes in UTF-16 or UTF-32 (by their byte-order mark, or by the zero
// bytes around the first '<') are decoded first.
std::optional<QString> attributeCountFault(QByteArrayView xml);
std::optional<QString> attributeCountFault(QStringView xml);

// The same as a SoapParseError of kind NotWellFormed.
void checkAttributeCounts(QByteArrayView xml);
void checkAttributeCounts(QStringView xml);

} // namespace kf::soap
