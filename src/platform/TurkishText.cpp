#include "platform/TurkishText.h"
#include <algorithm>
#include <array>
#include <utility>

namespace kf {

namespace {

// The letters in Turkish order, small. q, w and x sit where the Latin
// alphabet has them.
constexpr char16_t kAlphabet[] = u"abcçdefgğhıijklmnoöpqrsştuüvwxyz";

struct Weight {
    quint32 primary;
    quint32 secondary; // the accent: 0 for a bare letter
};

// Blanks and punctuation weigh their code point plus one (a blank nothing):
// a blank weighs least, so that a text padded with blanks compares as the
// text without them. Digits, then letters, come after every code point.
constexpr quint32 kDigits = 0x110001;
constexpr quint32 kLetters = 0x120000;
constexpr quint32 kOtherLetters = 0x130000;

int alphabetIndex(char32_t lower)
{
    for (int i = 0; kAlphabet[i]; ++i)
        if (kAlphabet[i] == lower)
            return i;
    return -1;
}

char32_t turkishLower(char32_t c)
{
    if (c == U'I')
        return U'ı';
    if (c == U'İ')
        return U'i';
    return QChar::toLower(c);
}

Weight weightOf(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return {kDigits + (c - U'0'), 0};
    if (!QChar::isLetter(c))
        return {c == U' ' ? 0 : c + 1, 0};
    const char32_t lower = turkishLower(c);
    if (const int i = alphabetIndex(lower); i >= 0)
        return {kLetters + quint32(i), 0};
    // An accented Latin letter sorts with its base letter, after it.
    const QString decomposed = QChar::decomposition(lower);
    if (!decomposed.isEmpty()) {
        const char32_t base = turkishLower(decomposed.at(0).unicode());
        if (const int i = alphabetIndex(base); i >= 0)
            return {kLetters + quint32(i), lower};
    }
    return {kOtherLetters + lower, 0};
}

const std::array<Weight, 128>& asciiWeights()
{
    static const std::array<Weight, 128> table = [] {
        std::array<Weight, 128> t{};
        for (char32_t c = 0; c < 128; ++c)
            t[c] = weightOf(c);
        return t;
    }();
    return table;
}

// Reads one code point of UTF-8; a broken sequence counts as its first byte.
char32_t nextCodePoint(const unsigned char* s, qsizetype n, qsizetype& i)
{
    const unsigned char b = s[i];
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (b < 0x80 || i + extra >= n) {
        ++i;
        return b;
    }
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cont = s[i + k];
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    i += extra + 1;
    return c;
}

Weight weightAt(const unsigned char* s, qsizetype n, qsizetype& i)
{
    if (s[i] < 0x80)
        return asciiWeights()[s[i++]];
    return weightOf(nextCodePoint(s, n, i));
}

int compareLevel(QByteArrayView a, QByteArrayView b, qsizetype start, bool secondary)
{
    const auto* sa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* sb = reinterpret_cast<const unsigned char*>(b.data());
    qsizetype i = start, j = start;
    while (i < a.size() && j < b.size()) {
        const Weight wa = weightAt(sa, a.size(), i);
        const Weight wb = weightAt(sb, b.size(), j);
        const quint32 x = secondary ? wa.secondary : wa.primary;
        const quint32 y = secondary ? wb.secondary : wb.primary;
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Trailing blanks do not count, as SQL Server pads the shorter text.
    const auto blanksFrom = [](QByteArrayView t, qsizetype k) {
        for (; k < t.size(); ++k)
            if (t[k] != ' ')
                return false;
        return true;
    };
    if (i < a.size())
        return blanksFrom(a, i) ? 0 : 1;
    if (j < b.size())
        return blanksFrom(b, j) ? 0 : -1;
    return 0;
}

} // namespace

int compareTurkish(QByteArrayView a, QByteArrayView b)
{
    // Equal bytes weigh the same: start at the character where they part
    // (stored dates and codes share long beginnings).
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype start = 0;
    while (start < n && a[start] == b[start])
        ++start;
    if (start == a.size() && start == b.size())
        return 0;
    const QByteArrayView longer = start < a.size() ? a : b;
    while (start > 0 && (static_cast<unsigned char>(longer[start]) & 0xC0) == 0x80)
        --start;
    if (const int primary = compareLevel(a, b, start, false))
        return primary;
    return compareLevel(a, b, start, true);
}

int compareTurkish(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    return compareTurkish(QByteArrayView(x), QByteArrayView(y));
}

namespace {

// Order-preserving bytes of one weight, none of them 0 (the level
// separator), the first byte telling the length: the keys of two texts then
// compare as their weights do, weight by weight.
void appendCode(QByteArray& out, char lead, quint32 value)
{
    out += lead;
    out += char(0x01 + ((value >> 14) & 0x7F));
    out += char(0x01 + ((value >> 7) & 0x7F));
    out += char(0x01 + (value & 0x7F));
}

void appendPrimary(QByteArray& out, quint32 w)
{
    if (w < 0x80)
        out += char(0x01 + w);                 // blanks, ASCII punctuation: 01..80
    else if (w < kDigits)
        appendCode(out, char(0x81), w);        // other characters that are no letters
    else if (w < kLetters)
        out += char(0x82 + (w - kDigits));     // digits: 82..8B
    else if (w < kOtherLetters)
        out += char(0x8C + (w - kLetters));    // the Turkish alphabet: 8C..AB
    else
        appendCode(out, char(0xAC), w - kOtherLetters);
}

} // namespace

QByteArray turkishSortKey(QByteArrayView utf8)
{
    qsizetype n = utf8.size();
    while (n > 0 && utf8[n - 1] == ' ')
        --n;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    QByteArray key;
    key.reserve(n + 1);
    QList<quint32> accents;
    for (qsizetype i = 0; i < n;) {
        const Weight w = weightAt(s, n, i);
        appendPrimary(key, w.primary);
        accents << w.secondary;
    }
    // Trailing bare letters weigh nothing on the second level.
    while (!accents.isEmpty() && accents.last() == 0)
        accents.removeLast();
    key += char(0);
    for (const quint32 a : std::as_const(accents)) {
        if (a == 0)
            key += char(0x01);
        else
            appendCode(key, char(0x02), a);
    }
    return key;
}

QByteArray turkishSortKey(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return turkishSortKey(QByteArrayView(utf8));
}

QString turkishUpper(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == u'i')
            out += QChar(u'İ');
        else if (ch == u'ı')
            out += QChar(u'I');
        else
            out += ch.toUpper();
    }
    return out;
}

QStringList turkishCaseSpellings(const QString& text, qsizetype limit)
{
    QStringList out{QString()};
    for (const QChar ch : text) {
        QString forms(ch);
        if (ch.isLetter()) {
            const QChar lower(char16_t(turkishLower(ch.unicode())));
            const QString upper = turkishUpper(QString(lower));
            for (const QChar other : {lower, upper.size() == 1 ? upper.at(0) : ch})
                if (!forms.contains(other) && compareTurkish(QString(other), QString(ch)) == 0)
                    forms += other;
        }
        if (out.size() * forms.size() > limit)
            return {};
        QStringList next;
        next.reserve(out.size() * forms.size());
        for (const QString& start : std::as_const(out))
            for (const QChar f : forms)
                next << start + f;
        out = std::move(next);
    }
    return out;
}

} // namespace kf
