#pragma once
// A debit-note layout: the stored-document frame on FTDEKONT with its query
// AQDekont, the switch that re-sums the lines and the total the line list
// builds. The layout reads the note's header from the database by its id
// (unsaved changes are not printed) and the lines from the screen's open
// AQDekontDetay.
//
// The layouts stand in a table by DekontTuru and form, which the print
// commands read; registering the first layout of a DekontTuru enables the
// screen's two print commands for it (DekontDokumleriniKaydet enters the
// program's own layouts at start-up):
//
//     DekontDokumuKaydet(2, report::Form::Stationery, "TQrpDekont3Dokum",
//                        [](TDM1& dm) { return std::make_unique<Dekont3Dokumu>(dm); });
#include <QString>
#include <functional>
#include <memory>

#include "platform/Money.h"
#include "reports/document/BelgeDokumu.h"

namespace kf {

class DekontDokumu;
using DekontDokumTanimi = DokumTanimi<DekontDokumu>;

class DekontDokumu : public TasarliDokum<DekontDokumu> {
public:
    // A layout of the table, designed by its row's function.
    DekontDokumu(TDM1& dm, const DekontDokumTanimi& tanim, report::Form form);
    // A layout a caller builds by hand on the frame (its bands, rows and form its own).
    DekontDokumu(TDM1& dm, const QString& sinifAdi);

    Dataset& AQDekont;
    // "Ödendi işaretlileri de döküm toplamına dahil et": the total is the sum
    // of every printed line, paid ones too, instead of the stored total.
    bool TekrarTopla = false;
    // The sum of the printed lines; reset whenever the layout is prepared.
    Money DekontToplam;
    // The note's lines: the data module's AQDekontDetay, or the layout's own
    // line query when it has one.
    Dataset* Satirlar = nullptr;
    // The note's currency text, set when the layout is prepared.
    QString LRStr;

    // Gives the layout its own line query on the note's lines (AQDekontDetay,
    // opened and closed with the header query), one detail band per line.
    void KendiSatirSorgusu();

    // TQrpDekont2Ongoruntu, TQrpDekont2Dokum, ...
    QString SinifAdi() const { return sinifAdi_.isEmpty() ? BelgeDokumu::SinifAdi() : sinifAdi_; }
    // Closes the queries, points them at the note and opens them.
    void DekontAc(qint64 dekontId);
    ~DekontDokumu() override;

private:
    QString sinifAdi_;
    std::unique_ptr<Dataset> kendiSatirlari_;
};

extern const BelgeKaynagi kDekontKaynagi;

// The program's own layout of a DekontTuru; nullptr for one without a layout here.
const DekontDokumTanimi* DekontDokumTanimiBul(int dekontTuru);

using DekontDokumuYapici = std::function<std::unique_ptr<DekontDokumu>(TDM1&)>;

// Enters a layout in the table (an empty maker removes it) and registers or
// removes the screen's print command of that form for `dekontTuru`.
void DekontDokumuKaydet(int dekontTuru, report::Form form, const QString& sinifAdi, DekontDokumuYapici yapici);
// The layout of a DekontTuru in a form; nullptr when none is registered.
std::unique_ptr<DekontDokumu> DekontDokumuYap(TDM1& dm, int dekontTuru, report::Form form);
bool DekontDokumuVar(int dekontTuru, report::Form form);
// Enters the program's own layouts (0 to 4, both forms).
void DekontDokumleriniKaydet();

} // namespace kf
