#pragma once
#include <QString>
#include <memory>

// Ad-hoc queries on the data module's connection and the confirmed delete.
namespace kf {
class Dataset;

// Makes a new query on DM1's connection with the text and opens it; false when
// opening failed (the error is not shown). The query exists in both cases and
// the caller frees it with SorguKapat.
bool SorguAc(std::unique_ptr<Dataset>& sorgu, const QString& sql);
void SorguKapat(std::unique_ptr<Dataset>& sorgu);

// Asks "Kayıtı silmek istiyor musunuz?" and deletes the current row; false
// when there is no row, the user cancels or the delete fails (then
// "HATA : Kayıt silinemedi!" is shown and the row stays).
bool KayitSilOnayli(Dataset& ds);

} // namespace kf
