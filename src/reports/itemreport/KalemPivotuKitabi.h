#pragma once
#include <QString>
#include <functional>

namespace kf {

class KalemPivotSayfalari;

// The pivot as an .xlsx workbook: one sheet, the captions in bold, one row
// per invoice with the date as a date cell, the number and the amounts as
// numbers and an empty cell where an invoice has no item of a code. The
// lines go to the file as they are read (the workbook's rows are not kept in
// memory); `devam` after each line with the lines done and in all, and
// again while the file is packed at the end; false stops: the file is
// removed and false returned. Throws UserError when the file cannot be written.
bool KalemPivotuKitabiYaz(KalemPivotSayfalari& p, const QString& dosya,
                          const std::function<bool(int bitti, int toplam)>& devam = {});

} // namespace kf
