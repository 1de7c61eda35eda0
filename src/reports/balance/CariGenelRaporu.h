#pragma once
// Kind 7 of the report screen's first tab: the balance list of all firms,
// previewed or written as a spreadsheet file, run from a request without the
// screen.
#include "reports/run/RaporOrtami.h"

namespace kf {

// The list of the request (its period, currency, the chosen firm or all, the
// cancelled firms and zero balances as asked) for the logged-in user, with
// the environment's progress, buttons, preview and file. The buttons are off
// while it runs and on again however it ends; the user's rows stay in
// FTCARIGENEL until the next list.
void CariGenelCalistir(RaporOrtami& ortam, const RaporIstegi& istek);

} // namespace kf
