#pragma once
// A workbook part's markup checked byte by byte as it inflates, before the
// XML reader builds anything of it (the markup scanner, XmlMarkupScanner.h,
// with a workbook's bounds). No workbook comes near them (a sheet nests six
// deep, its root declares about ten namespaces, its largest element has a
// dozen attributes, a cell holds 32 767 characters), so the first byte
// beyond one ends the part. A document type declaration is refused too: a
// workbook has none, and its entities would make text of their own. A part
// with a NUL byte (UTF-16, or no text at all) is no workbook part; one
// declaring an encoding besides UTF-8 is refused for it (the reader would
// decode its bytes again by that encoding, past what was checked).
//
//     XmlYapiDenetimi d;
//     if (!d.isle(veri, n))          // once false, false for good
//         ... d.hata() ...
#include "platform/xml/XmlMarkupScanner.h"

#include <optional>

namespace kf {

enum class XmlYapiHatasi {
    DerinIcIce,  // elements nested past kEnFazlaDerinlik
    BuyukIsaret, // a tag, text or comment, or an element's attributes or namespaces, past their bound
    Bozuk,       // a NUL byte, a document type declaration
    Kodlama,     // a declaration naming an encoding besides UTF-8
};

class XmlYapiDenetimi {
public:
    static constexpr int kEnFazlaDerinlik = 32;
    static constexpr qint64 kEnBuyukParca = 1 << 20; // bytes of one tag, text, comment …
    static constexpr int kEnFazlaOznitelik = 64;     // attributes of one element
    static constexpr int kEnFazlaAdAlani = 64;       // namespace declarations in scope

    bool isle(const char* veri, qint64 n) { return tarayici_.feed(veri, n); }
    std::optional<XmlYapiHatasi> hata() const;

private:
    // A part is walked as bytes, and one of UTF-16 or UTF-32 has NUL bytes.
    static constexpr xml::XmlBytesEncoding kUtf8{};
    static constexpr xml::XmlMarkupBounds kSinirlar{.depth = kEnFazlaDerinlik,
                                                    .construct = kEnBuyukParca,
                                                    .attributes = kEnFazlaOznitelik,
                                                    .namespacesInScope = kEnFazlaAdAlani,
                                                    .doctype = true,
                                                    .nul = true,
                                                    .foreignEncoding = true,
                                                    .bytes = &kUtf8};
    xml::XmlMarkupScanner tarayici_{kSinirlar};
};

} // namespace kf
