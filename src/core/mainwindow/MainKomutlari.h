#pragma once
// Names under which the main window's commands are registered in the
// ScreenRegistry (platform/ui/ScreenRegistry.h). Whoever provides a command
// registers an opener under its name at start-up; the opener is called with
// the main window (TfrmMain) as its parent. Until then the command's buttons
// and menu entries stay disabled.
//
// The window runs its own new, open and search commands (their names are in
// the list table, ListeTanimlari.cpp: YeniFatura, FaturaAc, FaturaAra, …),
// "F.K.B" and "Fatura Tipi Değiştir..."; they are enabled while the screens
// they show are registered. The deletes (FaturaSil, …, GiderFisiSil) are the
// window's own too, and so are the two batch printings, enabled while
// TfrmFatura and TfrmDekont are registered.
//
// The screens the window's own commands show, with the fields they take and
// give back through `alanlar`:
//   TfrmFatura            in: SecilenDosyaYil, SecilenDosyaNo (a customs file
//                         to copy into the new invoice; absent or 0: none).
//                         Reads YeniFatura and CalisilanFaturaID of TDM1.
//   TfrmFaturaTipiBelirle in: SecilenFirmaID (text; absent: "0"). Answers in
//                         SecilenYeniFaturaTipi (-1: cancelled) and
//                         SecilenYeniFaturaTemelTicari of TDM1.
//   TfrmFKB               in: SorguYil; out: Sonuc (1: a declaration was
//                         chosen), SecilenFirmaID, SecilenDosyaYil, SecilenDosyaNo.
//   TfrmFaturaTipiDegistir works on the current row of AQFaturaListe.
//   The document screens of the list table (TfrmTahsilMakbuzu, TfrmDekont,
//   TfrmTediye, TfrmVirman, TfrmGiderFaturasi, TfrmOdemeMakbuzu,
//   TfrmGiderFisi) read their Yeni… flag of TDM1 and edit or append to the
//   list's dataset; TfrmVirman takes YeniKayit in `alanlar` instead; the
//   three expense screens give back Kaydedildi.

namespace kf::komut {

inline constexpr char TfrmFatura[] = "TfrmFatura";
inline constexpr char TfrmFaturaTipiBelirle[] = "TfrmFaturaTipiBelirle";
inline constexpr char TfrmFKB[] = "TfrmFKB";
inline constexpr char TfrmFaturaTipiDegistir[] = "TfrmFaturaTipiDegistir";

// The window's own commands of the invoice list.
inline constexpr char FaturaTipiDegistir[] = "FaturaTipiDegistir";
inline constexpr char FKB[] = "FKB";

// The window's own batch printings.
inline constexpr char TopluFaturaDok[] = "TopluFaturaDok";
inline constexpr char TopluDekontDok[] = "TopluDekontDok";
// Registered while a debit-note layout is: the batch has something to print.
inline constexpr char DekontDokumleri[] = "DekontDokumleri";

// Registered by their providers.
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
