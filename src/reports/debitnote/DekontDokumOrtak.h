#pragma once
// What the debit-note layouts share beyond the stored-document frame: the
// texts they compute (invoice number, footer note, the three stacked columns
// of the line list, total and words), the settings that steer them, and the
// handlers several layouts run. Everything of the note is read from the
// layout's own stored row, so number, currency and total always agree.
#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/Money.h"
#include "reports/document/BelgeCizimi.h"
#include "reports/document/BelgeDokumOrtak.h"

namespace kf::report {
class TextMeasure;
}

namespace kf {
class Dataset;
class DekontDokumu;
class TDM1;

// Number below 1: empty; year below 1: series, a blank and the number;
// otherwise the e-invoice number of series, year and number.
QString DekontFaturaNoMetni(const QString& seri, qint64 no, qint64 yil);

// The footer note of layout 4: cut at each carriage return, every line
// trimmed of blanks and control characters, the empty lines before the
// first text dropped, the lines joined by line breaks.
QString DekontDipYazisi(const QString& metin);

// The settings row as the debit-note layouts read it.
struct DekontAyarlari : SirketBasligi {
    bool adresDekontaBas = false; // FTADRESDEKONTABAS
    bool dekontNoYaz = false;     // FTDEKONTNOYAZ
    QByteArray logo;              // FTDEKONTIMAGE
    QString dipYazi;              // FTDEKONTONGORUNTUALTYAZI
};
DekontAyarlari DekontAyarlariOku(TDM1& dm);

// The line list: one CR-ended text line per line of the note in each column.
// `genis` (layouts 2 and 4) adds expense kind, supplier and the paid mark to
// the description: those print whole, the document's name giving up the room
// they need in the description's box (`aciklama`, its font and width). `toplam`
// is the sum of amount and VAT of every line, paid ones too. The walk leaves
// the dataset at its end.
struct DekontSatirlari {
    QString adlar;
    QString kodlar;
    QString tutarlar;
    Money toplam;
    int adet = 0;
};
struct AciklamaKutusu {
    report::Font font;
    double genislik = 0;
};
DekontSatirlari DekontSatirlariOku(Dataset& satirlar, const QString& paraBirimi,
                                   const std::optional<AciklamaKutusu>& genis);

// A line of layouts 2 and 4: `ad` cut at the right so that two blanks and
// `ek` (kind, supplier, paid mark) still fit `kutu` whole.
QString DekontSatirAciklamasi(report::TextMeasure& olcu, const AciklamaKutusu& kutu, const QString& ad,
                              const QString& ek);

// The drawing vocabulary of the debit-note layouts: their boxes keep their
// size and cut what does not fit.
class DekontCizimi : public BelgeCizimi {
public:
    DekontCizimi(DekontDokumu& d, report::Band& b);
    report::Label& deger(const QString& ad, double x, double y, double w, const report::Font& f,
                         Qt::Alignment a = Qt::AlignLeft, report::On on = report::On::Both);
    report::DataField& kolon(const QString& kolon, double x, double y, double w, const report::Font& f,
                             Qt::Alignment a = Qt::AlignLeft);
    // The three column boxes (MemoAdlar, MemoKodlar, MemoTutarlar), `h` high; `buyur`: they grow with their text.
    void sutunlar(double y, double adX, double adW, double kodX, double kodW, double tutarX, double tutarW, double h,
                  const report::Font& f, Qt::Alignment kodHiza, bool buyur);
    // The five company-header lines from (x, y), `aralik` apart.
    void sirket(double x, double y, double w, double aralik, const report::Font& f);
    // The logo (ImgLogo), full form only.
    void logo(double x, double y, double w, double h);
};

// ---- handlers ------------------------------------------------------------------------
// Report before-print: the total reset, and with `anahtar` the company header and logo of the settings.
DekontAyarlari DekontHazirla(DekontDokumu& d, bool sirketBasligi);
// The header texts: LblGumruk, LblUlke, LblMiktar (" Kg."), LblDovizKiymeti and LblFaturaNo.
void DekontBaslikYaz(DekontDokumu& d);
// The line list into the column boxes and the currency label LblPara; the sum into DekontToplam.
void DekontSatirlariYaz(DekontDokumu& d, bool genis);
// LblToplam (the stored total, or the re-summed one with TekrarTopla) and LblTutarYazi.
void DekontToplamYaz(DekontDokumu& d);
// LblFirmaReferans: "FİRMA REFERANS: " and the note's references joined by ",".
void DekontFirmaReferansYaz(DekontDokumu& d);

// How many lines the fixed column boxes of the layout hold; 0 when they grow.
int DekontKutuKapasitesi(DekontDokumu& d);

} // namespace kf
