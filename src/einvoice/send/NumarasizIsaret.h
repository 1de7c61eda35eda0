#pragma once
// An invoice whose send an earlier version of the program started without
// giving it an e-invoice number, and whose answer never came: the mark stays
// (the integrator may have the invoice) and the integrator cannot be asked by
// a number it was never given. Pressing send opens the dialog that says what
// the clerk can do (TfrmGonderimIsareti): ask the integrator by the number
// found on its portal, which stores the invoice as found; or, for a user with
// the right to delete invoices, clear the mark once the portal shows no such
// invoice, so that it is sent with a number of its own. Both write the row
// only where it still is as the screen read it.

#include <QString>

namespace kf {
class FaturaEkrani;
}

namespace kf::einvoice {

struct EFaturaOrtami;

extern const QString kNumarasizIsaretAciklamasi;

void NumarasizIsaretiCoz(FaturaEkrani& ekran, const EFaturaOrtami& ortam);

} // namespace kf::einvoice
