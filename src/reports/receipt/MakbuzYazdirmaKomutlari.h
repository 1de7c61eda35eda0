#pragma once
// The receipt screens' commands that the reports layer carries out: the
// preview and the print of the receipt as last stored, and the margin editor
// on the receipt's margin set (3 collection, 4 payment). Each print creates a
// fresh layout, applies the margin set, opens the layout's query on the
// receipt and frees the layout however it ends.
namespace kf {
class MakbuzEkrani;

// "Makbuz Ön&görüntü": the full form in a modal preview.
void MakbuzOngoruntu(MakbuzEkrani& e);
// "Mak&buz Yaz": the stationery form, previewed when "Makbuz yazım
// öngörüntülü" is ticked, else printed (the screen asked first).
void MakbuzYaz(MakbuzEkrani& e);

void MakbuzYazdirmaKomutlariniKaydet();
} // namespace kf
