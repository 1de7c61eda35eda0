#pragma once
// A cover-letter layout: the stored-document frame on the letter's table,
// read by its debit note (the letter is stored before it prints), beside the
// debit note the data module stands on (AQDekont), whose client, numbers and
// declaration the letter names. Format 1 is the complete letter on A4
// (TQrpUstYazi), format 2 the data of a pre-printed form (TfrmUstYazi2Dokum).
#include <memory>

#include "reports/document/BelgeDokumu.h"

namespace kf {

class UstYaziDokumu;
using UstYaziDokumTanimi = DokumTanimi<UstYaziDokumu>;

class UstYaziDokumu : public TasarliDokum<UstYaziDokumu> {
public:
    UstYaziDokumu(TDM1& dm, const UstYaziDokumTanimi& tanim);

    Dataset& AQUstYazi;
    Dataset& AQDekont;
};

extern const BelgeKaynagi kUstYaziKaynagi;

// The layout of format 1 or 2; nullptr for another number.
std::unique_ptr<UstYaziDokumu> UstYaziDokumuYap(TDM1& dm, int format);

void UstYazi1Tasarimi(UstYaziDokumu& d);
void UstYazi2Tasarimi(UstYaziDokumu& d);

} // namespace kf
