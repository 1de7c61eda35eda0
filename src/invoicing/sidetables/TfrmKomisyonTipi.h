#pragma once
// "Komisyon Tipleri": the commission types an invoice can name
// (FTKOMISYONTIPIKODU), listed, searched by name, added, changed and deleted.
//
//     TfrmKomisyonTipi f(*DM1, parent);
//     f.exec();
//
// Its editor, alone:
//
//     DM1->YeniKomisyonTipi = true;
//     TfrmKomisyonTipiGir g(*DM1, parent);
//     g.exec();
#include "core/sidetables/KodAdIptalGir.h"
#include "core/sidetables/KodListesiEkrani.h"

namespace kf {
class TDM1;

class TfrmKomisyonTipi : public KodListesiEkrani {
    Q_OBJECT
public:
    explicit TfrmKomisyonTipi(TDM1& dm, QWidget* parent = nullptr);
};

// "Komisyon Tipi Giriş & Güncelleme" on AQKomisyonTipi; YeniKomisyonTipi of
// the data module says new or current.
class TfrmKomisyonTipiGir : public KodAdIptalGir {
    Q_OBJECT
public:
    explicit TfrmKomisyonTipiGir(TDM1& dm, QWidget* parent = nullptr);
};

} // namespace kf
