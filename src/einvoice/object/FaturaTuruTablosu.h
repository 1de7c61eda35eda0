#pragma once
#include <QtGlobal>

// What the invoice's layout (FTFATURATIPKODU, 0 to 6) decides for the
// e-invoice builds: which column holds the base amount and the amount with
// tax, whether a withholding is sent and a despatch note goes with it.
namespace kf::einvoice {

struct FaturaTuruBilgisi {
    int tur;
    const char* matrahKolonu;     // the base amount (lines' total before tax)
    const char* vergiDahilKolonu; // the amount the integrator's "tax inclusive" total takes
    bool stopajVar;               // withholding subtotal (when FTMSFORAN is above 0)
    bool irsaliyeVar;             // FTIRSALIYENO goes out as a despatch note
};

// nullptr for a value outside 0 to 6.
const FaturaTuruBilgisi* FaturaTuruBul(qint64 tur);

} // namespace kf::einvoice
