#include "integrator/xmlbind/LongTexts.h"

#include "platform/xml/XmlMarkupScanner.h"

#include <QIODevice>
#include <QString>
#include <QXmlStreamWriter>
#include <algorithm>

namespace kf::xmlbind {

namespace {

constexpr qsizetype kLong = 1 << 20;
constexpr qsizetype kSlice = 64 * 1024;
// A private-use letter (U+E000).
constexpr char kStandIn[] = "\xEE\x80\x80";

} // namespace

LongTexts::LongTexts(const QByteArray& bytes) : m_bytes(bytes)
{
    // A document that holds the stand-in, or may make it by a character
    // reference, is read as it is.
    if (xml::xmlBytesEncoding(bytes).encoding != QStringConverter::Utf8 || bytes.contains(kStandIn)
        || bytes.contains("&#"))
        return;
    find();
    qsizetype taken = 0;
    for (const Span& s : m_spans)
        taken += s.to - s.from;
    if (taken < bytes.size() / 2) {
        m_spans.clear();
        return;
    }
    qsizetype at = 0;
    for (const Span& s : m_spans) {
        m_read += QByteArrayView(bytes).sliced(at, s.from - at);
        m_read += kStandIn;
        at = s.to;
    }
    m_read += QByteArrayView(bytes).sliced(at);
}

bool LongTexts::writeIfStandIn(QStringView text, QXmlStreamWriter& w, QIODevice& out, bool& written)
{
    if (m_next >= m_spans.size() || text != QStringView(u"\uE000"))
        return false;
    const Span s = m_spans[m_next++];
    // The start tag closed, as the writer closes it before a text.
    w.writeCharacters(QString());
    for (qsizetype at = s.from; at < s.to && written; at += kSlice) {
        QByteArray slice = QByteArrayView(m_bytes).sliced(at, std::min(kSlice, s.to - at)).toByteArray();
        slice.replace(">", "&gt;").replace("\"", "&quot;");
        written = out.write(slice) == slice.size();
    }
    return true;
}

// The texts of a megabyte or more inside the root that the reader
// would give as they stand, from a walk of the markup.
void LongTexts::find()
{
    const QByteArrayView b(m_bytes);
    const qsizetype n = b.size();
    const auto past = [&](QByteArrayView end, qsizetype from) {
        const qsizetype at = b.indexOf(end, from);
        return at < 0 ? n : at + end.size();
    };
    int depth = 0;
    for (qsizetype i = 0; i < n;) {
        if (b[i] != '<') {
            qsizetype lt = b.indexOf('<', i);
            if (lt < 0)
                lt = n;
            if (depth > 0 && lt - i >= kLong && asItStands(b.sliced(i, lt - i)))
                m_spans.push_back({i, lt});
            i = lt;
        } else if (b.sliced(i).startsWith("<!--")) {
            i = past("-->", i + 4);
        } else if (b.sliced(i).startsWith("<![CDATA[")) {
            i = past("]]>", i + 9);
        } else if (b.sliced(i).startsWith("<?")) {
            i = past("?>", i + 2);
        } else if (b.sliced(i).startsWith("<!")) {
            m_spans.clear(); // a declaration the reader refuses: left to it
            return;
        } else {
            qsizetype j = i + 1;
            for (char quote = 0; j < n; ++j) {
                const char c = b[j];
                if (quote)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '>')
                    break;
            }
            if (i + 1 < n && b[i + 1] == '/')
                --depth;
            else if (j >= n || b[j - 1] != '/')
                ++depth;
            i = j + 1;
        }
    }
}

// Valid UTF-8 of characters XML allows in a text, which the reader
// gives and the writer writes back as they stand ('>' and '"' aside).
bool LongTexts::asItStands(QByteArrayView t)
{
    if (t.contains('&') || t.contains('\r') || t.contains("]]>"))
        return false;
    const auto* p = reinterpret_cast<const uchar*>(t.data());
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n;) {
        const uchar c = p[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n')
                return false;
            ++i;
            continue;
        }
        int more = 0;
        uchar low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + more >= n)
            return false;
        if (p[i + 1] < low || p[i + 1] > high)
            return false;
        for (int k = 2; k <= more; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        // U+FFFE and U+FFFF are no characters.
        if (c == 0xEF && p[i + 1] == 0xBF && p[i + 2] >= 0xBE)
            return false;
        i += more + 1;
    }
    return true;
}

} // namespace kf::xmlbind
