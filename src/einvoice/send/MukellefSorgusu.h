#pragma once
// "?" beside the firm (ButtonEFaturaMukellef): tells whether the invoice's
// receiver is a registered e-invoice user, from the aliases the integrator
// has for its tax number (the same question the screen asks to fill its
// alias list). Changes nothing in the invoice.

namespace kf {
class FaturaEkrani;
}

namespace kf::einvoice {

struct EFaturaOrtami;

void ButtonEFaturaMukellefClick(FaturaEkrani& ekran, const EFaturaOrtami& ortam);

} // namespace kf::einvoice
