#pragma once
// Kinds 5 and 6 of the report screen, run from a request without the screen.
#include "reports/run/RaporOrtami.h"

namespace kf {
// The statement of the request's firm and period (kind 5 short, 6 detailed).
void CariHareketCalistir(RaporOrtami& ortam, const RaporIstegi& istek);
} // namespace kf
