#pragma once
// What the fourteen invoice layouts share: the texts their preparation steps
// compute (currency, amount in words, formatted amounts, code names), the
// company header of the settings row, and a small drawing vocabulary that
// marks what the stationery form drops (frames, rules, shapes, titles and
// fixed captions) and what it keeps (data fields and computed labels).

#include <QString>
#include <QStringList>

#include "platform/Money.h"
#include "reports/engine/Report.h"

namespace kf {
class Dataset;
class FaturaDokumu;
class TDM1;

// Common rule 1: "TL", "TL", "USD", "EUR" for FTLIRATURU 0 to 3 (layout 5
// says "TRY" for 1); anything else prints nothing.
QString FaturaParaBirimi(int liraTuru, bool tryYaz = false);
// Common rule 2: the words of the total, ending " TL'dır." for currency 0 and
// in the currency's own words (" dir") for 1 to 3.
QString FaturaTutarYazisi(int liraTuru, Money toplam);
// Common rule 3: "%20.2n" when above zero (blanks kept unless `kirp`), else "0".
QString FaturaTutari(Money tutar, bool kirp = false);
// The CIF text of layouts 0 and 6: "1.234,50 USD", or "0 USD" when not above zero.
QString FaturaCifMetni(Money cif, const QString& paraBirimi);
// The goods amount of layouts 0 and 6 ("%18.2n" and its currency code), empty when not above zero.
QString FaturaDovizTutarMetni(Money tutar, const QString& dovizKodu);
// The quantity of layout 0: the "%20.2n" text as it comes when there is no
// unit code; with a unit code, the number and the unit's name, trimmed.
QString FaturaMiktarMetni(Money miktar, bool birimVar, const QString& birimAdi);

// The settings row as the layouts read it; a missing row reads as empty and
// every switch off.
struct FaturaAyarlari {
    QString unvan;
    QStringList adresler{QString(), QString(), QString(), QString()};
    QString il;
    QString vergiDaireNo;
    bool adresBas = false;        // FTADRESBAS: name and address on stationery
    bool ilBas = false;           // FTILBAS: city on stationery
    bool vergiDaireNoBas = false; // FTVERGIDAIRENOBAS: tax text on stationery
    bool referansNoYaz = false;    // FT1BYREFERANSNOYAZ
    bool referansNoStrYaz = false; // FT1BYREFERANSNOSTRYAZ
};
// Opens the data module's AQSabit, reads its first row and closes it again
// (a dataset a screen already holds open is read where it stands).
FaturaAyarlari FaturaAyarlariOku(TDM1& dm);

// The one invoice row of a layout's own query, read by column.
class FaturaSatiri {
public:
    explicit FaturaSatiri(Dataset& ds) : ds_(ds) {}
    bool var() const;
    QString metin(const char* kolon) const;
    Money para(const char* kolon) const;
    int sayi(const char* kolon) const;
    bool mantik(const char* kolon) const;
    bool bos(const char* kolon) const;
    // The column's display text: a number's plain value, a date with its time when it has one.
    QString gosterim(const char* kolon) const;
    int liraTuru() const { return sayi("FTLIRATURU"); }

private:
    Dataset& ds_;
};

// Elements of one layout's detail band. Captions print on the full form only
// unless marked as kept; computed labels and data fields print on both.
class FaturaCizimi {
public:
    explicit FaturaCizimi(FaturaDokumu& d);

    // A fixed caption; its name starts "QRLabel". `tutulur`: the stationery form keeps it too.
    report::Label& baslik(double x, double y, const QString& metin, const report::Font& f, double w = 0,
                          Qt::Alignment a = Qt::AlignLeft, bool tutulur = false);
    report::Label& tutulanBaslik(double x, double y, const QString& metin, const report::Font& f, double w = 0,
                                 Qt::Alignment a = Qt::AlignLeft)
    {
        return baslik(x, y, metin, f, w, a, true);
    }
    // A label the preparation step fills; prints on both forms unless told.
    report::Label& etiket(const QString& ad, double x, double y, double w, const report::Font& f,
                          Qt::Alignment a = Qt::AlignLeft, report::On on = report::On::Both);
    report::DataField& alan(const QString& kolon, double x, double y, double w, const report::Font& f,
                            Qt::Alignment a = Qt::AlignLeft, const QString& maske = {});
    report::Shape& yatay(double x, double y, double w, const report::Pen& p = {});
    report::Shape& dikey(double x, double y, double h, const report::Pen& p = {});
    report::Shape& kutu(double x, double y, double w, double h, const report::Pen& p = {},
                        const QColor& dolgu = Qt::transparent);
    // Two concentric circles (the seal's place) around one centre.
    void daireler(double x, double y, double dis, double ic, const report::Pen& p = {});
    // The customer's name (bold), street, and post code with town, from (x, y) one line every `aralik`.
    void musteri(double x, double y, double w, double aralik, const report::Font& f);
    // The company's name at (x, y) and its four address lines from `adresY`, one every `aralik`.
    void sirketBasligi(double x, double y, double adresY, double w, const report::Font& unvan,
                       const report::Font& adres, double aralik, report::On on);
    // The discount line of layouts 3, 4 and 6 ("İSK.ORAN%:" and "İSK.TUTARI:"
    // with their values and a currency label), kept by the stationery forms.
    // `tutarSag` is where the right-aligned amount ends.
    void iskonto(double y, double oranBaslikX, double oranX, double tutarBaslikX, double tutarSag, double paraX,
                 const report::Font& baslikFont, const report::Font& veriFont);

    // The height of one line of text in the font.
    static double satir(const report::Font& f);

    FaturaDokumu& d;
    report::Band& b;

private:
    int sayac_ = 0;
};

// The invoice's firm references (FTFIRMAREFERANS) in the order the database
// returns them, read through the data module's scratch query QryGenel.
QStringList FaturaFirmaReferanslari(TDM1& dm, qint64 faturaId);

// Sets the company header labels (LblUnvan, LblAdres1 to LblAdres4). With
// `anahtar` false they stay empty (a stationery form whose switch is off).
void SirketBasligiYaz(FaturaDokumu& d, const FaturaAyarlari& a, bool anahtar = true);

// The declaration's amounts of layouts 0 and 6: LblGumruk with the customs
// office's name, LblDovizTutar and LblCif.
void BeyannameTutarlariYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi);
// The fee block of layouts 0 and 6: LblKomisyon, LblKdvOrani as "(%18)",
// LblKdvTutari, LblToplam and their currency labels LblPara1 to LblPara3.
void KomisyonToplamlariYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi);

// Currency labels LblPara1 to LblPara`adet` all showing the currency text.
void ParaBirimleriYaz(FaturaDokumu& d, int adet, const QString& paraBirimi);
// LblTutarYazi: the words of FTTOPLAMTUTAR (common rule 2).
void TutarYazisiYaz(FaturaDokumu& d, const FaturaSatiri& f);

// The discount block of layouts 3, 4 and 6: with FTTOPLAMISKONTO above zero
// the amount and the percentage as plain values and the currency text;
// otherwise both captions, both values and the currency label are emptied.
void IskontoYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi);

// Currency labels named `onEk` + 1..n that show the currency text only beside an amount above zero.
void SatirParaBirimleriYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& onEk, int adet,
                           const QString& paraBirimi);

} // namespace kf
