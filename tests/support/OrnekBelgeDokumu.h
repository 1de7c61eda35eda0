#pragma once
// The printout of the sample document screen (OrnekBelgeEkrani.h) through the
// stored-document print frame: one design function in a one-row table.
#include "core/DM1.h"
#include "reports/document/BelgeCizimi.h"
#include "reports/document/BelgeDokumu.h"

namespace kf::test {

inline const BelgeKaynagi kOrnekBelgeKaynagi{"FTDEKONT", "FTDEKONTID", "AQOrnekDokum"};
class OrnekBelgeDokumu : public TasarliDokum<OrnekBelgeDokumu> {
public:
    OrnekBelgeDokumu(TDM1& dm, const Tanim& t, report::Form f) : TasarliDokum(dm, kOrnekBelgeKaynagi, t, f) { tasarla(); }
};

inline void OrnekBelgeTasarimi(OrnekBelgeDokumu& d)
{
    BelgeCizimi c(d);
    c.baslik(0, 0, QStringLiteral("ÖRNEK BELGE"), report::arial(14));
    c.alan(QStringLiteral("FTDSIRANO"), 0, 10, 30, report::arial(10));
    c.musteri(40, 10, 100, 5, report::arial(10), QStringLiteral("FTD"), 20);
}

inline const DokumTanimi<OrnekBelgeDokumu> kOrnekBelgeDokumu{
    {0, "TOrnekOngoruntu", "TOrnekDokum", report::PaperSize::A5, 10, 10, 10, 10, 40, "Örnek", ""},
    OrnekBelgeTasarimi};

} // namespace kf::test
