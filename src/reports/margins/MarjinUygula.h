#pragma once
#include "reports/engine/PageSetup.h"

namespace kf {
class TDM1;

// Applies a stored margin set (MarjinTuru: 1 invoice, 2 debit note, 3
// collection receipt, 4 payment receipt, 5 and 6 the cover letters) to a
// layout's page, as every print command does before it previews or prints:
// the first row of the set gives width, length and the four margins, in
// millimetres; a NULL reads as 0. A named paper size keeps its own width and
// length, so only the margins move the print. Without a row the page keeps
// its design. The stored row is never changed.
void MarjinUygula(TDM1& dm, int marjinNo, report::PageSetup& sayfa);

} // namespace kf
