#pragma once
// The expense report of the report screen's second tab, run from a request
// without the screen.
#include "reports/expense/rules/GiderRaporu.h"
#include "reports/run/RaporOrtami.h"

namespace kf {

// Writes the user's rows for the request, then previews the kind's layout or
// writes the rows as a spreadsheet file (file kinds 8 to 10).
void GiderRaporuCalistir(RaporOrtami& ortam, const GiderRaporIstegi& istek);

} // namespace kf
