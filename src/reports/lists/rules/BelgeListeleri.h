#pragma once
// The five document lists as one table: the layout, its query, its fields
// (visible ones in the order the spreadsheet writes them, then the hidden
// ones), its firm filter and its titles.
#include <span>
#include <vector>

#include "platform/Select.h"

#include "reports/engine/PageSetup.h"

namespace kf {

struct BelgeListesiAlani {
    const char* ad;
    const char* baslik = nullptr; // nullptr: the column name
    bool gorunur = true;
    int hesapBoyu = 0;            // > 0: a calculated text of that many characters
    const char* bicim = nullptr;  // display format of an amount
};

struct BelgeListesi {
    int tur;                   // report kind of the screen
    const char* sinif;         // layout class
    const char* bilesen;       // component name on the screen
    const char* veriKumesi;    // dataset name
    const char* raporBasligi;  // preview caption
    report::PaperSize kagit;
    report::Orientation yon;
    double bantGenisligi;      // mm
    const char* tablo;
    const char* anahtar;       // the table's key: the last term of a page's order (the list's order has ties)
    const char* tarihKolonu;
    const char* ekKosul;       // after the period, before the currency (void rows)
    const char* liraKolonu;
    std::vector<SortColumn> siralama;
    const char* firmaKolonu;   // the screen's optional firm filter (kinds 0 to 2)
    bool firmaParametresi;     // FTADRESID: the firm is part of the query (kind 4)
    bool eFaturaSuzgeci;       // undelivered e-invoices left out unless asked for
    const char* sayfaSoneki;   // spreadsheet title after the period
    const char* baskiSoneki;   // printed title after the period
    std::span<const BelgeListesiAlani> alanlar;
};

std::span<const BelgeListesi> BelgeListeleri();
// The list of a report kind (0 to 4); throws std::out_of_range otherwise.
const BelgeListesi& BelgeListesiGetir(int tur);

} // namespace kf
