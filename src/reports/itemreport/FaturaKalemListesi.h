#pragma once

namespace kf {

class TfrmRaporlar;

// Kind 8 of the report screen: the user's item rows of the period's invoices,
// shown as their pivot; the rows go again when the pivot screen closes.
void FaturaKalemListesiCalistir(TfrmRaporlar& ekran);

} // namespace kf
