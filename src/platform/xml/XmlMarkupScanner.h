#pragma once
// One pass over a document's markup without reading it, for the checks and
// the placeholders that must come before an XML reader sees the document.
// The reader keeps every open element and the namespaces declared in scope,
// holds a whole tag, text or comment while it reads it, compares each
// attribute of an element with every other one and looks every prefix up
// among the declarations in scope: markup shaped to that (millions of
// unclosed elements, one text of 60 MB, an element of 100 000 attributes or
// namespaces) costs gigabytes or minutes. The scanner counts those things as
// the units come, in pieces of any size (a part as it inflates, or a whole
// answer at once), keeps nothing of the text, and stops at the first count
// beyond the bounds its user gives. Comments, CDATA sections, processing
// instructions and declarations are passed over. Whatever is not well formed
// is left for the reader to refuse. Only ASCII matters, so UTF-8 is walked as
// bytes (no byte of another character is ASCII), UTF-16 by its code units.
// That holds only for the encodings the program's documents come in: the XML
// reader decodes whatever a document's declaration names (UTF-7, SCSU, an
// EBCDIC page …), where markup need not be ASCII at all ("+ADw-" is "<" in
// UTF-7), so a declaration naming another encoding is refused when asked.
// Nor is a declaration that names another of them than the bytes are in taken
// on trust: the reader, given bytes, decodes them again from their start by
// the encoding declared and reads on from the same character, so that ASCII
// bytes declaring UTF-16 are read past their declaration as UTF-16, where
// what was walked here as one comment may be thousands of attributes.
//
//     XmlMarkupScanner s({.depth = 32, .construct = 1 << 20});
//     s.watchTexts([&](qint64 start, qint64 length, int depth) { … });   // optional
//     if (!s.feed(data, n))          // once false, false for good
//         ... s.fault()->kind, s.fault()->at ...
#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kf::xml {

// How the XML reader decodes a document's bytes until their declaration: by
// a byte-order mark, else by the zero bytes around a first '<', else as UTF-8.
struct XmlBytesEncoding {
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    bool byteOrderMark = false;
};
XmlBytesEncoding xmlBytesEncoding(QByteArrayView start);

// True where the reader, told `declared` by the declaration, decodes the
// bytes as it did before it (the same encoding, or "UTF-16" without a byte
// order whose mark or machine gives the same order).
bool decodesAlike(QStringView declared, const XmlBytesEncoding& bytes);

// What the scanner refuses; a 0 leaves a count unbounded.
struct XmlMarkupBounds {
    int depth = 0;              // elements open at once
    qint64 elements = 0;        // start tags in the whole document
    qint64 construct = 0;       // units of one tag, text, comment …
    int attributes = 0;         // attributes of one element
    int elementNamespaces = 0;  // namespace declarations ("xmlns", "xmlns:p") on one element
    int namespacesInScope = 0;  // declarations in scope: an element's own and those around it
    bool doctype = false;       // a document type declaration is refused (its entities make text of their own)
    bool nul = false;           // a NUL unit is refused
    bool foreignEncoding = false; // an XML declaration naming an encoding besides UTF-8, UTF-16, UTF-32 is refused
    // The bytes' encoding, when the units are bytes the reader decodes: an XML
    // declaration naming an encoding that decodes them otherwise is refused.
    // (Held by the scanner's user while the scanner lives.)
    const XmlBytesEncoding* bytes = nullptr;
};

enum class XmlMarkupExcess {
    Depth,
    Construct,
    Attributes,
    ElementNamespaces,
    NamespacesInScope,
    Doctype,
    Nul,
    Encoding,
    EncodingMismatch, // the declaration names another encoding than the bytes are in (declaredEncoding())
    Elements,
};

// True for a name of UTF-8, UTF-16 or UTF-32 as an XML declaration gives it
// (letter case aside): the encodings the program's documents come in.
bool unicodeEncodingName(QStringView name);

struct XmlMarkupFault {
    XmlMarkupExcess kind;
    qint64 at; // the unit where the construct at fault begins (its '<'), from the first piece's start
};

class XmlMarkupScanner {
public:
    explicit XmlMarkupScanner(const XmlMarkupBounds& bounds = {}) : bounds_(bounds) {}

    // Called with each text between tags, when the markup after it begins
    // (a text the document ends in is not reported), and the depth there.
    void watchTexts(std::function<void(qint64 start, qint64 length, int depth)> watcher)
    {
        textWatcher_ = std::move(watcher);
    }

    bool feed(const char* data, qint64 n);
    bool feed(const char16_t* data, qint64 n);
    const std::optional<XmlMarkupFault>& fault() const { return fault_; }
    // The encoding the XML declaration names, as written; empty without one.
    QString declaredEncoding() const { return declared_; }

private:
    enum class State { Text, Open, Bang, BangDash, Comment, CData, Instruction, Declaration, Tag, Quoted, EndTag };
    template <class Unit>
    bool scan(const Unit* data, qint64 n);
    bool unit(char16_t c);
    bool constructUnit(char16_t c);
    bool stop(XmlMarkupExcess kind, qint64 at);
    bool quoteBegins();
    bool tagEnds();
    void constructEnds();
    bool instructionEnds();
    bool encodingDeclared(std::u16string_view name);

    XmlMarkupBounds bounds_;
    std::function<void(qint64, qint64, int)> textWatcher_;
    std::optional<XmlMarkupFault> fault_;
    State state_ = State::Text;
    qint64 at_ = 0;             // units seen before the one under way
    qint64 constructStart_ = 0; // where the text or the construct under way began
    qint64 units_ = 0;          // its units so far
    int depth_ = 0;
    qint64 elements_ = 0;
    char16_t quote_ = 0;
    char16_t previous_ = 0;     // the unit before, inside a tag or construct
    int repeats_ = 0;           // '-', ']' or '?' in a row, for "-->", "]]>", "?>"
    int brackets_ = 0;          // open brackets of a declaration
    int attributes_ = 0;        // of the start tag under way
    int namespaces_ = 0;        // its namespace declarations
    char16_t name_[6] = {};     // the start of the last name in the tag
    // A processing instruction's text while it may be the XML declaration.
    char16_t instruction_[256] = {};
    int instructionLength_ = 0;
    QString declared_;
    int nameLength_ = 0;
    bool nameEnded_ = true;     // a blank or "=" came after the name
    // The declarations of the open elements that made any, innermost last.
    struct Scope {
        int depth;
        int count;
    };
    std::vector<Scope> scopes_;
    int inScope_ = 0;
};

} // namespace kf::xml
