#pragma once

namespace kf {
class FaturaEkrani;
class TDM1;

// The invoice screen's print commands. The screen saves first and calls them
// only when the save stored the invoice; each creates its own layout of the
// invoice's FaturaTuru (nothing happens outside 0 to 6), opens the layout's
// query on the invoice, applies margin set 1, and closes and frees the layout
// however it ends (also when printing fails or a layout's handler throws,
// which reaches the screen's error box).

// "Fatura Ön&görüntü" on a paper invoice: the full form, previewed modally,
// maximized at 100 %.
void KagitFaturaOngoruntu(TDM1& dm, FaturaEkrani& ekran);
// "&Fatura Yaz": the stationery form. Previewed when "Fatura öngt. yaz" is
// ticked; otherwise printed on the default printer (one copy, no dialog),
// after an OK/Cancel question unless batch printing runs.
void FaturaYaz(TDM1& dm, FaturaEkrani& ekran);
// "&Marjin Ayar": the margin dialog for margin set 1.
void FaturaMarjinAyar(TDM1& dm, FaturaEkrani& ekran);

extern const char* const kFaturaYazSorusu;

// Registers the three commands with the invoice screen (at start-up).
void FaturaYazdirmaKomutlariniKaydet();

} // namespace kf
