#pragma once
#include <QDateTime>
#include <QString>

namespace kf {

// False, with the three times invalid, when the file cannot be read.
bool DosyaZamanlariOku(const QString& dosya, QDateTime& olusturma, QDateTime& sonErisim, QDateTime& sonYazma);
// Size -1 (and an invalid time) when the file does not exist.
void DosyaBoyZamanOku(const QString& dosya, qint64& boy, QDateTime& sonYazma);

} // namespace kf
