#pragma once
// The mark a send leaves on the row before the invoice goes out
// (EFATURAPROVIDERID = kGonderimBasladi), posted at once: a send whose answer
// never comes is asked about by the e-invoice number before the invoice can
// go out again. A row without a number (imported, or saved before it became
// an e-invoice) takes one from the e-invoice pool in the same write
// transaction as the mark, so the look-up always has a reference.

#include <QString>

namespace kf {
class Dataset;
}

namespace kf::einvoice {

// Three characters, the year and nine digits ("EFA2024000000001").
bool EFaturaNoBicimiUygun(const QString& no);

// Numbers the row when it has no e-invoice number, then posts the mark with
// it. Throws UserError ("HATA: …", naming it) for a number of another form;
// the row and the pool are then left as they were.
void GonderimBasladiIsaretle(Dataset& fatura);

} // namespace kf::einvoice
