#pragma once
// The billed firm's address record copied into the invoice row: the firm copy
// of core/address with what an e-invoice takes besides (district, country and
// its code, the person's names, the e-mail or the receiver's alias).

#include "core/address/FirmaKopyasi.h"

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
