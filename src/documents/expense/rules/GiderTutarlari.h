#pragma once
// The amounts of an expense invoice or slip: net amount, VAT rate, VAT and
// gross amount. Either the net or the gross is typed and the other two
// follow; only the VAT is rounded (to the cent, a half going to the even
// cent), so net + VAT is always the gross. An amount not above zero clears
// all three, the rate stays.
#include "platform/Money.h"

namespace kf {
class Dataset;

struct GiderTutarlari {
    Money TUTAR;       // net
    Money KDVORAN;     // VAT rate in per cent
    Money KDVTUTAR;    // VAT
    Money TOPLAMTUTAR; // gross
};

// From the net amount (leaving "Tutar" or "Kdv%").
GiderTutarlari TutardanHesapla(GiderTutarlari t);
// From the gross amount (leaving "Toplam Tutar").
GiderTutarlari ToplamdanHesapla(GiderTutarlari t);

// The same on the current row of an expense dataset (columns TUTAR, KDVORAN,
// KDVTUTAR, TOPLAMTUTAR), which must be editing.
void GiderTutarlariniHesapla(Dataset& ds, bool toplamdan);

} // namespace kf
