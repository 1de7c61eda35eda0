#pragma once
// The two one-field editors of an invoice's side rows: a project code
// (TfrmFTProjeKoduGir on AQFtProjeKodu) and a firm reference number
// (TfrmFTFirmaReferansGir on AQFtFirmaReferans), for the open invoice
// (AQFatura's FTFATURAID). The data module's flag (YeniProjeKodu,
// YeniFirmaReferans) says new or current.
//
//     DM1->YeniProjeKodu = true;
//     TfrmFTProjeKoduGir f(*DM1, parent);
//     f.exec();
#include "core/sidetables/YanKaydiGir.h"

namespace kf {
class TDM1;

class TfrmFTProjeKoduGir : public YanKaydiGir {
    Q_OBJECT
public:
    explicit TfrmFTProjeKoduGir(TDM1& dm, QWidget* parent = nullptr);
};

class TfrmFTFirmaReferansGir : public YanKaydiGir {
    Q_OBJECT
public:
    explicit TfrmFTFirmaReferansGir(TDM1& dm, QWidget* parent = nullptr);
};

} // namespace kf
