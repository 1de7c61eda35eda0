#pragma once
// The main window's eight document lists as one table: where each list sits,
// its dataset, table and date column, its sort
// choices, its columns and the commands of its tab. The window and the query
// builder walk this table.

#include <QString>
#include <vector>

namespace kf {
class Dataset;
class TDM1;

enum class Liste { Fatura, Tahsilat, Dekont, Tediye, Virman, GiderFaturasi, OdemeMakbuzu, GiderPusulasi };
constexpr int ListeSayisi = 8;

// A term's direction.
enum class YonYazimi {
    Yok,     // ascending; the last term of a list but the invoice list: the direction box's
    Artan,   // ascending
    Secilen, // the direction box's
};

// One term of a sort order.
struct SiraTerimi {
    const char* sutun;
    YonYazimi yon = YonYazimi::Yok;
    bool gun = false; // by the day of the date column
    bool metin = false; // a text: sorted in the Turkish order
    // A list whose rows carry only the firm's id orders by the firm's name:
    // `bagSutun` of the row of `bagTablo` whose `bagAnahtar` is `sutun`
    // (a sub-query on ADRES in the text; the page window reads it as a join).
    const char* bagTablo = nullptr;
    const char* bagAnahtar = nullptr;
    const char* bagSutun = nullptr;
};

struct SiralamaTanimi {
    const char* baslik;
    std::vector<SiraTerimi> terimler;
};

struct SutunTanimi {
    const char* baslik;
    const char* alan;
    bool kalin = false;
};

// What a search kind compares the typed text with.
enum class AramaDegeri {
    Sayi,       // a whole number: the column equals it
    Metin,      // a text: the column equals it, letter case aside
    Kod,        // the same, for a short code whose column has an index that must serve it
    Tarih,      // a date: the column falls on that day
    SeriNo,     // invoices: series and number, or series and a number range within the tab's year
    DosyaYilNo, // invoices: customs file year and/or number
    SiraNo,     // debit notes: a number, or a number range within the tab's year
};

struct AramaTanimi {
    const char* baslik; // the kind's name in the kind box
    const char* etiket; // caption of the first search box
    AramaDegeri deger;
    const char* sutun;
    // When set, the column belongs to this side table, whose rows carry the
    // list's key: the list shows the documents that have a matching row.
    const char* yanTablo = nullptr;
    bool sadeceTasarim0 = false; // offered only with layout 0
};

// What happens after a document screen closes on a new document.
enum class YeniSonrasi {
    Fatura,        // reread, then the last or the first row by the direction box
    SonaVeyaBasa,  // the same
    Dekont,        // reread and find the note just entered
    Kaydedildiyse, // reread only when the screen says it saved
};

// What happens after a document screen closes on an existing document.
enum class AcSonrasi {
    Yok,           // nothing: the screen edited the list's own row
    Tazele,        // reread, keeping the row
    Kaydedildiyse, // reread, keeping the row, only when the screen says it saved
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
    const char* tarihAlani;  // date column of the period and year filters
    std::vector<SiralamaTanimi> siralamalar;
    std::vector<SutunTanimi> sutunlar;
    // Search kinds; with one kind the tab shows no kind box.
    std::vector<AramaTanimi> aramalar;
    // The order of a search result by the sort box, where it differs from the
    // list's own; empty: the list's own.
    std::vector<std::vector<SiraTerimi>> aramaSiralari;
    // A search replaces only the where piece and keeps the select, order and
    // direction last built.
    bool aramaSadeceWhere;
    // The document screen the tab's new and open commands show (registered
    // in the ScreenRegistry by the folder that provides it) and the data
    // module's flag it reads (nullptr: the screen's own field "YeniKayit").
    const char* ekran;
    bool TDM1::*yeniBayragi;
    YeniSonrasi yeniSonrasi;
    AcSonrasi acSonrasi;
    // Names of the tab's commands: the window's own new, open and search
    // commands, and the delete, which its provider registers.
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

// The columns a list reads: the invoices their fixed column list, the others "*".
QString ListeSutunlari(const ListeTanimi& t);

} // namespace kf
