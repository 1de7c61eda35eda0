#pragma once
// Opening the invoice screen from the main window and the other screens.

class QWidget;

namespace kf {
class TDM1;

// Shows the invoice screen modally for what the data module holds
// (YeniFatura with the new-invoice choices, or CalisilanFaturaID), with an
// optional customs file copied as soon as it shows. Returns the dialog's result
// (Rejected at once when the invoice could not be opened).
int FaturaEkraniniGoster(TDM1& dm, QWidget* ust, int dosyaYil = 0, int dosyaNo = 0);

// Registers the screen as "TfrmFatura" for the main window's new and open
// commands (fields SecilenDosyaYil, SecilenDosyaNo).
void FaturaEkraniniKaydet();

} // namespace kf
