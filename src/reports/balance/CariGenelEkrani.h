#pragma once
// Kind 7 of the report screen, run from a request without the screen.
#include "reports/run/RaporOrtami.h"

namespace kf {
// The balance list of the request, with the environment's progress and buttons.
void CariGenelCalistir(RaporOrtami& ortam, const RaporIstegi& istek);
} // namespace kf
