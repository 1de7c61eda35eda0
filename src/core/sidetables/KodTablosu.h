#pragma once
// A code table of the office kept through one list window and one entry
// window, both walking the table's description: the list's caption, grid
// and search column (KodListesiEkrani), the dataset of the data module, the
// entry window's fields, defaults and checks (KayitGir), the "new" flag the
// list sets and the question before a delete. A table is a description, not
// a pair of window classes of its own:
//
//     KodTablosuListesi liste(*DM1, BankaTablosu(), parent);
//     liste.exec();
#include <QString>

#include "core/sidetables/KayitGir.h"
#include "core/sidetables/KodListesiEkrani.h"

namespace kf {
class TDM1;

struct KodTablosuTanimi {
    KodListesiTanimi liste;
    Dataset* TDM1::*dataset;
    KayitGirTanimi giris;
    // The data module's "new" flag the list sets for its entry window; null:
    // the entry window keeps it itself.
    bool TDM1::*yeniBayragi;
    // OK/Cancel before a delete; null: the shared "Kayıtı silmek istiyor musunuz?".
    const char* silmeSorusu;
    // An entry window that does more than the description says; null: KodTablosuGir.
    void (*girisPenceresi)(TDM1& dm, bool yeni, QWidget* parent) = nullptr;
};

// The list: the entry window new (F6) or on the current row (F2, double
// click; only with rows), the delete after the table's question (F9).
class KodTablosuListesi : public KodListesiEkrani {
    Q_OBJECT
public:
    KodTablosuListesi(TDM1& dm, const KodTablosuTanimi& tanim, QWidget* parent);

    // The entry window of the table; `yeni` appends.
    void GirisAc(bool yeni);

protected:
    TDM1& dm_;
    const KodTablosuTanimi& tanim_;
};

class KodTablosuGir : public KayitGir {
    Q_OBJECT
public:
    KodTablosuGir(TDM1& dm, const KodTablosuTanimi& tanim, bool yeni, QWidget* parent);
};

} // namespace kf
