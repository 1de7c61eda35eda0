/*
 * Defines the five document lists as constant tables. Each list has a field array: visible columns
 * in spreadsheet order first, then hidden ones the query still selects. Each kListeler entry ties
 * a report kind to its layout, table, key, date, currency and firm columns, sort order, titles and
 * field array. BelgeListeleri hands out the whole table, and BelgeListesiGetir picks one entry by
 * kind. Fields with a hesapBoyu above 0 are calculated texts: BelgeListesiSorgusu leaves them out
 * of the select and only sizes them.
 */
#include "reports/lists/rules/BelgeListeleri.h"

#include <stdexcept>

namespace kf {

namespace {

using report::Orientation;
using report::PaperSize;

// The invoice format has 0 as the last integer place where the receipt format has #; the CIF
// format has room for 20 integer digits against their 18.
constexpr const char* kMakbuzTutari = "###,###,###,###,###,###.00";
constexpr const char* kFaturaTutari = "###,###,###,###,###,##0.00";
constexpr const char* kCifTutari = "##,###,###,###,###,###,##0.00";

// Written in a field's third place (gorunur), so the long runs of hidden entries below stay short.
constexpr bool G = false; // hidden

// Collection receipts. The type text (12), the receipt number (16) and the currency text (3) are
// calculated and not selected. FTTCEKNO and FTTCEKTAHSILTARIHI show with their column names as
// captions, because they have no baslik.
const BelgeListesiAlani kTahsilat[] = {
    {"FTTMTAHSILTURUSTR", "Türü", true, 12},
    {"FTTMNO", "Makbuz No", true, 16},
    {"FTTAHSILMAKBUZUTARIHI", "Tarih"},
    {"FTTMADI", "Firma Ünvanı"},
    {"FTTMVERGINO", "Vergi No"},
    {"FTTMTOPLAMTUTAR", "Tutarı", true, 0, kMakbuzTutari},
    {"FTTMLIRATURUSTR", "Dvz", true, 3},
    {"FTTCEKNO"},
    {"FTTCEKTAHSILTARIHI"},
    {"FTTAHSILMAKBUZUID", nullptr, G},
    {"FTTAHSILMAKBUZUSERINO", "Makbuz Seri", G},
    {"FTTAHSILMAKBUZUSIRANO", "Makbuz Sıra No", G},
    {"FTTMFIRMA", nullptr, G},
    {"FTTMCADDE", nullptr, G},
    {"FTTMPOSTAKODU", nullptr, G},
    {"FTTMILILCE", nullptr, G},
    {"FTTMVERGIDAIRESI", nullptr, G},
    {"FTTAHSILTURU", nullptr, G},
    {"FTTMBANKA", nullptr, G},
    {"FTTMBANKAHESAPNO", nullptr, G},
    {"FTTMLIRATURU", nullptr, G},
};

// Payment receipts. Only the receipt-number text (13) and the currency text (3) are calculated;
// every other visible field is read as stored.
const BelgeListesiAlani kTediye[] = {
    {"FTTEDIYEMAKBUZNOSTR", "Makbuz No", true, 13},
    {"FTTEDIYEMAKBUZUTARIHI", "Tarih"},
    {"FTTDADI", "Firma Ünvanı"},
    {"FTTDVERGINO", "Vergi No"},
    {"FTTDTOPLAMTUTAR", "Tutarı", true, 0, kMakbuzTutari},
    {"FTTDLIRATURUSTR", "Dvz", true, 3},
    {"FTTEDIYEMAKBUZUID", nullptr, G},
    {"FTTEDIYEMAKBUZUSERINO", nullptr, G},
    {"FTTEDIYEMAKBUZUSIRANO", nullptr, G},
    {"FTTDFIRMA", nullptr, G},
    {"FTTDCADDE", nullptr, G},
    {"FTTDPOSTAKODU", nullptr, G},
    {"FTTDILILCE", nullptr, G},
    {"FTTDVERGIDAIRESI", nullptr, G},
    {"FTTDACIKLAMA", nullptr, G},
    {"FTTDLIRATURU", nullptr, G},
};

// Debit notes. FTDSIRANO is printed straight from the table, so the currency text (3) is the only
// calculated field.
const BelgeListesiAlani kDekont[] = {
    {"FTDSIRANO", "Makbuz No"},
    {"FTDTARIH", "Tarih"},
    {"FTDADI", "Firma Ünvanı"},
    {"FTDVERGINO", "Vergi No"},
    {"FTDTOPLAMTUTAR", "Tutarı", true, 0, kMakbuzTutari},
    {"FTDLIRATURUSTR", "Dvz", true, 3},
    {"FTDEKONTID", nullptr, G},
    {"FTDFIRMA", nullptr, G},
    {"FTDCADDE", nullptr, G},
    {"FTDPOSTAKODU", nullptr, G},
    {"FTDILILCE", nullptr, G},
    {"FTDVERGIDAIRESI", nullptr, G},
    {"FTDHESAPNO", nullptr, G},
    {"FTDLIRATURU", nullptr, G},
};

// Hidden fields shared by both invoice tables. They are macros because each table places them at
// different points in its own order; they are undefined once the tables are built.
#define KF_FATURA_GIZLI_BAS                                                                                           \
    {"FTFATURAID", nullptr, G}, {"FTFATURASERI", nullptr, G}, {"FTFATURANO", nullptr, G},                           \
        {"FTDOSYAYIL", nullptr, G}, {"FTDOSYANO", nullptr, G}, {"FTADRESID", nullptr, G}
#define KF_FATURA_GIZLI_ORTA                                                                                          \
    {"FTCADDE", nullptr, G}, {"FTPOSTAKODU", nullptr, G}, {"FTILILCE", nullptr, G}, {"FTVERGIDAIRESI", nullptr, G}
#define KF_FATURA_GIZLI_MAL                                                                                           \
    {"FTFATURATUTARI", nullptr, G}, {"FTFATURADK", nullptr, G}, {"FTGTIPSATIR1", nullptr, G},                       \
        {"FTGTIPSATIR2", nullptr, G}, {"FTMALCINSISATIR1", nullptr, G}, {"FTMALCINSISATIR2", nullptr, G},           \
        {"FTMIKTARI", nullptr, G}, {"FTMIKTARBIRIMI", nullptr, G}, {"FTKAPADETI", nullptr, G},                      \
        {"FTANTREPOKODU", nullptr, G}, {"FTESYANINBULUNDUGUYER", nullptr, G}

// Invoice list. Calculated texts: invoice number and file number (16 each), commission-type name
// (40), currency (3) and e-invoice type (8). The e-invoice codes, FTONTOPLAMTUTAR and
// FTFATURATIPKODU are visible without captions. The customs code is hidden here.
const BelgeListesiAlani kFatura[] = {
    {"FTFATURASERINOSTR", "Fatura No", true, 16},
    {"FTFATURATARIHI", "Tarih"},
    {"FTDOSYANOSTR", "Dosya No", true, 16},
    {"FTADI", "Firma Ünvanı"},
    {"FTVERGINO", "Vergi No"},
    {"FTTESCILNO", "Beyanname No"},
    {"FTTESCILTARIHI", "Tescil Tarihi"},
    {"FTBEYANNAMEKDVTUTARI", "Bey. KDV Tutarı", true, 0, kFaturaTutari},
    {"FTCIFKIYMETI", "CIF Değeri", true, 0, kCifTutari},
    {"FTKOMISYONTIPIKODU", "K.T.Kodu"},
    {"FTKOMISYONTIPISTR", "Komisyon Tipi", true, 40},
    {"FTKOMISYONTUTARI", "Komisyon Tutarı", true, 0, kFaturaTutari},
    {"FTKDV", "Fat. KDV Oran"},
    {"FTKDVTUTARI", "Fat. KDV Tutarı", true, 0, kFaturaTutari},
    {"FTTOPLAMTUTAR", "Toplam Fatura Tutarı", true, 0, kFaturaTutari},
    {"FTLIRATURUSTR", "Dvz", true, 3},
    {"EFATURAINVOICEID"},
    {"EFATURATYPE"},
    {"EFATURATYPESTR", "FATURA TİPİ", true, 8},
    {"EFATURASERVICE"},
    {"EFATURASTATUS"},
    {"FTONTOPLAMTUTAR"},
    {"FTFATURATIPKODU"},
    KF_FATURA_GIZLI_BAS,
    KF_FATURA_GIZLI_ORTA,
    {"FTGUMRUGU", nullptr, G},
    KF_FATURA_GIZLI_MAL,
    {"FTITHALATCIIHRACACATCI", nullptr, G},
    {"FTILGI", nullptr, G},
    {"FTTASTIKLIFATURA", nullptr, G},
    {"FTBEYANNAMESURETI", nullptr, G},
    {"FTDIGER", nullptr, G},
    {"FTLIRATURU", nullptr, G},
};

// Per-firm invoice list. Unlike kFatura, it shows the customs code with a calculated 40-character
// name and the explanation, hides the firm name and tax number, formats CIF like the other invoice
// amounts, and has no EFATURASERVICE.
const BelgeListesiAlani kFirmaFatura[] = {
    {"FTFATURASERINOSTR", "Fatura No", true, 16},
    {"FTFATURATARIHI", "Tarih"},
    {"FTITHALATCIIHRACACATCI", "İthalatçı/İhracatçı Firma"},
    {"FTTESCILNO", "Beyanname No"},
    {"FTTESCILTARIHI", "T.Tarih"},
    {"FTDOSYANOSTR", "Dosya No", true, 16},
    {"FTBEYANNAMEKDVTUTARI", "Bey. KDV Tutarı", true, 0, kFaturaTutari},
    {"FTCIFKIYMETI", "CIF Değeri", true, 0, kFaturaTutari},
    {"FTKOMISYONTIPIKODU", "K.T.Tipi"},
    {"FTKOMISYONTIPISTR", "Komisyon Tipi", true, 40},
    {"FTKOMISYONTUTARI", "Komisyon Tutarı", true, 0, kFaturaTutari},
    {"FTGUMRUGU", "Gümrük"},
    {"FTGUMRUGUSTR", "Gümrük Adı", true, 40},
    {"FTILGI", "Açıklama"},
    {"FTKDV", "Fat. KDV Oran"},
    {"FTKDVTUTARI", "Fat. KDV Tutarı", true, 0, kFaturaTutari},
    {"FTTOPLAMTUTAR", "T.Fatura Tutarı", true, 0, kFaturaTutari},
    {"FTLIRATURUSTR", "Dvz", true, 3},
    {"EFATURAINVOICEID"},
    {"EFATURATYPE"},
    {"EFATURATYPESTR", nullptr, true, 8},
    {"EFATURASTATUS"},
    {"FTONTOPLAMTUTAR"},
    {"FTFATURATIPKODU"},
    KF_FATURA_GIZLI_BAS,
    {"FTADI", nullptr, G},
    {"FTVERGINO", nullptr, G},
    KF_FATURA_GIZLI_ORTA,
    KF_FATURA_GIZLI_MAL,
    {"FTTASTIKLIFATURA", nullptr, G},
    {"FTBEYANNAMESURETI", nullptr, G},
    {"FTDIGER", nullptr, G},
    {"FTLIRATURU", nullptr, G},
};

#undef KF_FATURA_GIZLI_BAS
#undef KF_FATURA_GIZLI_ORTA
#undef KF_FATURA_GIZLI_MAL

// Fields in BelgeListesi order. Kinds 0 and 1 have no extra condition, so they keep void rows;
// kinds 2 to 4 drop rows whose void flag is 1, while NULL passes. Kinds 0 to 2 name a firm column
// for the optional firm filter, kind 4 binds FTADRESID instead, and only kinds 3 and 4 apply the
// e-invoice filter. Kinds 3 and 4 read the same table through the same dataset name. Only the
// collection list sorts by date before series and number.
const BelgeListesi kListeler[] = {
    {0, "TQrpTahsilMakbuzuListe", "QrpTahsilMakbuzuListe", "AQTahsilMakbuzu", "Tahsil Makbuzu Listesi",
     PaperSize::Letter, Orientation::Portrait, 195.8, "FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID", "FTTAHSILMAKBUZUTARIHI", nullptr,
     "FTTMLIRATURU", {{"FTTAHSILMAKBUZUTARIHI"}, {"FTTAHSILMAKBUZUSERINO", true}, {"FTTAHSILMAKBUZUSIRANO"}}, "FTTMFIRMA", false, false,
     " TARİHLER ARASI TAHSİLAT LİSTESİ", " TARİHLER ARASI TAHSİLAT LİSTESİ", kTahsilat},
    {1, "TQrpTediyeListe", "QrpTediyeListe", "AQTediyeMakbuzu", "Tediye Makbuzu Listesi", PaperSize::Letter,
     Orientation::Portrait, 195.8, "FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUID", "FTTEDIYEMAKBUZUTARIHI", nullptr, "FTTDLIRATURU",
     {{"FTTEDIYEMAKBUZUSERINO", true}, {"FTTEDIYEMAKBUZUSIRANO"}}, "FTTDFIRMA", false, false, " TARİHLER ARASI TEDİYE LİSTESİ",
     " TARİHLER ARASI TEDİYE LİSTESİ", kTediye},
    {2, "TQrpDekontListe", "QrpDekontListe", "AQDekontListe", "Dekont Liste", PaperSize::Letter,
     Orientation::Portrait, 195.8, "FTDEKONT", "FTDEKONTID", "FTDTARIH", "FTDIPTAL IS NULL OR FTDIPTAL <> 1", "FTDLIRATURU", {{"FTDSIRANO"}}, "FTDFIRMA",
     false, false, " TARİHLER ARASI DEKONT LİSTESİ", " TARİHLİ KESİLEN DEKONT LİSTESİ", kDekont},
    {3, "TQrpFaturaListesi", "QrpFaturaListesi", "AQFatura", "Fatura Listesi", PaperSize::Letter,
     Orientation::Landscape, 259.3, "FTFATURA", "FTFATURAID", "FTFATURATARIHI", "FTIPTAL IS NULL OR FTIPTAL <> 1", "FTLIRATURU",
     {{"FTFATURASERI", true}, {"FTFATURANO"}}, nullptr, false, true, " TARİHLER ARASI FATURA LİSTESİ",
     " TARİHLİ KESİLEN FATURALAR LİSTESİ", kFatura},
    {4, "TQrpFirmaFaturaListesi", "QrpFirmaFaturaListesi", "AQFatura", "Firma Fatura Listesi", PaperSize::A4,
     Orientation::Landscape, 277.0, "FTFATURA", "FTFATURAID", "FTFATURATARIHI", "FTIPTAL IS NULL OR FTIPTAL <> 1", "FTLIRATURU",
     {{"FTFATURASERI", true}, {"FTFATURANO"}}, nullptr, true, true, " TARİHLER ARASI FİRMA BAZINDA KESİLEN FATURALAR LİSTESİ",
     " TARİHLERİ ARASI FİRMA BAZINDA KESİLEN FATURALAR", kFirmaFatura},
};

} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const BelgeListesi> BelgeListeleri() { return kListeler; }

// A linear search on tur. It does not rely on tur matching the array position, though here it does
// (0 to 4).
const BelgeListesi& BelgeListesiGetir(int tur)
{
    for (const BelgeListesi& t : kListeler)
        if (t.tur == tur) return t;
    throw std::out_of_range("no list of this kind");
}

} // namespace kf
