#pragma once
// The design of each debit-note layout, by DekontTuru: one definition serves
// the full form and the stationery form.

namespace kf {
class DekontDokumu;

void DekontTasarimi0(DekontDokumu& d); // TQrpDekontOngoruntu / TQrpDekont
void DekontTasarimi1(DekontDokumu& d); // TQrpDekont2Ongoruntu / TQrpDekont2Dokum
void DekontTasarimi2(DekontDokumu& d); // TQrpDekont3Ongoruntu / TQrpDekont3Dokum
void DekontTasarimi3(DekontDokumu& d); // TQrpDekont4Ongoruntu / TQrpDekont4Dokum
void DekontTasarimi4(DekontDokumu& d); // TQrpDekont5Ongoruntu / TQrpDekont5Dokum

} // namespace kf
