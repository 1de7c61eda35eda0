#pragma once
// The header pick lists of the debit-note screen and the fields whose pick
// list F4 opens.
#include <span>

#include "core/address/FirmaKopyasi.h"
#include "core/picklist/SecimDugmesi.h"

namespace kf {

std::span<const SecimDugmesi> DekontSecimDugmeleri();
// The code fields whose own pick button F4 runs (the firm's button runs when it has the focus itself).
std::span<const char* const> DekontF4Sutunlari();
// FTDADI … FTDVERGINO: where a firm's address record goes.
extern const FirmaSutunlari kDekontFirmaSutunlari;

} // namespace kf
