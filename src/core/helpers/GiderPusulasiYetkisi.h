#pragma once
// Who may open the expense notes of a customs file, and the name the
// expense-note screen registers under.

namespace kf {

// A user with full rights or with the expense-note right.
bool GiderPusulasiYetkisi(int superKullanici, bool giderPusulasiAcik);

// The registered name of the expense-note screen (TfrmGiderPusulasi): its
// opener takes "FaturaDekont" and shows the notes of AQGiderPusulasi.
inline constexpr char kGiderPusulasiEkrani[] = "TfrmGiderPusulasi";

} // namespace kf
