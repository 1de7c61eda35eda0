#pragma once
// The rules of a payment voucher (FTODEMEMAKBUZU) and its payment lines: what
// a line of one kind keeps, the voucher's total, and when a line operation
// counts as a change of the voucher (its last updater written).
#include "core/dm/SatirAtamalari.h"
#include "platform/DocumentWrite.h"

namespace kf {
class Dataset;

// Payment kinds of a line (ODEMETURU).
enum OdemeTuru { OdemeNakit = 0, OdemeBanka = 1, OdemeCek = 2 };

// The fields of the other kinds, emptied when a line of kind `tur` is saved.
SatirAtamalari OdemeSatiriTemizle(int tur);

// The voucher for the document write: its total is the sum of its lines; a
// line operation writes its last updater only when a line came or went or
// the total moved (LastUpdate::IfLinesChanged).
extern const DocumentKind kOdemeMakbuzuBelgesi;

} // namespace kf
