#pragma once
// One pass over a document's markup without reading it, for the checks and
// the placeholders that must come before the XML reader sees the document:
// the text between tags (with the nesting depth there) and each start tag
// (with its count of quoted values, its attributes; how many of them declare a
// namespace; and its depth, 0 for the root). Comments, CDATA
// sections, processing instructions and declarations are passed over.
// Nothing is checked: what is not well formed is left for the reader to
// refuse. Only ASCII matters, so UTF-8 bytes are walked as they are (no byte
// of another character is ASCII), UTF-16 by its code units.
//
//     xmlIsaretleriniGez(veri, boyut,
//         [&](qsizetype bas, qsizetype uzunluk, int derinlik) { …; return true; },   // text
//         [&](qsizetype bas, int oznitelik, int adAlani, int derinlik) { …; return true; }); // start tag
//
// A visitor that returns false ends the walk.
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace kf::soap {

namespace detail {

template <class Unit>
char16_t xmlBirimi(const Unit* d, qsizetype i)
{
    if constexpr (sizeof(Unit) == 1)
        return char16_t(uchar(d[i]));
    else
        return char16_t(d[i]);
}

template <class Unit>
bool xmlBaslar(const Unit* d, qsizetype n, qsizetype i, std::u16string_view s)
{
    if (n - i < qsizetype(s.size()))
        return false;
    for (size_t k = 0; k < s.size(); ++k)
        if (xmlBirimi(d, i + qsizetype(k)) != s[k])
            return false;
    return true;
}

// Where the next '<' stands from i, or n.
template <class Unit>
qsizetype xmlSonrakiEtiket(const Unit* d, qsizetype n, qsizetype i)
{
    if constexpr (sizeof(Unit) == 1) {
        const void* k = std::memchr(d + i, '<', size_t(n - i));
        return k ? static_cast<const Unit*>(k) - d : n;
    } else {
        while (i < n && d[i] != u'<')
            ++i;
        return i;
    }
}

// Past the next `son` from i, or n.
template <class Unit>
qsizetype xmlSonrasi(const Unit* d, qsizetype n, qsizetype i, std::u16string_view son)
{
    while (i < n && !xmlBaslar(d, n, i, son))
        ++i;
    return std::min(n, i + qsizetype(son.size()));
}

inline bool xmlBosluk(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// From a '<' to past its '>': quoted values skipped and counted, brackets
// kept in step for a declaration; attribute names "xmlns" and "xmlns:…"
// counted in `adAlani`.
template <class Unit>
qsizetype xmlEtiketSonu(const Unit* d, qsizetype n, qsizetype i, int& tirnakli, int& adAlani, bool koseli)
{
    int derinlik = 0;
    char16_t tirnak = 0;
    tirnakli = 0;
    adAlani = 0;
    for (++i; i < n; ++i) {
        const char16_t c = xmlBirimi(d, i);
        if (tirnak) {
            if (c == tirnak) {
                tirnak = 0;
                ++tirnakli;
            }
        } else if (c == u'"' || c == u'\'') {
            tirnak = c;
        } else if (!koseli && xmlBosluk(c) && xmlBaslar(d, n, i + 1, u"xmlns")) {
            const char16_t sonraki = i + 6 < n ? xmlBirimi(d, i + 6) : u'>';
            if (sonraki == u':' || sonraki == u'=' || xmlBosluk(sonraki))
                ++adAlani;
        } else if (koseli && c == u'[') {
            ++derinlik;
        } else if (koseli && c == u']') {
            --derinlik;
        } else if (c == u'>' && derinlik <= 0) {
            return i + 1;
        }
    }
    return n;
}

} // namespace detail

template <class Unit, class MetinF, class EtiketF>
void xmlIsaretleriniGez(const Unit* d, qsizetype n, MetinF&& metin, EtiketF&& etiket)
{
    using namespace detail;
    int derinlik = 0;
    int tirnakli = 0;
    int adAlani = 0;
    for (qsizetype i = 0; i < n;) {
        if (xmlBirimi(d, i) != u'<') {
            const qsizetype j = xmlSonrakiEtiket(d, n, i);
            if (!metin(i, j - i, derinlik))
                return;
            i = j;
        } else if (xmlBaslar(d, n, i, u"<!--")) {
            i = xmlSonrasi(d, n, i + 4, u"-->");
        } else if (xmlBaslar(d, n, i, u"<![CDATA[")) {
            i = xmlSonrasi(d, n, i + 9, u"]]>");
        } else if (xmlBaslar(d, n, i, u"<?")) {
            i = xmlSonrasi(d, n, i + 2, u"?>");
        } else if (xmlBaslar(d, n, i, u"<!")) {
            i = xmlEtiketSonu(d, n, i, tirnakli, adAlani, true);
        } else if (xmlBaslar(d, n, i, u"</")) {
            --derinlik;
            i = xmlEtiketSonu(d, n, i, tirnakli, adAlani, false);
        } else {
            const qsizetype son = xmlEtiketSonu(d, n, i, tirnakli, adAlani, false);
            if (!etiket(i, tirnakli, adAlani, derinlik))
                return;
            if (son >= 2 && xmlBirimi(d, son - 1) == u'>' && xmlBirimi(d, son - 2) != u'/')
                ++derinlik;
            i = son;
        }
    }
}

} // namespace kf::soap
