#pragma once
// Limits on a document's markup that every XML reader of the program checks
// before it reads, by one pass over the text that counts without parsing
// (XmlMarkupScanner.h). Whatever is not well formed is left for the reader to
// report.
//
// Attributes: the reader compares every attribute of an element with every
// other one (a repeated name is an error), so its work on one element grows
// with the square of that element's attributes; a 2 MB document with one
// element of 200 000 attributes held it for minutes.
//
// Namespace declarations: the reader looks every prefixed name up among all
// the declarations in scope, so 100 declarations on each of 240 nested
// elements (25 600 in scope) cost seconds per megabyte of prefixed names.
//
// No document of this program comes near either: a UBL-TR root declares about
// fifteen namespaces, a SOAP answer a handful, and a binding writes at most a
// few attributes on an element.
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace kf::xml {

inline constexpr int kMaxXmlAttributes = 100;
// Declarations ("xmlns", "xmlns:p") on one element, and in scope at once
// (an element's own and those of the elements around it).
inline constexpr int kMaxNamespaceDeclarations = 64;
inline constexpr int kMaxNamespacesInScope = 128;

// The message of the first element beyond a limit ("XML okunamadı (satır …,
// sütun …): …", as the SOAP reader words its errors); nothing when there is
// none. The pass ends at that element. Bytes in UTF-16 or UTF-32 (by their
// byte-order mark, or by the zero bytes around the first '<') are decoded
// first. A document whose declaration names any other encoding is refused,
// and so are bytes whose declaration names another of those than they are
// in: the reader would decode them by it, and their markup is not what the
// pass counted.
// `maxElements` (0: none) bounds the start tags of the whole document, for
// a reader that builds a tree of it.
std::optional<QString> markupLimitFault(QByteArrayView xml, qint64 maxElements = 0);
std::optional<QString> markupLimitFault(QStringView xml, qint64 maxElements = 0);

} // namespace kf::xml
