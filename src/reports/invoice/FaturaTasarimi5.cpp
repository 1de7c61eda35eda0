// Layout 5 (A5): a short fee invoice with five free rows and the income-tax
// withholding, its rows in grey rounded boxes.
#include "reports/invoice/FaturaTasarimlari.h"

#include "platform/FormatMask.h"
#include "reports/invoice/FaturaDokumOrtak.h"
#include "reports/invoice/FaturaDokumu.h"

namespace kf {

namespace {

using namespace report;

// Used only through tutar, and only for amounts above zero.
const QString kTutarMaskesi = QStringLiteral("###,###,###,###,###,##0.00;;#");
// Lays out five rows; hazirla lists the same five FTSERBEST…DEGER columns by name.
constexpr int kSatirSayisi = 5;

// An amount above zero with two decimals and grouping; otherwise its plain value ("0").
QString tutar(const FaturaSatiri& f, const char* kolon, bool maskeli)
{
    // With maskeli false the field's own display text is used unformatted.
    return maskeli ? formatMask(kTutarMaskesi, f.money(kolon).toLongDouble()) : f.display(kolon);
}

// Fills every amount label of the layout before DetailBand1 prints, plus the company header on the
// full form, the currency beside the net amount and the amount in words.
void hazirla(FaturaDokumu& d)
{
    const FaturaSatiri f(d.AQFatura);
    if (d.form() == Form::Full)
        SirketBasligiYaz(d, FaturaAyarlariOku(d.dm));
    // Each label is named "Lbl" plus its column, such as LblFTSERBEST1DEGER, so the names used in
    // the layout must keep that spelling.
    const char* tutarlar[] = {"FTSERBEST1DEGER", "FTSERBEST2DEGER", "FTSERBEST3DEGER", "FTSERBEST4DEGER",
                              "FTSERBEST5DEGER", "FTKOMISYONTUTARI", "FTONTOPLAMTUTAR", "FTTOPLAMTUTAR"};
    for (const char* k : tutarlar)
        d.label(QStringLiteral("Lbl") + QLatin1String(k)).text = tutar(f, k, f.money(k) > Money());
    // The withholding shows twice: on its own row as LblFTMSF and as the deductions total
    // LblFTMSF2.
    const bool kesinti = f.money("FTMSF") > Money();
    d.label(QStringLiteral("LblFTMSF")).text = tutar(f, "FTMSF", kesinti);
    d.label(QStringLiteral("LblFTMSF2")).text = tutar(f, "FTMSF", kesinti);
    // Here the mask depends on the VAT rate FTKDV being above zero, not on the amount itself.
    d.label(QStringLiteral("LblFTKDVTUTARI")).text = tutar(f, "FTKDVTUTARI", f.money("FTKDV") > Money());
    // The currency appears only beside a net total above zero.
    d.label(QStringLiteral("LblPara")).text =
        f.money("FTTOPLAMTUTAR") > Money() ? ParaBirimiMetni(f.liraTuru(), true) : QString();
    TutarYazisiYaz(d, f);
}

} // namespace

// Builds the A5 layout 5 onto d and hooks hazirla to DetailBand1; every amount is a label filled
// by name there, not a data field.
void FaturaTasarimi5(FaturaDokumu& d)
{
    FaturaCizimi c(d);
    const Font veri9 = arial(9);
    const Font veri8 = arial(8);
    const Font bas8k = arial(8).bold();
    const Font bas9k = arial(9).bold();
    const Qt::Alignment sag = Qt::AlignRight;
    const Qt::Alignment orta = Qt::AlignHCenter;

    // Header: seal, series and number, company.
    c.daireler(24.6, 9.5, 21.0, 13.5);
    c.baslik(0, 19.1, QStringLiteral("SERİ"), arialNarrow(9));
    c.alan(QStringLiteral("FTFATURASERI"), 9.0, 18.9, 13, arialNarrow(11)).on = On::FullOnly;
    c.baslik(0, 24.4, QStringLiteral("SIRA NO"), arialNarrow(9));
    c.alan(QStringLiteral("FTFATURANO"), 0, 28.2, 24, arial(18)).on = On::FullOnly;
    c.sirketBasligi(54.0, 19.1, 24.0, 84, times(10).bold(), times(10), 4.2, On::FullOnly);

    // Date and customer.
    c.baslik(0.3, 63.0, QStringLiteral("TARİH"), bas9k);
    c.alan(QStringLiteral("FTFATURATARIHI"), 14.0, 63.0, 40, veri9);
    c.baslik(0.3, 72.8, QStringLiteral("SAYIN"), bas9k);
    c.musteri(14.0, 72.8, 112, 4.4, veri9);
    c.baslik(0.3, 91.5, QStringLiteral("V.D."), bas8k);
    c.alan(QStringLiteral("FTVERGIDAIRESI"), 9.0, 91.5, 50, veri9);
    c.baslik(62.0, 91.5, QStringLiteral("VERGİ NO."), bas8k);
    c.alan(QStringLiteral("FTVERGINO"), 79.0, 91.5, 45, veri9);

    // The two grey boxes with their five rows.
    const QColor gri(225, 225, 225);
    // The boxes run from 100.8 to 139.0 (kh = 38.2), ending just above the lower block at 139.7.
    const double ky = 100.8, kh = 139.0 - ky;
    c.b.roundRect({0.3, ky, 85.0 - 0.3, kh}, 2.5, Pen{}, gri).on = On::FullOnly;
    c.b.roundRect({88.9, ky, 126.7 - 88.9, kh}, 2.5, Pen{}, gri).on = On::FullOnly;
    c.baslik(0.3, ky + 1.5, QStringLiteral("ÜCRETİN NE İÇİN ALINDIĞI"), bas8k, 85.0 - 0.3, orta);
    c.baslik(88.9, ky + 1.5, QStringLiteral("TUTARI"), bas8k, 126.7 - 88.9, orta);
    for (int i = 1; i <= kSatirSayisi; ++i) {
        // Row 5 sits at 108.5 + 4 * 6.1 = 132.9, inside the boxes; values end at 118.8, within the
        // right box that ends at 126.7.
        const double y = 108.5 + (i - 1) * 6.1;
        c.alan(QStringLiteral("FTSERBEST%1STR").arg(i), 1.5, y, 83.5, veri9);
        c.etiket(QStringLiteral("LblFTSERBEST%1DEGER").arg(i), 90.0, y, 118.8 - 90.0, veri9, sag);
    }

    // The lower block: captions ending near 85, amounts ending at 118.5.
    const double ay = 139.7, ah = 6.3, tx = 90.0, tw = 118.5 - 90.0;
    // A non-null oran adds a 7.5-wide rate field at 77.5, so that row's caption ends at 77 instead
    // of 85.
    const struct {
        const char* baslik;
        const char* oran;
        const char* tutar;
    } satirlar[] = {{"TOPLAM", nullptr, "LblFTKOMISYONTUTARI"},
                    {"K.D.V. %", "FTKDV", "LblFTKDVTUTARI"},
                    {"G.TOPLAM", nullptr, "LblFTONTOPLAMTUTAR"},
                    {"GELİR VERGİSİ TEVKİFATI %", "FTMSFORAN", "LblFTMSF"},
                    {"KESİNTİ TOPLAMI", nullptr, "LblFTMSF2"},
                    {"NET TAHSİL EDİEN", nullptr, "LblFTTOPLAMTUTAR"}};
    for (int i = 0; i < 6; ++i) {
        // Rows lie 6.3 apart from 139.7; the sixth, the net amount, sits at 171.2 and is the only
        // bold row.
        const double y = ay + i * ah;
        const bool net = i == 5;
        const double son = satirlar[i].oran ? 77.0 : 85.0;
        // Captions are 50 wide and right-aligned, so each ends exactly at son.
        c.baslik(son - 50.0, y, QString::fromUtf8(satirlar[i].baslik), net ? bas9k : bas8k, 50.0, sag);
        if (satirlar[i].oran)
            c.alan(QString::fromLatin1(satirlar[i].oran), 77.5, y, 7.5, veri8);
        c.etiket(QString::fromLatin1(satirlar[i].tutar), tx, y, tw, net ? veri9.bold() : veri9, sag);
    }
    // The currency is placed on the net row, past the amounts' end at 118.5.
    c.etiket(QStringLiteral("LblPara"), 120.1, ay + 5 * ah, 8, veri9.bold());
    c.tutulanBaslik(0.3, ay, QStringLiteral("Bey.No:"), veri8);
    c.alan(QStringLiteral("FTTESCILNO"), 14.0, ay, 30, veri8);
    c.tutulanBaslik(0.3, ay + ah, QStringLiteral("Bey.Tarihi:"), veri8);
    c.alan(QStringLiteral("FTTESCILTARIHI"), 16.0, ay + ah, 30, veri8);

    c.baslik(0, 182.0, QStringLiteral("YALNIZ"), bas8k);
    // The words of a long amount take a second line above the reference, set small.
    Label& yazi = c.etiket(QStringLiteral("LblTutarYazi"), 13.0, 182.0, 120.4 - 13.0, veri9);
    yazi.wordWrap = true;
    // Stops the label at 186.5, where the reference line begins.
    yazi.box.h = 186.5 - 182.0;
    yazi.minPointSize = 5;
    c.alan(QStringLiteral("FTREFERANSNUMARASI"), 0, 186.5, 120.4, veri8, sag);

    // hazirla ignores the band and the print flag and reruns each time the detail band is about to
    // print.
    d.DetailBand1.beforePrint = [&d](Band&, bool&) { hazirla(d); };
}

} // namespace kf
