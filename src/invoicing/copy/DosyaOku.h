#pragma once
// Reads a customs file for the copy into an invoice: the file through the
// data module's AQKelvoDosya (closed again afterwards), its items' tariff
// codes, the names of its firms, vehicle kind and customs office, the trucks
// of its activity row (layout 4) and the VAT of its customs answer.

#include <optional>

#include "invoicing/copy/DosyaAtamalari.h"

namespace kf {
class TDM1;

// Nothing when no file has the id `dosyaId` (DOSYAID).
std::optional<DosyaAktarimGirdisi> DosyaAktarimGirdisiOku(TDM1& dm, qint64 dosyaId, int faturaTuru);

} // namespace kf
