#pragma once
// Reads the first sheet of an old-format .xls workbook (Excel 5 to 2003) into the same sheet object the .xlsx reader gives, so a cell reads
// the same whichever format the office saved: texts as typed, numbers as
// their plain value ("12500.5", "9876543210"), dates and times as the day
// serial a spreadsheet stores under them. The old format keeps no bold marks
// or column widths that we read; those stay empty.
//
// The book is read from its records, never from what it declares of itself:
// a sheet's stated size (which a library would set aside as rows times
// columns), the stated count of shared strings. Every record is checked
// against its own length before a field of it is read. Rows go on as they
// come and the shared strings wait in their store, as for .xlsx, and the
// compound file around the records is followed with every step checked
// (BilesikBelge).
#include "core/workbook/XlsxOkuyucu.h"

namespace kf {

// The first sheet's rows to `alici`, a row at a time (SayfaSatirlari.h);
// nothing when the sheet was read (or the receiver had enough), else why not.
std::optional<SayfaOkumaHatasi> XlsSatirlari(const QString& dosya, SatirAlicisi& alici);

// nullopt when the file is no readable workbook (also a password-protected
// one); `hata` (when given) says why, as for .xlsx.
std::optional<XlsxSayfasi> XlsOku(const QString& dosya, SayfaOkumaHatasi* hata = nullptr);

} // namespace kf
