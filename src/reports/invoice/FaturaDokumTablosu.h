#pragma once
#include "reports/document/BelgeDokumu.h"

namespace kf {

class FaturaDokumu;

// The seven invoice layouts (FaturaTuru 0 to 6), each as a full form on
// blank paper (the preview) and a stationery form for pre-printed invoices
// (the print command).
using FaturaDokumTanimi = DokumTanimi<FaturaDokumu>;

// The layout of a FaturaTuru; nullptr outside 0 to 6.
const FaturaDokumTanimi* FaturaDokumTanimiBul(int faturaTuru);

} // namespace kf
