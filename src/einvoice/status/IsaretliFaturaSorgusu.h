#pragma once
// "Fatura Durumu Sor" on a row whose send is still claimed (GonderimIsareti.h).
// Another desk's young claim is a send on its way, and the integrator may not
// have its request yet: the desk is told so and nothing is asked. The
// integrator is asked by the e-invoice number (which sends nothing) where
// waiting tells nothing more: after this desk's own send ended without an
// answer, and for a claim dated further ahead than clocks apart explain,
// whose time says nothing of when the send began. An invoice found is stored
// as a send stores it. A claim dated that far ahead whose invoice the
// integrator does not have may then be released by a user with the right to
// delete invoices, once told that the invoice may go out twice.

namespace kf {
class FaturaEkrani;
}

namespace kf::einvoice {

struct EFaturaOrtami;

// True when the row's claim is young or dated ahead and the query ends
// here; false for an older claim, which the query looks up as before.
bool IsaretliFaturaninDurumunuSor(FaturaEkrani& ekran, const EFaturaOrtami& ortam);

} // namespace kf::einvoice
