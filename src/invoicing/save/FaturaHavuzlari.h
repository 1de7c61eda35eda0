#pragma once
// The invoices' number pools. A paper invoice takes its number from the
// shared pool of the settings row or, where the settings say so, from the
// workstation's own pool file; an e-Fatura or e-Arşiv invoice from its
// kind's counter of the invoice's year. A number counts as used when an
// invoice of the same kind, series, number and year is stored.
#include "core/numbering/NumaraHavuzu.h"

namespace kf {

extern const NumaraHavuzu kKagitFaturaHavuzu;
extern const NumaraHavuzu kEFaturaHavuzu;
extern const NumaraHavuzu kEArsivHavuzu;

// The pool of an invoice kind (EFATURATYPE 0, 1, 2); nullptr for a kind without one.
const NumaraHavuzu* FaturaHavuzu(int efaturaTuru);

} // namespace kf
