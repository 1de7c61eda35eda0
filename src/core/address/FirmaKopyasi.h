#pragma once
// A firm's address record copied into a document row, through the map of the
// row's own columns: FT… for an invoice, FTD… for a debit note, FTTM… and
// FTTD… for the receipts. Used when a firm is picked, when a new document
// opens for a firm chosen beforehand and when a customs file is copied.
//
//     const FirmaSutunlari kDekont{"FTDADI", "FTDCADDE", "FTDPOSTAKODU", "FTDILILCE", "FTDVERGIDAIRESI",
//                                  "FTDVERGINO"};
//     AtamalariUygula(dekont, FirmaKopyasiOlustur(AdresBilgisiGetir(id), kDekont));

#include "core/dm/SatirAtamalari.h"
#include "core/lookup/AdresTekType.h"

namespace kf {

// The columns that take the record's name, street, postcode, town and
// district, tax office and tax number; a null column is not written.
struct FirmaSutunlari {
    const char* adi;
    const char* cadde;
    const char* postaKodu;
    const char* ilIlce;
    const char* vergiDairesi;
    const char* vergiNo;
};

// `adres` is what AdresBilgisiGetir read: an empty record (an id without an
// address row) empties the columns.
SatirAtamalari FirmaKopyasiOlustur(const AdresTekType& adres, const FirmaSutunlari& sutunlar);

} // namespace kf
