#pragma once
// A receipt layout: the stored-document frame on FTTAHSILMAKBUZU (query
// AQTahsil) or FTTEDIYEMAKBUZU (query AQTediye). Header, currency, total and
// the total's words are read from the receipt as stored, so they always
// agree; the lines from the screen's open line dataset.
//
// One row per receipt kind gives both forms: TQrpTahsilOngoruntu / TQrpTahsil
// and TQrpTediyeOngoruntu / TQrpTediye.
//
//     auto d = MakbuzDokumuYap(dm, kTahsilMakbuzu, report::Form::Full);
//     d->BelgeAc(id);
//     report::previewModal(*d, parent, true);
#include <QString>
#include <memory>

#include "reports/document/BelgeDokumu.h"

namespace kf {

struct MakbuzTanimi;
class MakbuzDokumu;

// What the collection and the payment receipt print differently.
struct MakbuzDuzeni {
    const MakbuzTanimi* makbuz; // the receipt's and its lines' columns
    BelgeKaynagi kaynak;
    const char* baslik;         // the full form's title
    double ozetYuksekligi;      // summary band, mm
    double tamFormSeriX;        // the series in the full form (the stationery's stands at 129.1)
    const char* adresAnahtari;  // the settings switch of the stationery's company header
    const char* turKolonu;      // the receipt kind printed in brackets; nullptr: none
    bool liraBasligiTureGore;   // the amount caption follows the currency ("LİRA", "DOLAR", "EURO")
    bool kapanisCumlesi;        // "Yukarıda meblağı hesabınıza (…) geçirdiğimizi bildiririz."
};

struct MakbuzDokumTanimi : DokumTanimi<MakbuzDokumu> {
    MakbuzDuzeni duzen;
};

class MakbuzDokumu : public TasarliDokum<MakbuzDokumu> {
public:
    MakbuzDokumu(TDM1& dm, const MakbuzDokumTanimi& tanim, report::Form form);

    const MakbuzDuzeni& duzen;
    const MakbuzTanimi& makbuz;
    // The receipt's lines (the data module's AQTahsilMakbuzuDetay / AQTediyeMakbuzuDetail).
    Dataset* Satirlar = nullptr;
};

// The layout of a receipt kind (kTahsilMakbuzu, kTediyeMakbuzu) in a form.
std::unique_ptr<MakbuzDokumu> MakbuzDokumuYap(TDM1& dm, const MakbuzTanimi& makbuz, report::Form form);

// How many lines the fixed column boxes hold.
int MakbuzKutuKapasitesi(const MakbuzDokumu& d);

} // namespace kf
