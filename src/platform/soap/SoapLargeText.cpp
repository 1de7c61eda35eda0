#include "platform/soap/SoapLargeText.h"
#include "platform/xml/XmlMarkupScanner.h"

#include <QRandomGenerator>
#include <QStringDecoder>

#include <algorithm>

namespace kf::soap {

namespace {

bool base64OrSpace(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
        || c == '=' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The document's bytes are UTF-8: a UTF-8 byte-order mark or none, and UTF-8
// or nothing as the declared encoding. Anything else may still carry base64
// runs, which are the same in every encoding the reader takes byte by byte.
enum class Encoding { Utf8, ByteWise, Wide };

Encoding encodingOf(QByteArrayView b)
{
    if (b.startsWith("\xEF\xBB\xBF"))
        b = b.sliced(3);
    else if (b.size() >= 2 && (uchar(b[0]) == 0xFE || uchar(b[0]) == 0xFF || b[0] == 0 || b[1] == 0))
        return Encoding::Wide;
    if (!b.startsWith("<?xml"))
        return Encoding::Utf8;
    const qsizetype end = b.indexOf("?>");
    if (end < 0)
        return Encoding::ByteWise;
    const QByteArray declaration = b.first(end).toByteArray().toLower();
    const qsizetype e = declaration.indexOf("encoding");
    if (e < 0)
        return Encoding::Utf8;
    qsizetype quote = e;
    while (quote < declaration.size() && declaration[quote] != '"' && declaration[quote] != '\'')
        ++quote;
    if (quote >= declaration.size())
        return Encoding::ByteWise;
    const qsizetype closing = declaration.indexOf(declaration[quote], quote + 1);
    const QByteArray name = declaration.mid(quote + 1, closing - quote - 1).trimmed();
    return name == "utf-8" || name == "utf8" ? Encoding::Utf8 : Encoding::ByteWise;
}

bool allowed(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

struct CharacterReference {
    char32_t code;
    qsizetype length; // from '&' to ';', both included
};

// The entity or character reference at r[i] ('&'): one of the five the
// reader knows without a declaration, or a reference to an allowed character.
std::optional<CharacterReference> reference(QByteArrayView r, qsizetype i)
{
    qsizetype j = i + 1;
    const qsizetype limit = std::min(r.size(), i + 12);
    while (j < limit && r[j] != ';')
        ++j;
    if (j >= limit)
        return std::nullopt;
    const QByteArrayView name = r.sliced(i + 1, j - i - 1);
    const qsizetype length = j - i + 1;
    static const std::pair<const char*, char32_t> names[] = {
        {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}};
    for (const auto& [known, code] : names)
        if (name == known)
            return CharacterReference{code, length};
    if (name.size() < 2 || name[0] != '#')
        return std::nullopt;
    const bool hex = name[1] == 'x';
    const QByteArrayView digits = name.sliced(hex ? 2 : 1);
    if (digits.isEmpty())
        return std::nullopt;
    char32_t code = 0;
    for (const char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0)
            return std::nullopt;
        code = code * (hex ? 16 : 10) + char32_t(d);
        if (code > 0x10FFFF)
            return std::nullopt;
    }
    if (!allowed(code))
        return std::nullopt;
    return CharacterReference{code, length};
}

// Text the reader would take: valid UTF-8 of allowed characters, only known
// entities and references, no "]]>".
bool wellFormedText(QByteArrayView r)
{
    if (!r.isValidUtf8())
        return false;
    const qsizetype n = r.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = uchar(r[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
        if (c == '&') {
            const std::optional<CharacterReference> v = reference(r, i);
            if (!v)
                return false;
            i += v->length - 1;
        } else if (c == ']' && r.sliced(i).startsWith("]]>")) {
            return false;
        } else if (c == 0xEF && i + 2 < n && uchar(r[i + 1]) == 0xBF && (uchar(r[i + 2]) == 0xBE || uchar(r[i + 2]) == 0xBF)) {
            return false; // U+FFFE, U+FFFF
        }
    }
    return true;
}

// Unescapes well-formed text into a string of its exact size.
QString unescape(QByteArrayView r)
{
    QString s;
    s.resize(r.size());
    QChar* out = s.data();
    QStringDecoder decoder(QStringConverter::Utf8);
    const qsizetype n = r.size();
    qsizetype piece = 0;
    for (qsizetype i = 0; i < n;) {
        const char c = r[i];
        if (c != '&' && c != '\r') {
            ++i;
            continue;
        }
        out = decoder.appendToBuffer(out, r.sliced(piece, i - piece));
        if (c == '\r') {
            *out++ = u'\n';
            i += (i + 1 < n && r[i + 1] == '\n') ? 2 : 1;
        } else {
            const CharacterReference v = *reference(r, i);
            if (QChar::requiresSurrogates(v.code)) {
                *out++ = QChar(QChar::highSurrogate(v.code));
                *out++ = QChar(QChar::lowSurrogate(v.code));
            } else {
                *out++ = QChar(char16_t(v.code));
            }
            i += v.length;
        }
        piece = i;
    }
    out = decoder.appendToBuffer(out, r.sliced(piece));
    s.truncate(out - s.constData());
    s.squeeze();
    return s;
}

} // namespace

LargeTextBody::LargeTextBody(const QByteArray& body, qsizetype threshold) : m_body(body)
{
    const QByteArrayView b(body);
    const Encoding encoding = encodingOf(b);
    const qsizetype n = b.size();
    if (encoding != Encoding::Wide) {
        xml::XmlMarkupScanner scanner;
        scanner.watchTexts([&](qint64 start, qint64 length, int depth) {
            if (depth <= 0 || length < threshold)
                return;
            const QByteArrayView text = b.sliced(start, length);
            if (std::all_of(text.begin(), text.end(), base64OrSpace))
                m_runs.push_back({start, length, true});
            else if (encoding == Encoding::Utf8 && wellFormedText(text))
                m_runs.push_back({start, length, false});
        });
        scanner.feed(b.data(), n);
    }
    if (m_runs.empty()) {
        m_device.setData(body);
    } else {
        m_prefix = QStringLiteral("#kf-run-%1-").arg(QRandomGenerator::global()->generate64(), 0, 16);
        const char* d = body.constData();
        qsizetype from = 0;
        for (size_t k = 0; k < m_runs.size(); ++k) {
            m_shown.append(d + from, m_runs[k].offset - from);
            m_shown.append((m_prefix + QString::number(k) + u'#').toLatin1());
            from = m_runs[k].offset + m_runs[k].length;
        }
        m_shown.append(d + from, n - from);
        m_device.setBuffer(&m_shown);
    }
    m_device.open(QIODevice::ReadOnly);
}

QIODevice* LargeTextBody::device()
{
    return &m_device;
}

const LargeTextBody::Run* LargeTextBody::find(QStringView text) const
{
    if (m_runs.empty() || !text.startsWith(m_prefix) || !text.endsWith(u'#'))
        return nullptr;
    bool ok = false;
    const qsizetype k = text.sliced(m_prefix.size(), text.size() - m_prefix.size() - 1).toLongLong(&ok);
    if (!ok || k < 0 || k >= qsizetype(m_runs.size()))
        return nullptr;
    return &m_runs[size_t(k)];
}

std::optional<QByteArrayView> LargeTextBody::run(QStringView text) const
{
    const Run* r = find(text);
    if (!r || !r->base64)
        return std::nullopt;
    return QByteArrayView(m_body).sliced(r->offset, r->length);
}

std::optional<QString> LargeTextBody::text(QStringView placeholder) const
{
    const Run* r = find(placeholder);
    if (!r)
        return std::nullopt;
    return unescape(QByteArrayView(m_body).sliced(r->offset, r->length));
}

std::optional<QByteArray> decodeBase64Run(QByteArrayView run)
{
    QByteArray out;
    out.reserve(run.size() / 4 * 3);
    constexpr qsizetype kPiece = 3 * 1024 * 1024; // a multiple of 4
    QByteArray piece;
    piece.reserve(kPiece);
    bool ended = false; // a piece with padding was the last
    auto flush = [&](bool last) {
        if (piece.isEmpty())
            return true;
        if (ended || (!last && piece.size() % 4 != 0))
            return false;
        const auto r = QByteArray::fromBase64Encoding(piece, QByteArray::AbortOnBase64DecodingErrors);
        if (r.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
            return false;
        out.append(r.decoded);
        ended = piece.contains('=');
        piece.clear();
        return true;
    };
    for (const char c : run) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        piece.append(c);
        if (piece.size() == kPiece && !flush(false))
            return std::nullopt;
    }
    if (piece.size() % 4 != 0 || !flush(true))
        return std::nullopt;
    return out;
}

} // namespace kf::soap
