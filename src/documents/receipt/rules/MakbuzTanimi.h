#pragma once
// What tells a collection receipt (FTTAHSILMAKBUZU) and a payment receipt
// (FTTEDIYEMAKBUZU) apart for the rules and the screen they share: their
// columns, their number pool and the text of the line every new receipt gets.
// Everything else the two do alike.
#include <optional>

#include "core/address/FirmaKopyasi.h"
#include "core/numbering/NumaraHavuzu.h"

namespace kf {
class Connection;
class Dataset;
class TDM1;

struct MakbuzTanimi {
    // Receipt row.
    const char* tablo;
    const char* anahtar; // also the lines' key to their receipt
    const char* seri;
    const char* no;
    const char* tarih;
    const char* firma;
    FirmaSutunlari firmaSutunlari;
    const char* toplam;
    const char* liraTuru;
    const char* aciklama; // the receipt's note
    const char* olusturan;
    const char* olusturmaZamani;
    const char* guncelleyen;
    const char* guncellemeZamani;
    // Lines.
    const char* satirTablosu;
    const char* satirNo;
    const char* satirAciklama;
    const char* satirMufredat; // nullptr: the receipt has no breakdown column
    const char* satirTutar;
    const char* satirTutarMetni; // calculated amount text of the grid
    const char* ilkSatirMetni;   // text of line 1 of a new receipt
    // Data module.
    Dataset* TDM1::*belge;
    Dataset* TDM1::*satirlar;
    bool TDM1::*yeniBayragi;
    bool TDM1::*yeniSatirBayragi;
    // Number pool: the settings row's series and counter; a number counts as
    // used when a receipt of the kind holds it with the series, whatever its year.
    const NumaraHavuzu* havuz;
    // Note window and margin set.
    const char* bilgiFormTuru;
    int marjinId;
};

extern const MakbuzTanimi kTahsilMakbuzu;
extern const MakbuzTanimi kTediyeMakbuzu;

} // namespace kf
