#pragma once
#include "reports/engine/Report.h"

namespace kf {

class Dataset;

// "Dekont Belge Dökümü" (TQrpBelgeArastir): the hits of the document search,
// Letter portrait, one clipped line per debit-note line.
class BelgeArastirDokumu {
public:
    explicit BelgeArastirDokumu(Dataset& ds);
    report::Report rapor;
};

} // namespace kf
