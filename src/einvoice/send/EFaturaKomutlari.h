#pragma once
// Hangs the e-invoice send commands on the invoice screen: "Fatura &Gönder"
// (with the draft dialog) and the registered-user query "?".

namespace kf::einvoice {

struct EFaturaOrtami;

// At start-up, with the data module's settings and the program's dialogs.
void EFaturaGonderimKomutlariniKaydet();
// With another environment (tests).
void EFaturaGonderimKomutlariniKaydet(const EFaturaOrtami& ortam);

} // namespace kf::einvoice
