#pragma once
// The expense documents' four code tables, each one description walked by one
// list window and one entry window:
//
//   banks                     TfrmBanka          "Bankalar"               / TfrmBankaGir
//   expense types             TfrmGiderFisiTuru  "Gider Fişi Türleri"     / TfrmGiderFisiTuruGir
//   expense sellers           TfrmMasrafSatici   "Masraf Satıcı Firmalar" / TfrmMasrafFirmaGir
//   debit-note expense types  TfrmMasrafTipleri  "Masraf Tipleri"         / TfrmMasrafTipiGir
//
// A list searches its name column, opens its entry window new (F6) or on the
// current row (F2, double click; only with rows) and deletes the current row
// after its question (F9). The sellers' list also imports a ";"-separated file.
//
//     TfrmBanka f(*DM1, parent);
//     f.exec();
#include <QString>
#include <functional>

#include "core/sidetables/KodTablosu.h"

namespace kf {
class TDM1;

const KodTablosuTanimi& BankaTablosu();
const KodTablosuTanimi& GiderFisiTuruTablosu();
const KodTablosuTanimi& MasrafFirmaTablosu();
const KodTablosuTanimi& MasrafTipiTablosu();

class TfrmBanka : public KodTablosuListesi {
public:
    explicit TfrmBanka(TDM1& dm, QWidget* parent = nullptr) : KodTablosuListesi(dm, BankaTablosu(), parent) {}
};
class TfrmBankaGir : public KodTablosuGir {
public:
    TfrmBankaGir(TDM1& dm, bool yeni, QWidget* parent = nullptr) : KodTablosuGir(dm, BankaTablosu(), yeni, parent) {}
};

class TfrmGiderFisiTuru : public KodTablosuListesi {
public:
    explicit TfrmGiderFisiTuru(TDM1& dm, QWidget* parent = nullptr)
        : KodTablosuListesi(dm, GiderFisiTuruTablosu(), parent) {}
};
class TfrmGiderFisiTuruGir : public KodTablosuGir {
public:
    TfrmGiderFisiTuruGir(TDM1& dm, bool yeni, QWidget* parent = nullptr)
        : KodTablosuGir(dm, GiderFisiTuruTablosu(), yeni, parent) {}
};

class TfrmMasrafTipleri : public KodTablosuListesi {
public:
    explicit TfrmMasrafTipleri(TDM1& dm, QWidget* parent = nullptr)
        : KodTablosuListesi(dm, MasrafTipiTablosu(), parent) {}
};
// The debit-note expense types' entry window keeps its "new" flag itself.
class TfrmMasrafTipiGir : public KodTablosuGir {
public:
    TfrmMasrafTipiGir(TDM1& dm, bool yeniKayit, QWidget* parent = nullptr)
        : KodTablosuGir(dm, MasrafTipiTablosu(), yeniKayit, parent), YeniKayit(yeniKayit) {}
    const bool YeniKayit;
};

// The sellers' list with its import "Dosyadan Yükle (; .csv)".
class TfrmMasrafSatici : public KodTablosuListesi {
    Q_OBJECT
public:
    explicit TfrmMasrafSatici(TDM1& dm, QWidget* parent = nullptr);

    QPushButton* BitBtnDosyadanYukle = nullptr;
    // The file chosen in "Masraf Satıcı Firma Dosyası Seçimi"; empty: none.
    std::function<QString()> DosyaSec;
    void DosyadanYukle();
};

class TfrmMasrafFirmaGir : public KodTablosuGir {
    Q_OBJECT
public:
    TfrmMasrafFirmaGir(TDM1& dm, bool yeni, QWidget* parent = nullptr)
        : KodTablosuGir(dm, MasrafFirmaTablosu(), yeni, parent) {}
};

} // namespace kf
