#pragma once
// An invoice whose send an earlier version of the program started without
// giving it an e-invoice number, and whose answer never came: the mark stays
// (the integrator may have the invoice) and the integrator cannot be asked by
// a number it was never given. Pressing send opens the dialog that says what
// the clerk can do (TfrmGonderimIsareti): ask the integrator by the number
// found on its portal, which stores the invoice as found; or, for a user with
// the right to delete invoices, clear the mark once the portal shows no such
// invoice, so that it is sent with a number of its own. Both write the row
// only where it still is as the screen read it. The invoice the integrator
// answers with is taken only when it is this one (BuFaturaMi); the row then
// takes its number, series and sequence number included.

#include <QString>

namespace kf {
class Dataset;
class FaturaEkrani;
}

namespace kf::integrator {
struct Invoice;
}

namespace kf::einvoice {

struct EFaturaOrtami;

extern const QString kNumarasizIsaretAciklamasi;

void NumarasizIsaretiCoz(FaturaEkrani& ekran, const EFaturaOrtami& ortam);

// Whether the integrator's invoice, asked for by `sorulanNo`, is the row's:
// the same UUID as the row's EFATURAUUID, or the same e-invoice number (its
// InvoiceReference, or else the number asked) as the row's own
// (EFATURAINVOICEID, or else the one its series, year and number make).
bool BuFaturaMi(Dataset& fatura, const integrator::Invoice& okunan, const QString& sorulanNo);

// For a row that has neither a number nor a UUID of its own, which nothing
// can match: asks the user whether the integrator's invoice (its date,
// receiver and total shown beside the row's) is this one. False without
// asking for any other row.
bool BirlesmeOnaylandi(Dataset& fatura, const integrator::Invoice& okunan, const QString& sorulanNo);

} // namespace kf::einvoice
