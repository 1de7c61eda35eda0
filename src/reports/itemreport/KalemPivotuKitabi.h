#pragma once
#include <QString>

namespace kf {

struct KalemPivotu;

// The pivot as an .xlsx workbook: one sheet, the captions in bold, one row
// per invoice with the date as a date cell, the number and the amounts as
// numbers and an empty cell where an invoice has no item of a code. Throws
// UserError when the file cannot be written.
void KalemPivotuKitabiYaz(const KalemPivotu& p, const QString& dosya);

} // namespace kf
