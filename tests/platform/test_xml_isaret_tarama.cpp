// The markup scanner both the workbook reader and the SOAP/UBL readers check
// their documents with: each bound stops it at the construct that crosses it,
// whatever the pieces the document comes in (a part inflating a few bytes at
// a time, or a whole answer) and whether it is UTF-8 bytes or UTF-16 units;
// what is quoted, commented or declared is passed over.
#include "platform/soap/XmlIsaretTarama.h"

#include <QString>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace test_xml_isaret_tarama {
using namespace kf::soap;

namespace {

struct Sonuc {
    std::optional<XmlIsaretAsimi> tur;
    qint64 yer = -1;
    std::vector<std::tuple<qint64, qint64, int>> metinler;
    bool operator==(const Sonuc&) const = default;
};

// The document through a scanner, `parca` units at a time.
template <class Unit>
Sonuc tara(const Unit* d, qint64 n, const XmlIsaretSinirlari& s, qint64 parca)
{
    Sonuc r;
    XmlIsaretTarayici t(s);
    t.metinleriGor([&](qint64 bas, qint64 uzunluk, int derinlik) { r.metinler.emplace_back(bas, uzunluk, derinlik); });
    for (qint64 i = 0; i < n && t.isle(d + i, std::min(parca, n - i)); i += parca) {
    }
    if (t.hata()) {
        r.tur = t.hata()->tur;
        r.yer = t.hata()->yer;
    }
    return r;
}

TEST(XmlIsaretTarama, HerSinirAsanYapidaDururParcaParcaDaOlsaUtf16DaOlsa)
{
    using A = XmlIsaretAsimi;
    const struct {
        const char* ad;
        QByteArray belge;
        XmlIsaretSinirlari sinir;
        std::optional<A> tur;
        qint64 yer;
    } durumlar[] = {
        {"nesting within", "<a><b><c/></b></a>", {.derinlik = 2}, {}, -1},
        {"nesting beyond", "<a><b><c/></b></a>", {.derinlik = 1}, A::Derinlik, 3},
        // A quoted "/>" neither closes the tag nor the element.
        {"quoted end", R"(<a x="/>"><b></b></a>)", {.derinlik = 1}, A::Derinlik, 10},
        {"tags in comments, CDATA, instructions",
         "<a><!-- <b><c> -- --><![CDATA[<d><e>]]]]><?p <f>?></a>", {.derinlik = 1}, {}, -1},
        {"declaration passed over", R"(<!DOCTYPE r [<!ENTITY e "<x>">]><r/>)", {.derinlik = 1}, {}, -1},
        {"declaration refused", R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY e "x">]><r/>)", {.bildirim = true},
         A::Bildirim, 21},
        {"NUL", QByteArray("<a>x\0</a>", 9), {.nul = true}, A::Nul, 4},
        {"text at its bound", "<a>abcdefghij</a>", {.parca = 10}, {}, -1},
        {"text beyond", "<a>abcdefghijk</a>", {.parca = 10}, A::Parca, 3},
        {"tag beyond", R"(<a><bbbb c="1"/></a>)", {.parca = 10}, A::Parca, 3},
        {"attributes", R"(<a><b c="1" d='2' e="3"/></a>)", {.oznitelik = 2}, A::Oznitelik, 3},
        // "xmlnsx" is an attribute, not a declaration.
        {"declarations on an element", R"(<a xmlns="u" xmlns:p="v" xmlnsx="w"/>)", {.ogeAdAlani = 2}, {}, -1},
        {"declarations beyond", R"(<a xmlns="u" xmlns:p="v" xmlns:q="w"/>)", {.ogeAdAlani = 2}, A::OgeAdAlani, 0},
        // An element's declarations leave the scope with it.
        {"scope left", R"(<a xmlns:p="1"><b xmlns:q="2"/><c xmlns:r="3"><d/></c></a>)", {.kapsamAdAlani = 2}, {}, -1},
        {"scope beyond", R"(<a xmlns:p="1"><b xmlns:q="2"><c xmlns:r="3"/></b></a>)", {.kapsamAdAlani = 2},
         A::KapsamAdAlani, 30},
        // An element beyond both is named by its attributes.
        {"attributes first", R"(<a xmlns:p="1" xmlns:q="2" b="3"/>)", {.oznitelik = 2, .ogeAdAlani = 1}, A::Oznitelik, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Sonuc butun = tara(d.belge.constData(), d.belge.size(), d.sinir, d.belge.size());
        EXPECT_EQ(butun.tur, d.tur);
        EXPECT_EQ(butun.yer, d.yer);
        EXPECT_EQ(tara(d.belge.constData(), d.belge.size(), d.sinir, 1), butun);
        const QString metin = QString::fromUtf8(d.belge);
        const auto* birimler = reinterpret_cast<const char16_t*>(metin.utf16());
        EXPECT_EQ(tara(birimler, metin.size(), d.sinir, metin.size()), butun);
        EXPECT_EQ(tara(birimler, metin.size(), d.sinir, 3), butun);
    }
}

// The texts between tags with their depth, as the large-text placeholders
// take them; a text the document ends in is no element's.
TEST(XmlIsaretTarama, MetinlerDerinlikleriyle)
{
    const QByteArray belge = "<a>x<b>yy</b><!--c-->z</a>t";
    const std::vector<std::tuple<qint64, qint64, int>> beklenen = {{3, 1, 1}, {7, 2, 2}, {21, 1, 1}};
    EXPECT_EQ(tara(belge.constData(), belge.size(), {}, belge.size()).metinler, beklenen);
    EXPECT_EQ(tara(belge.constData(), belge.size(), {}, 2).metinler, beklenen);
}

} // namespace
} // namespace test_xml_isaret_tarama
