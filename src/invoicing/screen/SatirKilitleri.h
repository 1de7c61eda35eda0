#pragma once
// Locks of the free rows: a row filled from the service-item catalogue keeps
// its description and code (FTSERBESTnTC), until the row's "X" unlocks it.

namespace kf {

// The free rows with a lock on the layout's block: rows 1 to 14 of layouts 3
// and 4, rows 1 to 5 of layouts 5 and 6, none otherwise.
int KilitliSerbestSatirSayisi(int faturaTuru);

struct SatirKilitGorunumu {
    bool saltOkunur;  // description and code read-only
    bool sekmeDurur;  // description and code in the tab order
    bool duzKenar;    // flat bevel (soft when false)
    bool xGorunur;    // the row's "X" unlock button
};

SatirKilitGorunumu SatirKilitGorunumuGetir(bool kilitli);

} // namespace kf
