#pragma once
// The debit-note screen's print commands. Each creates a fresh layout of the
// screen's DekontTuru (nothing happens without one), passes the box "Ödendi
// işaretlileri de döküm toplamına dahil et", applies margin set 2, opens the
// layout's query on the note, and frees the layout however it ends (also when
// printing fails).

namespace kf {
class DekontEkrani;

// "Dekont Ön&görüntü": the full form, previewed modally; in batch printing
// it prints directly.
void DekontOngoruntu(DekontEkrani& ekran);
// "&Dekont Yaz": the stationery form. Previewed when "Dekont yazım
// öngörüntülü" is ticked; otherwise printed on the default printer, after an
// OK/Cancel question unless batch printing runs.
void DekontYaz(DekontEkrani& ekran);

extern const char* const kDekontYazSorusu;
// The name the main window's batch command looks for: registered while a layout is.
inline constexpr char kDekontDokumleri[] = "DekontDokumleri"; // the same name as the main window's

// The margin editor of the screen (margin set 2).
void DekontYazdirmaKomutlariniKaydet();

} // namespace kf
