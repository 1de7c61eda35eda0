#pragma once
#include "reports/engine/Elements.h"
#include "reports/engine/PageSetup.h"

namespace kf {

class FaturaDokumu;

// The seven invoice layouts (FaturaTuru 0 to 6), each as a full form on
// blank paper (the preview) and a stationery form for pre-printed invoices
// (the print command): their class names, paper, design margins, detail band
// height and job titles. `tasarla` adds a layout's elements and handlers to
// the common frame; written once for both forms.
struct FaturaDokumTanimi {
    int faturaTuru;
    const char* tamForm;
    const char* dokum;
    report::PaperSize kagit;
    double ust, alt, sol, sag;
    double detayYuksekligi;
    const char* tamFormBaslik; // job title; "" prints without one
    const char* dokumBaslik;
    void (*tasarla)(FaturaDokumu&);
};

// The layout of a FaturaTuru; nullptr outside 0 to 6.
const FaturaDokumTanimi* FaturaDokumTanimiBul(int faturaTuru);

} // namespace kf
