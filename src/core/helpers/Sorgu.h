#pragma once
#include <QString>

// The confirmed delete of a dataset's current row.
namespace kf {
class Dataset;

// Asks "Kayıtı silmek istiyor musunuz?" and deletes the current row; false
// when there is no row, the user cancels or the delete fails (then
// "HATA : Kayıt silinemedi!" is shown and the row stays).
bool KayitSilOnayli(Dataset& ds);

} // namespace kf
