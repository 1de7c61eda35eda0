#pragma once
// A debit-note layout: the stored-document frame on FTDEKONT with its query
// AQDekont, the switch that re-sums the lines and the total the line list
// builds. The lines come from the data module's AQDekontDetay, open on the
// note's lines, as the screen holds them.
#include <functional>
#include <memory>

#include "platform/Money.h"
#include "reports/document/BelgeDokumu.h"

namespace kf {

class DekontDokumu;
using DekontDokumTanimi = DokumTanimi<DekontDokumu>;

class DekontDokumu : public TasarliDokum<DekontDokumu> {
public:
    DekontDokumu(TDM1& dm, const DekontDokumTanimi& tanim, report::Form form);

    Dataset& AQDekont;
    // "Ödendi işaretlileri de döküm toplamına dahil et": the total is the sum
    // of every printed line, paid ones too, instead of the stored total.
    bool TekrarTopla = false;
    // The sum of the printed lines; reset whenever the layout is prepared.
    Money DekontToplam;
    // The note's lines (the data module's AQDekontDetay).
    Dataset* Satirlar = nullptr;
};

extern const BelgeKaynagi kDekontKaynagi;

// The layout of a DekontTuru; nullptr for one without a layout here.
const DekontDokumTanimi* DekontDokumTanimiBul(int dekontTuru);
std::unique_ptr<DekontDokumu> DekontDokumuYap(TDM1& dm, int dekontTuru, report::Form form);

// Tests put a layout of their own in place of the table's (an empty function restores it).
using DekontDokumuYapici = std::function<std::unique_ptr<DekontDokumu>(TDM1&, int dekontTuru, report::Form)>;
void DekontDokumuYapiciAta(DekontDokumuYapici yapici);

} // namespace kf
