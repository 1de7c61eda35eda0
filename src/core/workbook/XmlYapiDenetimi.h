#pragma once
// A workbook part's markup checked byte by byte as it inflates, before the
// XML reader builds anything of it. The reader keeps every open element and
// the namespaces declared in scope, holds a whole tag, text or comment while
// it reads it, compares each attribute of an element with every other one and
// looks every prefix up among the declarations in scope: a part whose markup
// is shaped to it (millions of unclosed elements, one text of 60 MB, an
// element of 100 000 attributes or namespaces) costs gigabytes or minutes
// although it inflates within its bound. No workbook comes near these bounds
// (a sheet nests six deep, its root declares about ten namespaces, its
// largest element has a dozen attributes, a cell holds 32 767 characters),
// so the first byte beyond one ends the part. A document type declaration is
// refused too: a workbook has none, and its entities would make text of
// their own. Only ASCII matters, so UTF-8 is walked as bytes; a part with a
// NUL byte (UTF-16, or no text at all) is no workbook part.
//
//     XmlYapiDenetimi d;
//     if (!d.isle(veri, n))          // once false, false for good
//         ... d.hata() ...
#include <QtGlobal>

#include <optional>
#include <vector>

namespace kf {

enum class XmlYapiHatasi {
    DerinIcIce,  // elements nested past kEnFazlaDerinlik
    BuyukIsaret, // a tag, text or comment, or an element's attributes or namespaces, past their bound
    Bozuk,       // a NUL byte or a document type declaration
};

class XmlYapiDenetimi {
public:
    static constexpr int kEnFazlaDerinlik = 32;
    static constexpr qint64 kEnBuyukParca = 1 << 20; // bytes of one tag, text, comment …
    static constexpr int kEnFazlaOznitelik = 64;     // attributes of one element
    static constexpr int kEnFazlaAdAlani = 64;       // namespace declarations in scope

    bool isle(const char* veri, qint64 n);
    std::optional<XmlYapiHatasi> hata() const { return hata_; }

private:
    enum class Durum { Metin, Ac, Unlem, UnlemTire, Yorum, CData, Isleme, Etiket, Tirnak, Bitis };
    bool dur(XmlYapiHatasi h);
    bool etiketBitti();

    Durum durum_ = Durum::Metin;
    std::optional<XmlYapiHatasi> hata_;
    qint64 parca_ = 0;       // bytes of the tag or text under way
    char onceki_[2] = {};    // the two bytes before, for "-->", "]]>", "?>" and "/>"
    char tirnak_ = 0;
    int oznitelik_ = 0;      // attributes of the start tag under way
    int adAlani_ = 0;        // its namespace declarations
    int adAlaniKapsamda_ = 0;
    char ad_[6] = {};        // the start of the last name in the tag
    int adUzunlugu_ = 0;
    bool adBitti_ = true;    // a blank or "=" came after the name
    std::vector<int> acik_;  // namespace declarations of each open element
};

} // namespace kf
