#pragma once
// What every debit-note layout stands on, and the table of layouts by
// DekontTuru and form that the print commands read. A layout reads the note's
// header from the database by its id (unsaved changes are not printed) through
// its own query, and the lines from the screen's open AQDekontDetay.
//
// The layouts register themselves; registering the first layout of a
// DekontTuru enables the screen's two print commands for it:
//
//     DekontDokumuKaydet(2, report::Form::Stationery, "TQrpDekont3Dokum",
//                        [](TDM1& dm) { return std::make_unique<Dekont3Dokumu>(dm); });
#include <QString>
#include <functional>
#include <memory>

#include "platform/Dataset.h"
#include "reports/engine/Report.h"

namespace kf {
class TDM1;

class DekontDokumu : public report::Report {
public:
    explicit DekontDokumu(TDM1& dm, const QString& sinifAdi);
    ~DekontDokumu() override;

    TDM1& dm;
    // "SELECT * FROM FTDEKONT" "WHERE FTDEKONTID = :FTDEKONTID"
    Dataset AQDekont;
    // The print's total includes the lines marked paid.
    bool TekrarTopla = false;

    // TQrpDekont2Ongoruntu, TQrpDekont2Dokum, ...
    const QString& SinifAdi() const { return sinifAdi_; }
    // Closes the query, points it at the note and opens it.
    void DekontAc(qint64 dekontId);

private:
    QString sinifAdi_;
};

using DekontDokumuYapici = std::function<std::unique_ptr<DekontDokumu>(TDM1&)>;

// Enters a layout in the table (an empty maker removes it) and registers or
// removes the screen's print command of that form for `dekontTuru`.
void DekontDokumuKaydet(int dekontTuru, report::Form form, const QString& sinifAdi, DekontDokumuYapici yapici);
// The layout of a DekontTuru in a form; nullptr when none is registered.
std::unique_ptr<DekontDokumu> DekontDokumuYap(TDM1& dm, int dekontTuru, report::Form form);
bool DekontDokumuVar(int dekontTuru, report::Form form);

} // namespace kf
