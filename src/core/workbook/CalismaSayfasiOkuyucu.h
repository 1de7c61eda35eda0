#pragma once
// The one way in for reading a user's spreadsheet: .xlsx and old .xls books
// give the same sheet object. The format is told by the file's content, not
// its name, because offices often save one under the other's extension.
//
//     if (const auto hata = CalismaSayfasiSatirlari(dosya, alici))   // a row at a time
//         throw UserError(CalismaSayfasiHatasi(dosya, *hata));
#include "core/workbook/XlsxOkuyucu.h"

namespace kf {

using CalismaSayfasi = XlsxSayfasi;

// The first sheet's rows to `alici` (SayfaSatirlari.h); nothing when it was
// read, else why not (also for a missing file or one of neither kind).
std::optional<SayfaOkumaHatasi> CalismaSayfasiSatirlari(const QString& dosya, SatirAlicisi& alici);

// The whole first sheet in memory, for a short book (XlsxSayfasi's
// allowance); nullopt when it cannot be read, `hata` (when given) says why.
std::optional<CalismaSayfasi> CalismaSayfasiOku(const QString& dosya, SayfaOkumaHatasi* hata = nullptr);

// The message for a file that could not be read, naming it.
QString CalismaSayfasiHatasi(const QString& dosya, SayfaOkumaHatasi hata);

} // namespace kf
