#pragma once
// Moves the invoice's totals columns between the row a dataset stands on
// (the invoice screen's AQFatura, in edit or insert mode) and FaturaTutarlari.
//
//     FaturaTutarlari f = FaturaTutarlariOku(ds);
//     const FaturaTutarlari once = f;
//     FaturaMovelkanHesap(f);
//     FaturaTutarlariYaz(ds, once, f);   // writes only the columns that changed
#include "invoicing/totals/FaturaTutarlari.h"

namespace kf {

class Dataset;

FaturaTutarlari FaturaTutarlariOku(Dataset& ds);
// Writes the columns whose value differs between `once` and `sonra`, so an
// unchanged row stays unmodified.
void FaturaTutarlariYaz(Dataset& ds, const FaturaTutarlari& once, const FaturaTutarlari& sonra);

} // namespace kf
