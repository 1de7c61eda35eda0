#pragma once
// The design of each invoice layout, by FaturaTuru: one definition serves the
// full form (…Ongoruntu) and the stationery form (…Dokum); each adds its
// elements to the detail band, its preparation step and its form changes.

namespace kf {
class FaturaDokumu;

void FaturaTasarimi0(FaturaDokumu& d); // TQrpFaturaOngoruntu / TQrpFaturaDokum
void FaturaTasarimi1(FaturaDokumu& d); // TQrpFatura2Ongoruntu / TQrpFatura2Dokum
void FaturaTasarimi2(FaturaDokumu& d); // TQrpFatura3Ongoruntu / TQrpFatura3Dokum
void FaturaTasarimi3(FaturaDokumu& d); // TQrepFatura4Ongoruntu / TQrepFatura4Dokum
void FaturaTasarimi4(FaturaDokumu& d); // TQrepFatura5Ongoruntu / TQrepFatura5Dokum
void FaturaTasarimi5(FaturaDokumu& d); // TQrpFatura6Ongoruntu / TQrpFatura6Dokum
void FaturaTasarimi6(FaturaDokumu& d); // TQrpFatura7Ongoruntu / TQrpFatura7Dokum

} // namespace kf
