#pragma once
// The main window's eight document lists as one table: where each list sits,
// its dataset, table and date column, the SQL texts it is built from, its sort
// choices, its columns and the commands of its tab. The window and the query
// builder walk this table.

#include <QString>
#include <vector>

namespace kf {
class Dataset;
class TDM1;

enum class Liste { Fatura, Tahsilat, Dekont, Tediye, Virman, GiderFaturasi, OdemeMakbuzu, GiderPusulasi };
constexpr int ListeSayisi = 8;

struct SiralamaTanimi {
    const char* baslik;
    // ORDER BY text; "{D}" marks where the direction text stands inside it.
    // An empty text orders by the firm's name (see FirmaAdiSiralamasi).
    const char* order;
};

struct SutunTanimi {
    const char* baslik;
    const char* alan;
    bool kalin = false;
};

struct ListeTanimi {
    Liste liste;
    const char* ad;          // prefix of the list's names ("Fatura" → FaturaSorguOlustur)
    const char* sayfa;       // top-level page caption
    const char* sekme;       // tab caption
    Dataset* TDM1::*dataset; // the data module's dataset shown by the list
    const char* datasetAdi;
    const char* tablo;
    const char* anahtar;     // key column, used to keep the current row on reread
    const char* tarihAlani;  // date column of the period filter
    const char* selectMetni; // empty for the invoices (their column list)
    const char* yilMetni;    // " WHERE YEAR(col) = "
    std::vector<SiralamaTanimi> siralamalar;
    std::vector<SutunTanimi> sutunlar;
    std::vector<const char*> aramaTurleri; // search kinds; empty = one search box
    const char* aramaEtiketi;              // caption of the one search box
    // Names under which the tab's commands are registered (platform/ui/ScreenRegistry.h).
    const char* yeniKomut;
    const char* acKomut;
    const char* silKomut;
    const char* araKomut;
    const char* yeniBaslik; // caption of the tab's new button
    const char* acBaslik;   // caption of the tab's open button
};

const std::vector<ListeTanimi>& ListeTanimlari();
// ListeTanimiGetir indexes the table by the enumeration, so a list moved or
// left out would show another list's tab: throws std::logic_error then. The
// table is checked when it is first read.
void ListeSirasiniDenetle(const std::vector<ListeTanimi>& t);
const ListeTanimi& ListeTanimiGetir(Liste liste);
inline int ListeNo(Liste liste) { return static_cast<int>(liste); }

// The SELECT of a list: the invoices read their fixed column list, the others "*".
QString ListeSelectMetni(const ListeTanimi& t);

} // namespace kf
