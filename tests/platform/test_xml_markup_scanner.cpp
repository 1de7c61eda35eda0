// The markup scanner both the workbook reader and the SOAP/UBL readers check
// their documents with: each bound stops it at the construct that crosses it,
// whatever the pieces the document comes in (a part inflating a few bytes at
// a time, or a whole answer) and whether it is UTF-8 bytes or UTF-16 units;
// what is quoted, commented or declared is passed over.
#include "platform/xml/XmlMarkupScanner.h"

#include <QString>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace test_xml_markup_scanner {
using namespace kf::xml;

namespace {

struct Result {
    std::optional<XmlMarkupExcess> kind;
    qint64 at = -1;
    std::vector<std::tuple<qint64, qint64, int>> texts;
    bool operator==(const Result&) const = default;
};

// The document through a scanner, `piece` units at a time.
template <class Unit>
Result scan(const Unit* d, qint64 n, const XmlMarkupBounds& b, qint64 piece)
{
    Result r;
    XmlMarkupScanner s(b);
    s.watchTexts([&](qint64 start, qint64 length, int depth) { r.texts.emplace_back(start, length, depth); });
    for (qint64 i = 0; i < n && s.feed(d + i, std::min(piece, n - i)); i += piece) {
    }
    if (s.fault()) {
        r.kind = s.fault()->kind;
        r.at = s.fault()->at;
    }
    return r;
}

TEST(XmlMarkupScanner, StopsAtTheConstructBeyondEachBoundInPiecesAndInUtf16)
{
    using A = XmlMarkupExcess;
    static constexpr XmlBytesEncoding kUtf8{};
    const XmlMarkupBounds utf8Bytes{.foreignEncoding = true, .bytes = &kUtf8};
    const struct {
        const char* name;
        QByteArray document;
        XmlMarkupBounds bounds;
        std::optional<A> kind;
        qint64 at;
    } cases[] = {
        {"nesting within", "<a><b><c/></b></a>", {.depth = 2}, {}, -1},
        {"nesting beyond", "<a><b><c/></b></a>", {.depth = 1}, A::Depth, 3},
        // A quoted "/>" neither closes the tag nor the element.
        {"quoted end", R"(<a x="/>"><b></b></a>)", {.depth = 1}, A::Depth, 10},
        {"tags in comments, CDATA, instructions",
         "<a><!-- <b><c> -- --><![CDATA[<d><e>]]]]><?p <f>?></a>", {.depth = 1}, {}, -1},
        {"declaration passed over", R"(<!DOCTYPE r [<!ENTITY e "<x>">]><r/>)", {.depth = 1}, {}, -1},
        {"declaration refused", R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY e "x">]><r/>)", {.doctype = true},
         A::Doctype, 21},
        {"NUL", QByteArray("<a>x\0</a>", 9), {.nul = true}, A::Nul, 4},
        {"text at its bound", "<a>abcdefghij</a>", {.construct = 10}, {}, -1},
        {"text beyond", "<a>abcdefghijk</a>", {.construct = 10}, A::Construct, 3},
        {"tag beyond", R"(<a><bbbb c="1"/></a>)", {.construct = 10}, A::Construct, 3},
        {"attributes", R"(<a><b c="1" d='2' e="3"/></a>)", {.attributes = 2}, A::Attributes, 3},
        // "xmlnsx" is an attribute, not a declaration.
        {"declarations on an element", R"(<a xmlns="u" xmlns:p="v" xmlnsx="w"/>)", {.elementNamespaces = 2}, {}, -1},
        {"declarations beyond", R"(<a xmlns="u" xmlns:p="v" xmlns:q="w"/>)", {.elementNamespaces = 2}, A::ElementNamespaces, 0},
        // An element's declarations leave the scope with it.
        {"scope left", R"(<a xmlns:p="1"><b xmlns:q="2"/><c xmlns:r="3"><d/></c></a>)", {.namespacesInScope = 2}, {}, -1},
        {"scope beyond", R"(<a xmlns:p="1"><b xmlns:q="2"><c xmlns:r="3"/></b></a>)", {.namespacesInScope = 2},
         A::NamespacesInScope, 30},
        // An element beyond both is named by its attributes.
        {"attributes first", R"(<a xmlns:p="1" xmlns:q="2" b="3"/>)", {.attributes = 2, .elementNamespaces = 1}, A::Attributes, 0},
        // The reader decodes what the declaration names: UTF-7's "+ADw-" is "<".
        {"UTF-7 declared", R"(<?xml version="1.0" encoding="UTF-7"?>+ADw-a+AD4-)", {.foreignEncoding = true}, A::Encoding, 0},
        {"EBCDIC declared", R"(<?xml version='1.0' encoding = 'IBM037' ?><a/>)", {.foreignEncoding = true}, A::Encoding, 0},
        {"UTF-8 declared", R"(<?xml version="1.0" encoding='utf-8'?><a/>)", {.foreignEncoding = true}, {}, -1},
        {"UTF-16 declared", R"(<?xml version="1.0" encoding="UTF-16"?><a/>)", {.foreignEncoding = true}, {}, -1},
        {"no encoding declared", R"(<?xml version="1.0" standalone="yes"?><a/>)", {.foreignEncoding = true}, {}, -1},
        {"another instruction", R"(<?xml-stylesheet encoding="UTF-7"?><a/>)", {.foreignEncoding = true}, {}, -1},
        {"encoding not asked about", R"(<?xml version="1.0" encoding="UTF-7"?><a/>)", {}, {}, -1},
        // Bytes of UTF-8: the reader would decode them again by the encoding
        // declared, from their start, and read on past the declaration.
        {"UTF-16 declared on UTF-8 bytes", R"(<?xml version="1.0" encoding="UTF-16"?><a/>)", utf8Bytes, A::EncodingMismatch, 0},
        {"UTF-32LE declared on UTF-8 bytes", R"(<?xml version="1.0" encoding="utf-32le"?><a/>)", utf8Bytes,
         A::EncodingMismatch, 0},
        {"UTF-16 declared after UTF-8", R"(<?xml version="1.0" encoding="UTF-8" encoding="UTF-16"?><a/>)", utf8Bytes,
         A::EncodingMismatch, 0},
        {"UTF-8 declared on UTF-8 bytes", "<?xml version = '1.0'\n encoding = 'UTF8' standalone='yes' ?><a/>", utf8Bytes,
         {}, -1},
        {"no encoding declared on UTF-8 bytes", R"(<?xml version="1.0"?><a/>)", utf8Bytes, {}, -1},
        // A name the walk of the declaration cannot take apart may still be one to the reader.
        {"declaration not taken apart", R"(<?xml version="1.0"encoding="UTF-8"?><a/>)", utf8Bytes, A::Encoding, 0},
        {"encoding by a character reference", R"(<?xml version="1.0" encoding="UTF&#45;16"?><a/>)", utf8Bytes,
         A::Encoding, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result whole = scan(c.document.constData(), c.document.size(), c.bounds, c.document.size());
        EXPECT_EQ(whole.kind, c.kind);
        EXPECT_EQ(whole.at, c.at);
        EXPECT_EQ(scan(c.document.constData(), c.document.size(), c.bounds, 1), whole);
        const QString text = QString::fromUtf8(c.document);
        const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
        EXPECT_EQ(scan(units, text.size(), c.bounds, text.size()), whole);
        EXPECT_EQ(scan(units, text.size(), c.bounds, 3), whole);
    }
}

// The texts between tags with their depth, as the large-text placeholders
// take them; a text the document ends in is no element's.
TEST(XmlMarkupScanner, TextsWithTheirDepth)
{
    const QByteArray document = "<a>x<b>yy</b><!--c-->z</a>t";
    const std::vector<std::tuple<qint64, qint64, int>> expected = {{3, 1, 1}, {7, 2, 2}, {21, 1, 1}};
    EXPECT_EQ(scan(document.constData(), document.size(), {}, document.size()).texts, expected);
    EXPECT_EQ(scan(document.constData(), document.size(), {}, 2).texts, expected);
}

} // namespace
} // namespace test_xml_markup_scanner
