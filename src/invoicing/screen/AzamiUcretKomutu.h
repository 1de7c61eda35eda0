#pragma once
// The invoice screen's "A.Ü.T. Azami Ücret Kontrol..." (Shift+F9) as a
// command of the screen: the maximum-fee check on the invoice row, with its
// question and messages through the message layer.
namespace kf {

class FaturaEkrani;

void ATAzamicretKontrol1Click(FaturaEkrani& ekran);
// Registers the command for the program's run (called once at start).
void AzamiUcretKomutunuKaydet();

} // namespace kf
