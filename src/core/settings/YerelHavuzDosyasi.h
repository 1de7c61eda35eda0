#pragma once
// The settings screen's view of the workstation's paper-invoice pool file:
// its two lines as they stand, and the save of both.
#include <QString>

namespace kf {

struct YerelHavuz {
    QString seri;
    QString no;
};

// Creates the file with "A" and "1" when it is missing, then reads it.
YerelHavuz YerelHavuzOku();
// Writes the first three characters of the series and the number, both
// trimmed ("1" for an empty number). Throws UserError when it cannot.
void YerelHavuzYaz(const QString& seri, const QString& no);

} // namespace kf
