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

// The report of the period as it stood at the click (ReadingMoment.h),
// previewed or written as its file. On the embedded file the rows are a
// private work table of the run, written a few days at a time as the preview
// reaches them (the first page shows once its own days are there) or all at
// once, with their progress, for the file; `adim` goes to its last step (7)
// when the preview opens. On the server the user's rows of the work table
// are written whole first, beside the progress (`adim` follows the sources,
// 1 to 7), and stay until the user's next run. Either way the rows are read
// a page at a time.
void GelirGiderRaporuCalistir(RaporOrtami& ortam, const GelirGiderIstegi& istek,
                              const std::function<void(int adim)>& adim = {});

} // namespace kf
