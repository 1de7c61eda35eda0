#pragma once
// The line look-up of the expense-note transfer, over the open line dataset
// without moving its current row, and the rounding of a line's amounts. The
// note's total is written by every action from its stored lines (kDekontBelgesi).
#include <QString>

#include "platform/Money.h"

namespace kf {
class Dataset;

// Rounds the amount and the VAT of the line being edited to the two decimals
// its columns keep, a half going to the even cent. An amount with more places
// (a parsed message, a tax value, the calculator) would otherwise be stored
// as it is by the embedded database and rounded half away from zero by SQL
// Server, and the stored total would then differ between the two.
void DekontSatiriniYuvarla(Dataset& detay);

// True when a line has exactly this description (FTBELGEADI, case-sensitive)
// and exactly this amount (FTTUTAR).
bool DekontDetayVar(Dataset& detay, const QString& aciklama, Money tutar);

} // namespace kf
