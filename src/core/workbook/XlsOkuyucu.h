#pragma once
// Reads the first sheet of an old-format .xls workbook (Excel 97–2003 and
// earlier) into the same sheet object the .xlsx reader gives, so a cell reads
// the same whichever format the office saved: texts as typed, numbers as
// their plain value ("12500.5", "9876543210"), dates and times as the day
// serial a spreadsheet stores under them. The old format keeps no bold marks
// or column widths that we read; those stay empty.
#include "core/workbook/XlsxOkuyucu.h"

namespace kf {

// nullopt when the file is no readable workbook (also a password-protected
// one); `hata` (when given) says why. A sheet spread too wide is SinirAsildi,
// as with .xlsx.
std::optional<XlsxSayfasi> XlsOku(const QString& dosya, SayfaOkumaHatasi* hata = nullptr);

} // namespace kf
