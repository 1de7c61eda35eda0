#pragma once
// Hangs the e-invoice commands on the invoice screen: "Fatura &Gönder" (with
// the draft dialog), the registered-user query "?", the status query, the
// e-Arşiv cancellation, the resend and the deletion of a pending draft.

namespace kf::einvoice {

struct EFaturaOrtami;

// At start-up, with the data module's settings and the program's dialogs.
void EFaturaGonderimKomutlariniKaydet();
// With another environment (tests).
void EFaturaGonderimKomutlariniKaydet(const EFaturaOrtami& ortam);

} // namespace kf::einvoice
