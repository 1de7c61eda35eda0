#pragma once
// The one way in for reading a user's spreadsheet: .xlsx and old .xls books
// give the same sheet object. The format is told by the file's content, not
// its name, because offices often save one under the other's extension.
//
//     const auto sayfa = CalismaSayfasiOku(dosya);
//     if (!sayfa)
//         throw UserError(QStringLiteral("HATA: ") + ad + QStringLiteral(" okunamadı!"));
#include "core/workbook/XlsxOkuyucu.h"

namespace kf {

using CalismaSayfasi = XlsxSayfasi;

// nullopt when the file is missing or is neither kind of readable workbook.
std::optional<CalismaSayfasi> CalismaSayfasiOku(const QString& dosya);

} // namespace kf
