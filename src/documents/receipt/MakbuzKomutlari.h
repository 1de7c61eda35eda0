#pragma once
// The print commands of the two receipt screens, which the reports layer
// carries out (platform/ui/CommandTable.h). The screen owns the buttons and
// asks the question before a straight print; the handler prints the receipt
// as last posted:
//
//     MakbuzKomutlari::add(MakbuzKomutu::Yaz, [](MakbuzEkrani& e) { ... e.Tanim().marjinId ... });
//
// A command nobody registered leaves its button disabled.
#include "platform/ui/CommandTable.h"

namespace kf {
class MakbuzEkrani;

enum class MakbuzKomutu {
    Ongoruntu,  // "Makbuz Ön&görüntü": the full form in a preview
    Yaz,        // "Mak&buz Yaz": the stationery form; a modal preview when OngoruntuYaz()
    MarjinAyar, // "&Marjin Ayar": the margin editor on the receipt's margin set
};

using MakbuzKomutlari = CommandTable<MakbuzKomutu, MakbuzEkrani>;
using MakbuzKomutKaydi = CommandRegistration<MakbuzKomutlari>;

} // namespace kf
