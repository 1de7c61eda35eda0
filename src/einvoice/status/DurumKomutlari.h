#pragma once
// The commands of the invoice screen that act on an invoice already handed to
// TÜRKKEP: "Fatura Durumu Sor" (BitBtn11), the e-Arşiv cancellation
// (BitBtn12), the resend of a failed invoice (BitBtn17) and the deletion of a
// draft left pending without a number (SpeedButton34). The status query is
// the last step of the others and of the send command's draft approval and
// deletion. Every one of them ends by refreshing the screen's e-invoice
// buttons, however it ends.

#include <QString>
#include <exception>

namespace kf {
class FaturaEkrani;
}

namespace kf::einvoice {

struct EFaturaOrtami;

// "Exception mesaj = <Class> <message>": how the e-invoice status commands
// report an error (shown, or collected by the bulk runs).
QString IstisnaMesaji(const std::exception& e);

// BitBtn11Click: a row without the integrator's number is looked up by its
// e-invoice number first; then the status query with the please-wait window.
void FaturaDurumuSorKomutu(FaturaEkrani& ekran, const EFaturaOrtami& ortam);
// BitBtn12Click.
void EArsivIptalKomutu(FaturaEkrani& ekran, const EFaturaOrtami& ortam);
// BitBtn17Click.
void TekrarGonderKomutu(FaturaEkrani& ekran, const EFaturaOrtami& ortam);
// SpeedButton34Click.
void AskidakiTaslagiSilKomutu(FaturaEkrani& ekran, const EFaturaOrtami& ortam);

} // namespace kf::einvoice
