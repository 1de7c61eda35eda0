#pragma once
// The billed firm's address record copied into the invoice row. Used when a
// new invoice opens for a firm chosen beforehand, by the firm pick button and
// by the copy of a customs file.

#include "core/lookup/AdresTekType.h"
#include "invoicing/screen/SatirAtamalari.h"

namespace kf {

enum class FirmaKopyaKaynagi {
    Acilis,        // a new invoice opened for a firm
    SecimDugmesi,  // the firm pick button ">"
    KelvoDosyasi,  // the copy of a customs file
};

struct FirmaKopyasi {
    SatirAtamalari atamalar;
    // An e-Fatura with a tax number: the receiver's aliases are to be asked
    // for, and EARSIVEPOSTA takes the first one when they arrive.
    bool etiketSorulacak = false;
};

// `adres` is what AdresBilgisiGetir read (an empty record for an id without an
// address row, which empties the copied fields); `efaturaTuru` is the row's
// EFATURATYPE.
FirmaKopyasi FirmaKopyasiOlustur(const AdresTekType& adres, int efaturaTuru, FirmaKopyaKaynagi kaynak);

// The spending unit of a KAMU e-invoice from the firm's address card
// (EFAKSIRKETADI, EFAKVERGINO, EFAKSEHIR, EFAKULKEKODU).
SatirAtamalari HarcamaBirimiKopyasi(const AdresTekType& adres);

} // namespace kf
