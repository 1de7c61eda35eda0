#pragma once
// Registers the expense screens and code tables with the ScreenRegistry under
// the names the main window's commands use:
//
//   "TfrmGiderFaturasi", "TfrmGiderFisi"   read YeniGiderFaturasi / YeniGiderFisi
//                                          of TDM1; out: Kaydedildi
//   "TfrmBanka", "TfrmGiderFisiTuru", "TfrmMasrafSatici", "TfrmMasrafTipleri"
//   "TfrmGiderFisiTuruSec"                 in and out: FisTuruKodu (the report screen's picker)
namespace kf {

void GiderEkranlariniKaydet();

} // namespace kf
