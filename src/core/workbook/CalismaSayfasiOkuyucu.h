#pragma once
// The one way in for reading a user's spreadsheet: .xlsx and old .xls books
// give the same sheet object. The format is told by the file's content, not
// its name, because offices often save one under the other's extension.
//
//     SayfaOkumaHatasi hata;
//     const auto sayfa = CalismaSayfasiOku(dosya, &hata);
//     if (!sayfa)
//         throw UserError(CalismaSayfasiHatasi(dosya, hata));
#include "core/workbook/XlsxOkuyucu.h"

namespace kf {

using CalismaSayfasi = XlsxSayfasi;

// nullopt when the file is missing or is neither kind of readable workbook;
// `hata` (when given) says why.
std::optional<CalismaSayfasi> CalismaSayfasiOku(const QString& dosya, SayfaOkumaHatasi* hata = nullptr);

// The message for a file that could not be read, naming it.
QString CalismaSayfasiHatasi(const QString& dosya, SayfaOkumaHatasi hata);

} // namespace kf
