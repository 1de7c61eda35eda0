#pragma once
#include <QString>

// Completing dates while they are typed into an edit, under the system's
// short date format: day and month padded to two digits, separators inserted.
namespace kf {

// "d.M.yyyy" and "d.M.yy" become "dd.MM.yyyy" (letters in any case).
QString TarihFormatiGenislet(const QString& format);
// Call after each key with the edit's text; put the answer back into the edit.
QString TarihGirisiDuzenle(const QString& yazilan);
// The same for a date, a blank and a time (the blank itself is not inserted).
QString TarihSaatGirisiDuzenle(const QString& yazilan);

} // namespace kf
