#pragma once
// The element trees of the two packages as data: each element in the order it
// is written, where its value comes from and in which text form, and the
// queries whose rows make the repeated and optional elements. PaketYazici
// walks these tables; nothing else knows the element names.

#include <utility>
#include <vector>

#include "platform/Select.h"

namespace kf::paket {

struct Satirlar;

// How a simple element's text is made from the current row.
enum class Deger {
    Metin,     // a text column, unchanged
    TamSayi,   // an integer column
    Tutar,     // an amount column
    TarihSaat, // a date-time column
    Doviz,     // the currency word of a currency kind; unknown kinds leave the element out
    KodAdi,    // the name of the column's code in a code table (empty when unknown)
    Sutun,     // a column of the customs application's tables, by its database type
};

struct Eleman {
    const char* ad;
    Deger deger = Deger::Metin;
    const char* kolon = nullptr;
    const char* kodTablosu = nullptr; // KodAdi
    // Set instead of a value: the element (or its list) comes from these rows.
    const Satirlar* satirlar = nullptr;
};

// Rows read for each row above them: one element per row, under a list
// element written only when there is at least one row.
struct Satirlar {
    const char* liste = nullptr; // the list element; nullptr: the item stands alone (at most one)
    const char* oge = nullptr;   // the element written per row
    const char* tablo = nullptr; // the table read, whose column types the customs values follow
    // The rows' condition, read without waiting for others' writes.
    const char* kosul = nullptr;
    // Each parameter takes the value of a column of the row above.
    std::vector<std::pair<const char*, const char*>> parametreler = {};
    bool yalnizIlkSatir = false;
    // The item's text (a text list such as firm references) ...
    const char* metinKolonu = nullptr;
    // ... or its child elements.
    std::vector<Eleman> cocuklar = {};
};

// One package: its root and the documents of one firm and period. The
// documents are chosen by `secim` (the firm in `firmaParametresi`, the period
// as TARIH1, the first day at midnight, up to, not including, TARIH2, the day
// after the last) reading only their key and the columns that name them, in
// `sira`; their whole rows are then read a few at a time by key from
// `belgeler.tablo`. So a package of any size holds only a handful of
// documents in memory.
struct PaketTanimi {
    const char* kok;
    const char* firmaParametresi;
    const char* anahtar;       // the documents' key
    const char* kimlik;        // the columns that name a document in the reference list
    std::vector<const char*> secim; // the documents' conditions, all met
    std::vector<SortColumn> sira;   // their order, the key last so that no two tie
    Satirlar belgeler;
};

const PaketTanimi& faturaPaketi();
const PaketTanimi& dekontPaketi();

// The elements every package begins with.
inline constexpr const char* kIslemTarihiIlk = "islem_tarihi_ilk";
inline constexpr const char* kIslemTarihiSon = "islem_tarihi_son";
inline constexpr const char* kFirma = "firma";
inline constexpr const char* kReferansGuid = "referans_guid";

} // namespace kf::paket
