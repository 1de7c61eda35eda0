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
//
//     XmlIsaretTarayici t({.derinlik = 32, .parca = 1 << 20});
//     t.metinleriGor([&](qint64 bas, qint64 uzunluk, int derinlik) { … });   // optional
//     if (!t.isle(veri, n))          // once false, false for good
//         ... t.hata()->tur, t.hata()->yer ...
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace kf::soap {

// What the scanner refuses; a 0 leaves a count unbounded.
struct XmlIsaretSinirlari {
    int derinlik = 0;       // elements open at once
    qint64 parca = 0;       // units of one tag, text, comment …
    int oznitelik = 0;      // attributes of one element
    int ogeAdAlani = 0;     // namespace declarations ("xmlns", "xmlns:p") on one element
    int kapsamAdAlani = 0;  // declarations in scope: an element's own and those around it
    bool bildirim = false;  // a document type declaration is refused (its entities make text of their own)
    bool nul = false;       // a NUL unit is refused
};

enum class XmlIsaretAsimi { Derinlik, Parca, Oznitelik, OgeAdAlani, KapsamAdAlani, Bildirim, Nul };

struct XmlIsaretHatasi {
    XmlIsaretAsimi tur;
    qint64 yer; // the unit where the construct at fault begins (its '<'), from the first piece's start
};

class XmlIsaretTarayici {
public:
    explicit XmlIsaretTarayici(const XmlIsaretSinirlari& sinirlar = {}) : sinir_(sinirlar) {}

    // Called with each text between tags, when the markup after it begins
    // (a text the document ends in is not reported), and the depth there.
    void metinleriGor(std::function<void(qint64 bas, qint64 uzunluk, int derinlik)> gorucu)
    {
        metinGorucu_ = std::move(gorucu);
    }

    bool isle(const char* veri, qint64 n);
    bool isle(const char16_t* veri, qint64 n);
    const std::optional<XmlIsaretHatasi>& hata() const { return hata_; }

private:
    enum class Durum { Metin, Ac, Unlem, UnlemTire, Yorum, CData, Isleme, Bildirim, Etiket, Tirnak, Bitis };
    template <class Unit>
    bool tara(const Unit* veri, qint64 n);
    bool birim(char16_t c);
    bool yapiBirimi(char16_t c);
    bool dur(XmlIsaretAsimi tur, qint64 yer);
    bool tirnakBasladi();
    bool etiketBitti();
    void yapiBitti();

    XmlIsaretSinirlari sinir_;
    std::function<void(qint64, qint64, int)> metinGorucu_;
    std::optional<XmlIsaretHatasi> hata_;
    Durum durum_ = Durum::Metin;
    qint64 yer_ = 0;       // units seen before the one under way
    qint64 yapiBasi_ = 0;  // where the text or the construct under way began
    qint64 parca_ = 0;     // its units so far
    int derinlik_ = 0;
    char16_t tirnak_ = 0;
    char16_t onceki_ = 0;  // the unit before, inside a tag or construct
    int tekrar_ = 0;       // '-', ']' or '?' in a row, for "-->", "]]>", "?>"
    int koseli_ = 0;       // open brackets of a declaration
    int oznitelik_ = 0;    // of the start tag under way
    int adAlani_ = 0;      // its namespace declarations
    char16_t ad_[6] = {};  // the start of the last name in the tag
    int adUzunlugu_ = 0;
    bool adBitti_ = true;  // a blank or "=" came after the name
    // The declarations of the open elements that made any, innermost last.
    struct Kapsam {
        int derinlik;
        int sayi;
    };
    std::vector<Kapsam> kapsam_;
    int kapsamdaki_ = 0;
};

} // namespace kf::soap
