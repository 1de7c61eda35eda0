#pragma once
// The debit-note screen as data (platform/ui/FormDescription.h): the header
// blocks every layout shows, the customs block of each of the five layouts
// (DekontTuru 0 to 4), the line block, and which commands wait for the first
// save. The screen walks these tables to build, bind and enable its widgets.

#include <span>
#include <vector>

#include "platform/ui/FormDescription.h"

namespace kf {

struct DekontYerlesimi {
    int dekontTuru;
    form::Block gumrukBloku; // shown in the scroll area
};

// The five layouts in DekontTuru order.
const std::vector<DekontYerlesimi>& DekontYerlesimleri();
// The layout of DekontTuru; a value outside 0 to 4 gives layout 0.
const DekontYerlesimi& DekontYerlesimiGetir(int dekontTuru);

// Number, date, flags, firm, address, scanned copy and currency.
const form::Block& DekontUstBloku();
// The line list with its commands and the total.
const form::Block& DekontSatirBloku();

// Components enabled only once the note is stored (New → Saved); the rest
// stay enabled in both states.
std::span<const char* const> KayitSonrasiAcilanlar();

// " Döviz ": "TRY", "USD", "EUR", "TL(E)" storing 1, 2, 3, 0.
extern const std::span<const form::ChoiceItem> DekontLiraTuruSecenekleri;
// The caption beside the total for FTDLIRATURU (the radio items' order).
QString DekontParaBirimiEtiketi(int liraTuru);

} // namespace kf
