#pragma once
// Reads the first sheet of an .xlsx workbook as a spreadsheet program shows
// it: cell texts by row and column, which cells are bold, which hold numbers,
// and the widths the columns were given. Shared strings (every run of a rich
// text joined), inline strings, numbers and booleans are read; a number comes
// back as the workbook stores it ("12500.5"), a formula as its cached value,
// a text as OkunanHucreMetni keeps it.
// The first sheet is found through the workbook's relationships, so books
// written by any program are read, not only ours.
//
// A book is a zip archive, and a small archive can inflate to gigabytes.
// Each part is inflated while it is parsed, never whole, and is given up as
// soon as it grows past a hundred times its packed size once it is over 1 MB
// (or past 4 GB); its markup is checked as it inflates (XmlYapiDenetimi).
// The rows go to their receiver one at a time (SayfaSatirlari.h) and the
// shared strings wait in a store that moves to a temporary file past a few
// megabytes (PaylasilanMetinler.h), so a book costs bounded memory however
// long it is. Parts are looked up only inside the archive: a relationship
// that climbs out of the package refuses the book. Each refusal says why
// (SayfaOkumaHatasi).
//
//     const auto sayfa = XlsxOku(dosya);                // the whole sheet, for a short book
//     if (!sayfa)
//         throw UserError(QStringLiteral("HATA: ") + dosya + QStringLiteral(" okunamadı!"));
//     for (int r = 1; r <= sayfa->satirSayisi(); ++r)
//         ... sayfa->hucre(r, 1) ...                    // row and column from 1
#include "core/workbook/KitapSayfasi.h"

#include <optional>

namespace kf {

// The first sheet's rows to `alici`; nothing when the sheet was read (or the
// receiver had enough), else why not.
std::optional<SayfaOkumaHatasi> XlsxSatirlari(const QString& dosya, SatirAlicisi& alici);

// nullopt when the file is no readable workbook; `hata` (when given) says why.
std::optional<XlsxSayfasi> XlsxOku(const QString& dosya, SayfaOkumaHatasi* hata = nullptr);

// A text read from a book as the program keeps it: the format's escapes of
// characters XML cannot carry ("_x000D_", "_x005F_" for "_") decoded, and
// then what no cell may hold (NUL, U+FFFE, U+FFFF, half a surrogate pair)
// replaced by U+FFFD and a text over a cell's 32 767 characters cut between
// whole characters (HucreMetni).
QString OkunanHucreMetni(const QString& ham);

} // namespace kf
