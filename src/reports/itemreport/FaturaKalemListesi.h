#pragma once
// Kind 8 of the report screen, run from a request without the screen.
#include "reports/run/RaporOrtami.h"

namespace kf {

// The user's item rows of the period's invoices, shown as their pivot; the
// rows go again when the pivot screen closes.
void FaturaKalemListesiCalistir(RaporOrtami& ortam, const RaporIstegi& istek);

} // namespace kf
