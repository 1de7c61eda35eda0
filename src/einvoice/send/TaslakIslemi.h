#pragma once
// The send button of an invoice left at the integrator as a draft (status 0):
// the draft dialog, then approval (TaslakFaturaOnayla) or deletion
// (TaslakFaturaIptalEt) of the draft, each followed by the status query.
// Closing the dialog, or a draft without an integrator number, calls nothing.

namespace kf {
class FaturaEkrani;
}

namespace kf::einvoice {

struct EFaturaOrtami;

void TaslakIslemi(FaturaEkrani& ekran, const EFaturaOrtami& ortam);

} // namespace kf::einvoice
