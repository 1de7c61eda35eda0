#pragma once
// Names under which the main window's commands are registered in the
// ScreenRegistry (platform/ui/ScreenRegistry.h). Whoever provides a command
// registers an opener under its name at start-up; the opener is called with
// the main window (TfrmMain) as its parent. Until then the command's buttons
// and menu entries stay disabled.
//
// The new/open/delete/search commands of the eight lists are named in the
// list table (ListeTanimlari.cpp): YeniFatura, FaturaAc, FaturaSil, FaturaAra,
// YeniTahsilMakbuzu, TahsilMakbuzuAc, …, YeniGiderFisi, GiderFisiAc,
// GiderFisiSil, GiderFisiAra.

namespace kf::komut {

inline constexpr char FaturaTipiDegistir[] = "FaturaTipiDegistir";
inline constexpr char TopluFaturaDok[] = "TopluFaturaDok";
inline constexpr char TopluDekontDok[] = "TopluDekontDok";
inline constexpr char FKB[] = "FKB";
inline constexpr char EFaturaStatuSorgula[] = "EFaturaStatuSorgula";
inline constexpr char EFaturaTopluStatuSorgula[] = "EFaturaTopluStatuSorgula";
inline constexpr char EFaturaPDFSorgula[] = "EFaturaPDFSorgula";
inline constexpr char EFaturaTopluPDFSorgula[] = "EFaturaTopluPDFSorgula";
inline constexpr char EFaturaStatuSifirla[] = "EFaturaStatuSifirla";

// Screens opened as they are (the window adds only what is noted).
inline constexpr char TfrmSabitler[] = "TfrmSabitler"; // after: the window re-reads the settings mirrors
inline constexpr char TfrmDekontBelge[] = "TfrmDekontBelge";
inline constexpr char TfrmFaturaKalemleri[] = "TfrmFaturaKalemleri";
inline constexpr char TfrmKomisyonTipi[] = "TfrmKomisyonTipi";
inline constexpr char TfrmBanka[] = "TfrmBanka";
inline constexpr char TfrmGiderFisiTuru[] = "TfrmGiderFisiTuru";
inline constexpr char TfrmAdres[] = "TfrmAdres"; // before: AdresGirID 0, SecilenAdresTipi 7
inline constexpr char TfrmMasrafSatici[] = "TfrmMasrafSatici";
inline constexpr char TfrmMasrafTipleri[] = "TfrmMasrafTipleri";
inline constexpr char TfrmKDVIstisna[] = "TfrmKDVIstisna";
inline constexpr char TfrmRaporlar[] = "TfrmRaporlar";
inline constexpr char TfrmDekontBelgeArastir[] = "TfrmDekontBelgeArastir";
inline constexpr char TfrmVeriCikar[] = "TfrmVeriCikar";

} // namespace kf::komut
