#pragma once
// The editor of one code of the office's lists (commission types, VAT
// exemptions): a code, a name and the check box "İptal" (withdrawn), on the
// current row of the list's dataset (columns KODU, ADI, IPTAL), as an entry
// window of its own description (KayitGir.h). New rows start not withdrawn.
// "Ka&ydet" posts and closes; a code that is empty or already used is refused
// by the database (the code is the key) and the editor stays open with its
// message. "&Kapat" and closing discard what was not saved.
//
//     KodAdIptalGir g(*dm.AQKomisyonTipi, dm.YeniKomisyonTipi,
//                     {"Komisyon Tipi Giriş & Güncelleme", "Komisyon Tipi Kodu", "Komisyon Tipi Adı", true}, parent);
//     g.exec();
#include "core/sidetables/KayitGir.h"

namespace kf {

class KodAdIptalGir : public KayitGir {
    Q_OBJECT
public:
    struct Etiketler {
        QString baslik, kodu, adi;
        bool buyukHarf = false; // typing in Turkish capitals
    };
    // `yeni` appends a row, otherwise the current row is edited.
    KodAdIptalGir(Dataset& ds, bool yeni, const Etiketler& etiketler, QWidget* parent);

    QLineEdit* EditKodu = nullptr;
    QLineEdit* EditAdi = nullptr;
    QCheckBox* CheckBoxIptal = nullptr;
};

} // namespace kf
