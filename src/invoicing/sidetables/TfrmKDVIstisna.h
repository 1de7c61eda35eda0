#pragma once
// "KDV İstisnaları": the VAT exemption codes an invoice can name
// (EFKDVISTISNAKODU), ordered by code; withdrawn ones show "İptal" under
// "Geçerlilik". Deleting asks first.
//
//     TfrmKDVIstisna f(*DM1, parent);
//     f.exec();
#include "core/sidetables/KodAdIptalGir.h"
#include "core/sidetables/KodListesiEkrani.h"

namespace kf {
class TDM1;

class TfrmKDVIstisna : public KodListesiEkrani {
    Q_OBJECT
public:
    explicit TfrmKDVIstisna(TDM1& dm, QWidget* parent = nullptr);
};

// "KDV İstisnaları Giriş & Güncelleme" on AQKDVIstisna.
class TfrmKDVIstisnaGir : public KodAdIptalGir {
    Q_OBJECT
public:
    TfrmKDVIstisnaGir(TDM1& dm, bool YeniKayit, QWidget* parent = nullptr);
};

} // namespace kf
