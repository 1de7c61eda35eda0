#pragma once
// Kind 7 of the report screen.
namespace kf {
class TfrmRaporlar;
// Reads the first tab's boxes and runs the balance list with the screen's progress panel.
void CariGenelCalistir(TfrmRaporlar& ekran);
} // namespace kf
