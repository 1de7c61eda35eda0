#pragma once
// What the fourteen invoice layouts share beyond the stored-document frame:
// the texts their preparation steps compute (formatted amounts, code names),
// the settings switches they read, and the blocks several of them print.

#include <QString>
#include <QStringList>

#include "platform/Money.h"
#include "reports/document/BelgeCizimi.h"
#include "reports/document/BelgeDokumOrtak.h"
#include "reports/engine/Report.h"

namespace kf {
class FaturaDokumu;
class TDM1;

// "%20.2n" when above zero (blanks kept unless `kirp`), else "0".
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
struct FaturaAyarlari : SirketBasligi {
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
class FaturaSatiri : public RowReader {
public:
    using RowReader::RowReader;
    int liraTuru() const { return int(integer("FTLIRATURU")); }
};

// The invoice layouts' drawing vocabulary, with the discount line of layouts 3, 4 and 6.
class FaturaCizimi : public BelgeCizimi {
public:
    using BelgeCizimi::BelgeCizimi;

    // "İSK.ORAN%:" and "İSK.TUTARI:" with their values and a currency label,
    // kept by the stationery forms. `tutarSag` is where the right-aligned amount ends.
    void iskonto(double y, double oranBaslikX, double oranX, double tutarBaslikX, double tutarSag, double paraX,
                 const report::Font& baslikFont, const report::Font& veriFont);
};

// The invoice's firm references (FTFIRMAREFERANS) in the order the database
// returns them, read through the data module's scratch query QryGenel.
QStringList FaturaFirmaReferanslari(TDM1& dm, qint64 faturaId);

// The declaration's amounts of layouts 0 and 6: LblGumruk with the customs
// office's name, LblDovizTutar and LblCif.
void BeyannameTutarlariYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi);
// The fee block of layouts 0 and 6: LblKomisyon, LblKdvOrani as "(%18)",
// LblKdvTutari, LblToplam and their currency labels LblPara1 to LblPara3.
void KomisyonToplamlariYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi);

// Currency labels LblPara1 to LblPara`adet` all showing the currency text.
void ParaBirimleriYaz(FaturaDokumu& d, int adet, const QString& paraBirimi);
// LblTutarYazi: the words of FTTOPLAMTUTAR.
void TutarYazisiYaz(FaturaDokumu& d, const FaturaSatiri& f);

// The discount block of layouts 3, 4 and 6: with FTTOPLAMISKONTO above zero
// the amount and the percentage as plain values and the currency text;
// otherwise both captions, both values and the currency label are emptied.
void IskontoYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi);

// Currency labels named `onEk` + 1..n that show the currency text only beside an amount above zero.
void SatirParaBirimleriYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& onEk, int adet,
                           const QString& paraBirimi);

} // namespace kf
