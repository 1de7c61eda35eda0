#include "platform/xml/XmlMarkupScanner.h"

#include <QSysInfo>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace kf::xml {

namespace {

bool blank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Where the next '<' stands from i, or n; a NUL before it (when looked for)
// is at *nul.
template <class Unit>
qint64 nextTag(const Unit* d, qint64 n, qint64 i, bool lookForNul, qint64* nul)
{
    qint64 j = n;
    if constexpr (sizeof(Unit) == 1) {
        const void* k = std::memchr(d + i, '<', size_t(n - i));
        j = k ? static_cast<const Unit*>(k) - d : n;
        if (lookForNul)
            if (const void* z = std::memchr(d + i, 0, size_t(j - i)))
                *nul = static_cast<const Unit*>(z) - d;
    } else {
        for (j = i; j < n && d[j] != u'<'; ++j)
            if (lookForNul && d[j] == 0 && *nul < 0)
                *nul = j;
    }
    return j;
}

} // namespace

bool unicodeEncodingName(QStringView name)
{
    static const char16_t* const names[] = {u"UTF-8",    u"UTF8",    u"UTF-16",   u"UTF-16LE", u"UTF-16BE",
                                            u"UTF-32",   u"UTF-32LE", u"UTF-32BE"};
    for (const char16_t* known : names)
        if (name.compare(QStringView(known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

XmlBytesEncoding xmlBytesEncoding(QByteArrayView start)
{
    if (const std::optional<QStringConverter::Encoding> mark = QStringConverter::encodingForData(start))
        return {*mark, true};
    return {QStringConverter::encodingForData(start, u'<').value_or(QStringConverter::Utf8), false};
}

bool decodesAlike(QStringView declared, const XmlBytesEncoding& bytes)
{
    using E = QStringConverter::Encoding;
    // The reader's own lookup of the name (letter case, '-' and '_' aside).
    const std::optional<E> named = QStringConverter::encodingForName(declared.toLatin1().constData());
    if (!named)
        return false;
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    E reads = *named;
    // Without its byte order, by the mark at the start, else the machine's.
    if (reads == E::Utf16)
        reads = bytes.byteOrderMark && (bytes.encoding == E::Utf16LE || bytes.encoding == E::Utf16BE)
            ? bytes.encoding
            : littleEndian ? E::Utf16LE : E::Utf16BE;
    else if (reads == E::Utf32)
        reads = bytes.byteOrderMark && (bytes.encoding == E::Utf32LE || bytes.encoding == E::Utf32BE)
            ? bytes.encoding
            : littleEndian ? E::Utf32LE : E::Utf32BE;
    return reads == bytes.encoding;
}

bool XmlMarkupScanner::feed(const char* data, qint64 n)
{
    return scan(data, n);
}

bool XmlMarkupScanner::feed(const char16_t* data, qint64 n)
{
    return scan(data, n);
}

template <class Unit>
bool XmlMarkupScanner::scan(const Unit* d, qint64 n)
{
    if (fault_)
        return false;
    const qint64 base = at_;
    for (qint64 i = 0; i < n; ++i) {
        if (state_ == State::Text) {
            // Text goes by at once, up to the next tag.
            qint64 nul = -1;
            const qint64 j = nextTag(d, n, i, bounds_.nul, &nul);
            if (nul >= 0)
                return stop(XmlMarkupExcess::Nul, base + nul);
            units_ += j - i;
            if (bounds_.construct && units_ > bounds_.construct)
                return stop(XmlMarkupExcess::Construct, constructStart_);
            i = j;
            if (i == n)
                break;
        }
        at_ = base + i;
        if (!unit(sizeof(Unit) == 1 ? char16_t(uchar(d[i])) : char16_t(d[i])))
            return false;
    }
    at_ = base + n;
    return true;
}

bool XmlMarkupScanner::stop(XmlMarkupExcess kind, qint64 at)
{
    fault_ = XmlMarkupFault{kind, at};
    return false;
}

// At the end of a tag or construct: text follows.
void XmlMarkupScanner::constructEnds()
{
    state_ = State::Text;
    units_ = 0;
    constructStart_ = at_ + 1;
}

// A quoted value begins: one more attribute, and a namespace declared when
// its name is "xmlns" or "xmlns:p". The attributes are bounded as they come
// (the tag may never end); the declarations, which are attributes too, when
// the tag ends, so that an element beyond both bounds is named by its
// attributes.
bool XmlMarkupScanner::quoteBegins()
{
    if (++attributes_ > bounds_.attributes && bounds_.attributes)
        return stop(XmlMarkupExcess::Attributes, constructStart_);
    if (nameLength_ >= 5 && std::u16string_view(name_, 5) == u"xmlns" && (nameLength_ == 5 || name_[5] == u':'))
        ++namespaces_;
    return true;
}

// At the "?>" of a processing instruction: when it is the XML declaration
// ("<?xml …?>"), each encoding it names must be one of UTF-8, UTF-16 and
// UTF-32 and, for bytes, one that decodes them as they were decoded before
// it. Its pseudo-attributes are walked as the reader takes them (a name, "=",
// a quoted value); one the walk cannot follow, or too long to hold (none
// is), is refused when it mentions an encoding at all, as the reader might
// take one from it that the walk did not see.
bool XmlMarkupScanner::instructionEnds()
{
    if (!bounds_.foreignEncoding || instructionLength_ < 3)
        return true;
    const std::u16string_view text(instruction_, std::min<std::size_t>(instructionLength_, std::size(instruction_)));
    if (text.substr(0, 3) != u"xml" || (text.size() > 3 && !blank(text[3]) && text[3] != u'?'))
        return true;
    const bool mentionsEncoding = text.find(u"encoding") != std::u16string_view::npos;
    if (instructionLength_ > int(std::size(instruction_)))
        return mentionsEncoding ? stop(XmlMarkupExcess::Encoding, constructStart_) : true;
    // The text ends before "?>"; its last '?' is the one of "?>".
    const std::u16string_view body = text.substr(3, text.size() - 3 - (text.back() == u'?' ? 1 : 0));
    std::size_t i = 0;
    for (;;) {
        const std::size_t before = i;
        while (i < body.size() && blank(body[i]))
            ++i;
        if (i == body.size())
            return true;
        const std::size_t name = i;
        while (i < body.size() && !blank(body[i]) && body[i] != u'=')
            ++i;
        const std::u16string_view attribute = body.substr(name, i - name);
        while (i < body.size() && blank(body[i]))
            ++i;
        const bool followed = !attribute.empty() && i < body.size() && body[i] == u'=';
        if (followed)
            ++i;
        while (i < body.size() && blank(body[i]))
            ++i;
        const std::size_t end = followed && i < body.size() && (body[i] == u'"' || body[i] == u'\'')
            ? body.find(body[i], i + 1)
            : std::u16string_view::npos;
        if (end == std::u16string_view::npos || name == before)
            return mentionsEncoding ? stop(XmlMarkupExcess::Encoding, constructStart_) : true;
        if (attribute == u"encoding" && !encodingDeclared(body.substr(i + 1, end - i - 1)))
            return false;
        i = end + 1;
    }
}

bool XmlMarkupScanner::encodingDeclared(std::u16string_view name)
{
    const QStringView value(name.data(), qsizetype(name.size()));
    declared_ = value.toString();
    if (!unicodeEncodingName(value) && !(bounds_.bytes && decodesAlike(value, *bounds_.bytes)))
        return stop(XmlMarkupExcess::Encoding, constructStart_);
    if (bounds_.bytes && !decodesAlike(value, *bounds_.bytes))
        return stop(XmlMarkupExcess::EncodingMismatch, constructStart_);
    return true;
}

// At the ">" of a start tag: its declarations in scope, and one more element
// open with them unless the tag closes itself.
bool XmlMarkupScanner::tagEnds()
{
    const qint64 start = constructStart_;
    const bool selfClosing = previous_ == u'/';
    constructEnds();
    if (bounds_.elementNamespaces && namespaces_ > bounds_.elementNamespaces)
        return stop(XmlMarkupExcess::ElementNamespaces, start);
    if (bounds_.namespacesInScope && inScope_ + namespaces_ > bounds_.namespacesInScope)
        return stop(XmlMarkupExcess::NamespacesInScope, start);
    if (bounds_.elements && ++elements_ > bounds_.elements)
        return stop(XmlMarkupExcess::Elements, start);
    if (selfClosing)
        return true;
    if (bounds_.depth && depth_ >= bounds_.depth)
        return stop(XmlMarkupExcess::Depth, start);
    if (bounds_.namespacesInScope && namespaces_ > 0) {
        scopes_.push_back({depth_, namespaces_});
        inScope_ += namespaces_;
    }
    ++depth_;
    return true;
}

bool XmlMarkupScanner::unit(char16_t c)
{
    if (state_ == State::Text) { // c is '<'
        if (textWatcher_ && at_ > constructStart_)
            textWatcher_(constructStart_, at_ - constructStart_, depth_);
        state_ = State::Open;
        constructStart_ = at_;
        units_ = 1;
        return true;
    }
    if (c == 0 && bounds_.nul)
        return stop(XmlMarkupExcess::Nul, at_);
    if (bounds_.construct && ++units_ > bounds_.construct)
        return stop(XmlMarkupExcess::Construct, constructStart_);
    return constructUnit(c);
}

// A unit inside a tag or construct, by where it stands.
bool XmlMarkupScanner::constructUnit(char16_t c)
{
    switch (state_) {
    case State::Text:
        break;
    case State::Open:
        if (c == u'!') {
            state_ = State::Bang;
        } else if (c == u'?') {
            state_ = State::Instruction;
            repeats_ = 0;
            instructionLength_ = 0;
        } else if (c == u'/') {
            state_ = State::EndTag;
        } else {
            // The element's own name is the tag's first name.
            state_ = State::Tag;
            attributes_ = namespaces_ = 0;
            nameEnded_ = true;
            previous_ = 0;
            return constructUnit(c);
        }
        return true;
    case State::Bang:
    case State::BangDash:
        if (c == u'-' && state_ == State::Bang) {
            state_ = State::BangDash;
        } else if (c == u'-') {
            state_ = State::Comment;
            repeats_ = 0;
        } else if (c == u'[' && state_ == State::Bang) {
            state_ = State::CData;
            repeats_ = 0;
        } else {
            // <!DOCTYPE …>, <!ENTITY …>
            if (bounds_.doctype)
                return stop(XmlMarkupExcess::Doctype, constructStart_);
            state_ = State::Declaration;
            quote_ = 0;
            brackets_ = 0;
            return constructUnit(c);
        }
        return true;
    case State::Comment:
    case State::CData:
    case State::Instruction: {
        const char16_t repeated = state_ == State::Comment ? u'-' : state_ == State::CData ? u']' : u'?';
        if (c == u'>' && repeats_ >= (state_ == State::Instruction ? 1 : 2)) {
            if (state_ == State::Instruction && !instructionEnds())
                return false;
            constructEnds();
        } else {
            repeats_ = c == repeated ? repeats_ + 1 : 0;
            if (state_ == State::Instruction && bounds_.foreignEncoding) {
                if (instructionLength_ < int(std::size(instruction_)))
                    instruction_[instructionLength_] = c;
                ++instructionLength_;
            }
        }
        return true;
    }
    case State::Declaration:
        if (quote_) {
            if (c == quote_)
                quote_ = 0;
        } else if (c == u'"' || c == u'\'') {
            quote_ = c;
        } else if (c == u'[') {
            ++brackets_;
        } else if (c == u']') {
            --brackets_;
        } else if (c == u'>' && brackets_ <= 0) {
            constructEnds();
        }
        return true;
    case State::EndTag:
        if (c == u'>') {
            if (depth_ > 0)
                --depth_;
            while (!scopes_.empty() && scopes_.back().depth >= depth_) {
                inScope_ -= scopes_.back().count;
                scopes_.pop_back();
            }
            constructEnds();
        }
        return true;
    case State::Quoted:
        if (c == quote_)
            state_ = State::Tag;
        previous_ = c;
        return true;
    case State::Tag:
        if (c == u'"' || c == u'\'') {
            quote_ = c;
            state_ = State::Quoted;
            if (!quoteBegins())
                return false;
            nameEnded_ = true;
        } else if (c == u'>') {
            return tagEnds();
        } else if (blank(c) || c == u'=') {
            nameEnded_ = true;
        } else {
            if (nameEnded_) {
                nameLength_ = 0;
                nameEnded_ = false;
            }
            if (nameLength_ < int(std::size(name_)))
                name_[nameLength_] = c;
            ++nameLength_;
        }
        previous_ = c;
        return true;
    }
    return true;
}

} // namespace kf::xml
