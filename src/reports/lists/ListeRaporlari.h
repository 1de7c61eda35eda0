#pragma once
// The five list kinds of the report screen's first tab (0 to 4), run from a
// request without the screen.
#include "reports/run/RaporOrtami.h"

namespace kf {

class ListeRaporu;

// Previews the list of the request's kind, or writes it as a spreadsheet
// file; "Rapora esas kayıt bulunamadı!" when it has no row.
void ListeRaporuCalistir(RaporOrtami& ortam, const RaporIstegi& istek);

// The list of the request's kind (0 to 4), the environment's instance of it,
// its query opened for the request: its rows and its layout.
ListeRaporu& ListeRaporuAc(RaporOrtami& ortam, const RaporIstegi& istek);

} // namespace kf
