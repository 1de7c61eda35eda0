/*
 * Free-row lock counts per layout and the look of a locked or unlocked row.
 */
#include "invoicing/screen/SatirKilitleri.h"

namespace kf {

int KilitliSerbestSatirSayisi(int faturaTuru)
{
    switch (faturaTuru) {
    case 3:
    case 4: return 14;
    case 5:
    case 6: return 5;
    default: return 0;
    }
}

SatirKilitGorunumu SatirKilitGorunumuGetir(bool kilitli)
{
    // Locked: read-only, skipped by tab, flat, X shown; unlocked reverses each.
    return {kilitli, !kilitli, kilitli, kilitli};
}

} // namespace kf
