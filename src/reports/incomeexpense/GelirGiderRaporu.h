#pragma once
// The income/expense report of the report screen's third tab, run from a
// request without the screen.
#include <functional>

#include "reports/incomeexpense/rules/GelirGiderSatirlari.h"
#include "reports/run/RaporOrtami.h"

namespace kf {

struct GelirGiderIstegi {
    GelirGiderDonemi donem;  // the month (or the whole year) and the e-invoice choice
    bool sadeceOzet = false; // the summary alone instead of the detailed report
    bool excel = false;      // the detailed report's rows as a spreadsheet file (file kind 11)
};

// Writes the user's rows of the period (`adim` follows the sources, 1 to 7),
// then previews the report or writes its file. The report's dataset is closed
// however the run ends; the rows stay until the user's next run.
void GelirGiderRaporuCalistir(RaporOrtami& ortam, const GelirGiderIstegi& istek,
                              const std::function<void(int adim)>& adim = {});

} // namespace kf
