#pragma once
// The data module's named datasets as one table: name, table, starting statement,
// typed parameters, calculated fields with their handler, the
// table and key that posts write, display formats and captions. TDM1 walks
// this table to build its datasets.

#include <QString>
#include <vector>

#include "platform/Dataset.h"
#include "platform/Select.h"

namespace kf {
class TDM1;

namespace dm {

enum class ParamTuru { Integer, String, DateTime };

struct ParamTanimi {
    const char* ad;
    ParamTuru tur;
    int boy = 0; // strings only
};

// A calculated field. A text holds what it shows whole: its size is that of
// the column it shows (a firm's name: ADRES.ADI, 60) or of the longest text
// its value set has (DegerKumesi::enUzun), declared with every text field.
struct HesapAlani {
    const char* ad;
    FieldType tur = FieldType::String;
    int boy = 0;
    const char* etiket = nullptr;
    // An amount text (TutarDovizMetni): the money column it shows.
    const char* tutar = nullptr;
};

// A display format that stands for the locale's currency format (the sign
// CLDR patterns use for the currency).
#define PARA_BIRIMI_BICIMI "\u00A4"

struct AlanBicimi {
    const char* alan;
    const char* bicim; // PARA_BIRIMI_BICIMI: the locale's currency format
};

struct AlanEtiketi {
    const char* alan;
    const char* etiket;
};

struct AlanGenisligi {
    const char* alan;
    int karakter; // display width in characters
};

using HesapYordami = void (TDM1::*)(Dataset&);

struct DatasetTanimi {
    const char* ad;
    Dataset* TDM1::*uye;
    // The table the dataset reads, whose columns type its fields (several,
    // comma-separated, for a join: documentation only).
    const char* tablo;
    Select sorgu = {};                      // the starting statement
    std::vector<ParamTanimi> parametreler = {};
    std::vector<HesapAlani> hesapAlanlari = {};
    HesapYordami hesapla = nullptr;
    const char* guncellemeTablosu = nullptr; // posts write this table ...
    const char* anahtar = nullptr;           // ... by this key column
    bool kimlikAnahtar = true;               // key is an identity column
    std::vector<AlanBicimi> bicimler = {};
    std::vector<AlanEtiketi> etiketler = {};
    std::vector<AlanGenisligi> genislikler = {};
    // Columns the customs application's table must provide to this dataset
    // (the stand-in's tables are checked against them).
    std::vector<const char*> gerekliSutunlar = {};
    // Columns of the table that do not become fields of the dataset.
    std::vector<const char*> gizliSutunlar = {};
    int zamanAsimiSn = 0; // command time-out in seconds, 0 = the connection's default
    // Read page by page (DatasetWindow) in the statement's order, then its
    // key: a table an import fills with hundreds of thousands of rows, which
    // a list would otherwise hold whole.
    bool sayfali = false;
};

const std::vector<DatasetTanimi>& DatasetTanimlari();
const DatasetTanimi* DatasetTanimiBul(const QString& ad);
// The calculated field `alan` of the dataset named `ad`; null when it has none.
const HesapAlani* HesapAlaniBul(const QString& ad, const QString& alan);

// The 93 columns of FTFATURA that the invoice list reads, in order.
const std::vector<const char*>& FaturaListeSutunlari();
// Those columns as a select list: the invoice list's, in the data module's
// design and in every rebuild of the main window.
QString FaturaListeSutunMetni();

} // namespace dm
} // namespace kf
