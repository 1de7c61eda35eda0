#pragma once
// The frame every printout of a stored document shares (invoices, debit
// notes, receipts, cover letters): the page of its layout row, a detail band,
// the job title of the form, and the layout's own single-row query on the
// document's table, so that a layout always prints the document as stored.
// A document kind adds a subclass that names its query and public fields; a
// layout is then one design function in a table row.
#include <QString>

#include "platform/Dataset.h"
#include "reports/engine/Report.h"

namespace kf {
class TDM1;

// Where a document kind's layouts read their document: the table, its key
// column (also the query's parameter) and the name of the layouts' query.
struct BelgeKaynagi {
    const char* tablo;    // FTFATURA, FTDEKONT, ...
    const char* anahtar;  // FTFATURAID, FTDEKONTID, ...
    const char* sorguAdi; // AQFatura, AQDekont, ...
    // The document's name and number as a save suggests them ("Dekont 2026-000123").
    const char* belgeAdi = nullptr;
    QString (*belgeNo)(Dataset& sorgu) = nullptr;
};

// One layout as a row of its kind's table: the class names of its full form
// (blank paper, the preview) and stationery form (pre-printed forms, the
// print command), paper, design margins, detail band height and job titles.
struct DokumSayfasi {
    int tur; // the value that chooses the layout (FaturaTuru, DekontTuru, ...)
    const char* tamForm;
    const char* dokum;
    report::PaperSize kagit;
    double ust, alt, sol, sag;
    double detayYuksekligi;
    const char* tamFormBaslik; // job title; "" prints without one
    const char* dokumBaslik;
    // The query reads without waiting for others' writes in the full form /
    // the stationery form.
    bool tamFormKilitsiz = true;
    bool dokumKilitsiz = true;
    // The detail band runs over the query's row; otherwise it prints once
    // whether the row is there or not.
    bool satiraBagli = true;
};

// A table row with the design function of its kind (`D` is the kind's
// subclass of BelgeDokumu). `tasarla` adds a layout's bands, elements and
// handlers to the frame; written once for both forms.
template <class D>
struct DokumTanimi : DokumSayfasi {
    void (*tasarla)(D&) = nullptr;
};

// The first row of `tablo` whose `tur` is `tur`; nullptr when none is.
template <class T, std::size_t N>
const T* DokumTanimiBul(const T (&tablo)[N], int tur)
{
    for (const T& t : tablo)
        if (t.tur == tur)
            return &t;
    return nullptr;
}

class BelgeDokumu : public report::Report {
public:
    ~BelgeDokumu() override;

    TDM1& dm;
    const BelgeKaynagi& kaynak;
    const DokumSayfasi& sayfa;
    // The row of `tablo` whose `anahtar` is the document's.
    Dataset Sorgu;
    report::RowSource* SorguSatirlari; // the query as the data fields read it
    report::Band& DetailBand1;

    // The class name of the form (TQrpFaturaOngoruntu, TQrpDekont, ...).
    QString SinifAdi() const;
    // Closes the query, points it at the document and opens it.
    void BelgeAc(qint64 id);

    // Counts the fixed captions of the design ("QRLabel1", ...), over all its bands.
    int sonrakiBaslik() { return ++baslikSayaci_; }

protected:
    BelgeDokumu(TDM1& dm, const BelgeKaynagi& kaynak, const DokumSayfasi& sayfa, report::Form form);
    // A subclass's constructor calls this after the design function ran:
    // it chooses the form, which applies the form changes the design listed.
    void tasarimiBitir() { setForm(form_); }

private:
    report::Form form_;
    int baslikSayaci_ = 0;
};

// The frame of a kind: its constructor runs the row's design function.
//     class DekontDokumu : public TasarliDokum<DekontDokumu> { ... };
template <class D>
class TasarliDokum : public BelgeDokumu {
public:
    using Tanim = DokumTanimi<D>;
    const Tanim& tanim;

protected:
    TasarliDokum(TDM1& dm, const BelgeKaynagi& kaynak, const Tanim& t, report::Form form)
        : BelgeDokumu(dm, kaynak, t, form), tanim(t)
    {
    }
    // The subclass's constructor ends with this, once its own members exist.
    void tasarla()
    {
        if (tanim.tasarla)
            tanim.tasarla(static_cast<D&>(*this));
        tasarimiBitir();
    }
};

} // namespace kf
