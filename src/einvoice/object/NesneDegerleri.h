#pragma once
#include <QString>

#include "platform/Decimal.h"
#include "platform/Money.h"
#include "platform/soap/SoapDecimal.h"

// Values of the invoice row in the forms the e-invoice builds send them.
namespace kf::einvoice {

// Blanks and control characters (below code 33) removed at both ends, as the
// office's screens trim a typed text; other white space is kept.
QString Kirp(const QString& metin);

// An amount exactly as the row holds it, with at least two decimals
// ("1500.00", "12.3456"), never through floating point.
soap::SoapDecimal TutarDegeri(Money tutar);
// A rate as the column holds it ("20", "0.5").
soap::SoapDecimal OranDegeri(Decimal oran);

} // namespace kf::einvoice
