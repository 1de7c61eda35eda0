#pragma once
// "Komisyon Tipleri": the commission types an invoice can name
// (FTKOMISYONTIPIKODU), listed, searched by name, added, changed and deleted.
//
//     TfrmKomisyonTipi f(*DM1, parent);
//     f.exec();
#include "invoicing/sidetables/KodListesiEkrani.h"

namespace kf {
class TDM1;

class TfrmKomisyonTipi : public KodListesiEkrani {
    Q_OBJECT
public:
    explicit TfrmKomisyonTipi(TDM1& dm, QWidget* parent = nullptr);
};

} // namespace kf
