#include "platform/soap/SoapLargeText.h"
#include "platform/soap/XmlIsaretTarama.h"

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
enum class Kodlama { Utf8, BaytBayt, Genis };

Kodlama kodlamasi(QByteArrayView b)
{
    if (b.startsWith("\xEF\xBB\xBF"))
        b = b.sliced(3);
    else if (b.size() >= 2 && (uchar(b[0]) == 0xFE || uchar(b[0]) == 0xFF || b[0] == 0 || b[1] == 0))
        return Kodlama::Genis;
    if (!b.startsWith("<?xml"))
        return Kodlama::Utf8;
    const qsizetype son = b.indexOf("?>");
    if (son < 0)
        return Kodlama::BaytBayt;
    const QByteArray bildirim = b.first(son).toByteArray().toLower();
    const qsizetype e = bildirim.indexOf("encoding");
    if (e < 0)
        return Kodlama::Utf8;
    qsizetype tirnak = e;
    while (tirnak < bildirim.size() && bildirim[tirnak] != '"' && bildirim[tirnak] != '\'')
        ++tirnak;
    if (tirnak >= bildirim.size())
        return Kodlama::BaytBayt;
    const qsizetype kapanis = bildirim.indexOf(bildirim[tirnak], tirnak + 1);
    const QByteArray ad = bildirim.mid(tirnak + 1, kapanis - tirnak - 1).trimmed();
    return ad == "utf-8" || ad == "utf8" ? Kodlama::Utf8 : Kodlama::BaytBayt;
}

bool izinli(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

struct Varlik {
    char32_t kod;
    qsizetype uzunluk; // from '&' to ';', both included
};

// The entity or character reference at r[i] ('&'): one of the five the
// reader knows without a declaration, or a reference to an allowed character.
std::optional<Varlik> varlik(QByteArrayView r, qsizetype i)
{
    qsizetype j = i + 1;
    const qsizetype sinir = std::min(r.size(), i + 12);
    while (j < sinir && r[j] != ';')
        ++j;
    if (j >= sinir)
        return std::nullopt;
    const QByteArrayView ad = r.sliced(i + 1, j - i - 1);
    const qsizetype uzunluk = j - i + 1;
    static const std::pair<const char*, char32_t> adlar[] = {
        {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}};
    for (const auto& [metin, kod] : adlar)
        if (ad == metin)
            return Varlik{kod, uzunluk};
    if (ad.size() < 2 || ad[0] != '#')
        return std::nullopt;
    const bool onalti = ad[1] == 'x';
    const QByteArrayView rakamlar = ad.sliced(onalti ? 2 : 1);
    if (rakamlar.isEmpty())
        return std::nullopt;
    char32_t kod = 0;
    for (const char c : rakamlar) {
        int r_ = -1;
        if (c >= '0' && c <= '9')
            r_ = c - '0';
        else if (onalti && c >= 'a' && c <= 'f')
            r_ = c - 'a' + 10;
        else if (onalti && c >= 'A' && c <= 'F')
            r_ = c - 'A' + 10;
        if (r_ < 0)
            return std::nullopt;
        kod = kod * (onalti ? 16 : 10) + char32_t(r_);
        if (kod > 0x10FFFF)
            return std::nullopt;
    }
    if (!izinli(kod))
        return std::nullopt;
    return Varlik{kod, uzunluk};
}

// Text the reader would take: valid UTF-8 of allowed characters, only known
// entities and references, no "]]>".
bool iyiBicimliMetin(QByteArrayView r)
{
    if (!r.isValidUtf8())
        return false;
    const qsizetype n = r.size();
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = uchar(r[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
        if (c == '&') {
            const std::optional<Varlik> v = varlik(r, i);
            if (!v)
                return false;
            i += v->uzunluk - 1;
        } else if (c == ']' && r.sliced(i).startsWith("]]>")) {
            return false;
        } else if (c == 0xEF && i + 2 < n && uchar(r[i + 1]) == 0xBF && (uchar(r[i + 2]) == 0xBE || uchar(r[i + 2]) == 0xBF)) {
            return false; // U+FFFE, U+FFFF
        }
    }
    return true;
}

// Unescapes well-formed text into a string of its exact size.
QString metinOku(QByteArrayView r)
{
    QString s;
    s.resize(r.size());
    QChar* yaz = s.data();
    QStringDecoder cozucu(QStringConverter::Utf8);
    const qsizetype n = r.size();
    qsizetype parca = 0;
    for (qsizetype i = 0; i < n;) {
        const char c = r[i];
        if (c != '&' && c != '\r') {
            ++i;
            continue;
        }
        yaz = cozucu.appendToBuffer(yaz, r.sliced(parca, i - parca));
        if (c == '\r') {
            *yaz++ = u'\n';
            i += (i + 1 < n && r[i + 1] == '\n') ? 2 : 1;
        } else {
            const Varlik v = *varlik(r, i);
            if (QChar::requiresSurrogates(v.kod)) {
                *yaz++ = QChar(QChar::highSurrogate(v.kod));
                *yaz++ = QChar(QChar::lowSurrogate(v.kod));
            } else {
                *yaz++ = QChar(char16_t(v.kod));
            }
            i += v.uzunluk;
        }
        parca = i;
    }
    yaz = cozucu.appendToBuffer(yaz, r.sliced(parca));
    s.truncate(yaz - s.constData());
    s.squeeze();
    return s;
}

} // namespace

LargeTextBody::LargeTextBody(const QByteArray& body, qsizetype threshold) : m_body(body)
{
    const QByteArrayView b(body);
    const Kodlama kodlama = kodlamasi(b);
    const qsizetype n = b.size();
    if (kodlama != Kodlama::Genis) {
        XmlIsaretTarayici tarayici;
        tarayici.metinleriGor([&](qint64 bas, qint64 uzunluk, int derinlik) {
            if (derinlik <= 0 || uzunluk < threshold)
                return;
            const QByteArrayView metin = b.sliced(bas, uzunluk);
            if (std::all_of(metin.begin(), metin.end(), base64OrSpace))
                m_runs.push_back({bas, uzunluk, true});
            else if (kodlama == Kodlama::Utf8 && iyiBicimliMetin(metin))
                m_runs.push_back({bas, uzunluk, false});
        });
        tarayici.isle(b.data(), n);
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
    return metinOku(QByteArrayView(m_body).sliced(r->offset, r->length));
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
