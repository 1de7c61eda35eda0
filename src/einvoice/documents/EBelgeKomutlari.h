#pragma once
// Hangs the document commands on the invoice screen: the preview of a
// TÜRKKEP e-invoice, the UBL view ("eFaturaUBLXML", Shift+F5) and the view of
// the copy as sent (Shift+F6).

namespace kf::einvoice {

struct EBelgeOrtami;

// At start-up: the data folder, the desktop's programs and the save dialog.
void EBelgeKomutlariniKaydet();
// With another environment (tests).
void EBelgeKomutlariniKaydet(const EBelgeOrtami& ortam);

} // namespace kf::einvoice
