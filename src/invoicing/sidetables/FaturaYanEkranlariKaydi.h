#pragma once
// Registers the new-invoice dialog, the layout change and the side screens
// with the ScreenRegistry, so that the main window and the settings screen
// (which sit below invoicing) can open them by name:
//
//   "TfrmFaturaTipiBelirle"   in: SecilenFirmaID (text; absent "0"); answers in
//                             TDM1's SecilenYeniFaturaTipi, …TemelTicari, SecilenFTBFirmaID
//   "TfrmFaturaTipiDegistir"  the current row of AQFaturaListe
//   "TfrmFKB"                 in: SorguYil; out: Sonuc, SecilenFirmaID,
//                             SecilenDosyaYil, SecilenDosyaNo
//   "TfrmKomisyonTipi", "TfrmKDVIstisna"
//   "TfrmIBANListeGir"        in: YeniHesap (the current row of AQIBANListe otherwise)
namespace kf {

void FaturaYanEkranlariniKaydet();

} // namespace kf
