// Layout 2 (A4): a trilingual service invoice whose service lines are the
// amounts of the invoice above zero, in a fixed order.
#include "reports/invoice/FaturaTasarimlari.h"

#include "reports/engine/NumberText.h"
#include "reports/invoice/FaturaDokumOrtak.h"
#include "reports/invoice/FaturaDokumu.h"

namespace kf {

namespace {

using namespace report;

// The service lines in their printing order: amount column and description
// (a fixed text, or the column holding it).
struct HizmetSatiri {
    const char* tutar;
    const char* aciklama;
    const char* aciklamaKolonu;
};

const HizmetSatiri kHizmetler[] = {
    {"FTSUPALANTUTAR", "SUPALAN İŞLEMLERİ İÇİN", nullptr},
    {"FTKIMYAGERLIKTUTAR", "KİMYAGERLİK İŞLEMLERİ", nullptr},
    {"FTOZETBEYANTUTAR", "ÖZET BEYAN İŞLEMLERİ", nullptr},
    {"FTKONTROLBELGETUTAR", "KONTROL BELGE İŞLEMLERİ", nullptr},
    {"FTKOLCUMUHAFAZATUTAR", "KOLCU-MUHAFAZA İŞLEMLERİ", nullptr},
    {"FTTIRKARNETUTAR", "TIR KARNE İŞLEMLERİ", nullptr},
    {"FTBANKADEKONTTUTAR", "BANKA DEKONT İŞLEMLERİ", nullptr},
    {"FTPULTUTAR", nullptr, "FTPULSTR"},
    {"FTSERBEST1DEGER", nullptr, "FTSERBEST1STR"},
    {"FTSERBEST2DEGER", nullptr, "FTSERBEST2STR"},
    {"FTSERBEST3DEGER", nullptr, "FTSERBEST3STR"},
    {"FTSERBEST4DEGER", nullptr, "FTSERBEST4STR"},
};

void hazirla(FaturaDokumu& d)
{
    const FaturaSatiri f(d.AQFatura);
    const FaturaAyarlari a = FaturaAyarlariOku(d.dm);
    const bool tam = d.form() == Form::Full;
    const QString para = ParaBirimiMetni(f.liraTuru());

    SirketBasligiYaz(d, a, tam || a.adresBas);
    d.label(QStringLiteral("LblKomisyon")).text = FaturaTutari(f.money("FTKOMISYONTUTARI"), true);
    d.label(QStringLiteral("LblKdvOrani")).text = f.display("FTKDV");

    QString aciklama, tutar, paraSutunu;
    for (const HizmetSatiri& h : kHizmetler) {
        const Money m = f.money(h.tutar);
        if (m <= Money())
            continue;
        aciklama += (h.aciklama ? QString::fromUtf8(h.aciklama) : f.text(h.aciklamaKolonu)) + u'\r';
        tutar += formatN(QStringLiteral("%20.2n"), m).trimmed() + u'\r';
        paraSutunu += para + u'\r';
    }
    d.label(QStringLiteral("LblHizmetAciklama")).text = aciklama;
    d.label(QStringLiteral("LblHizmetTutar")).text = tutar;
    d.label(QStringLiteral("LblHizmetPara")).text = paraSutunu;

    d.label(QStringLiteral("LblAraToplam")).text = FaturaTutari(f.money("FTONTOPLAMTUTAR"), true);
    d.label(QStringLiteral("LblKdvTutari")).text = FaturaTutari(f.money("FTKDVTUTARI"), true);
    d.label(QStringLiteral("LblToplam")).text = FaturaTutari(f.money("FTTOPLAMTUTAR"), true);
    ParaBirimleriYaz(d, 4, para);
    TutarYazisiYaz(d, f);
}

} // namespace

void FaturaTasarimi2(FaturaDokumu& d)
{
    FaturaCizimi c(d);
    const Font veri9 = arial(9);
    const Font bas8k = arial(8).bold();
    const Font bas10 = times(10).bold();
    const Qt::Alignment sag = Qt::AlignRight;
    const Qt::Alignment orta = Qt::AlignHCenter;

    // Header: company, title, number block and seal.
    c.sirketBasligi(8.5, 14.8, 19.9, 95, times(10).bold(), times(10), 4.2, On::Both);
    c.baslik(137.6, 21.2, QStringLiteral("FATURA / INVOICE"), arial(12).bold());
    const struct {
        const char* baslik;
        const char* kolon;
        bool numara;
    } bilgiler[] = {{"SERİ", "FTFATURASERI", true},
                    {"SIRA NO:", "FTFATURANO", true},
                    {"İrsaliye No:", "FTIRSALIYENO", false},
                    {"İrsaliye Tarihi:", "FTIRSALIYETARIHI", false},
                    {"TARİH/DATE:", "FTFATURATARIHI", false}};
    double y = 31.8;
    for (const auto& b : bilgiler) {
        c.baslik(128.0, y, QString::fromUtf8(b.baslik), bas10, 31.0, sag);
        DataField& f = c.alan(QString::fromLatin1(b.kolon), 160.9, y + 0.2, 29, veri9);
        if (b.numara)
            f.on = On::FullOnly;
        y += (72.0 - 31.8) / 4;
    }
    c.daireler(110.1, 46.6, 23.5, 15.1);

    // Customer.
    c.musteri(12.7, 50.8, 92, 4.7, veri9);
    c.alan(QStringLiteral("FTVERGIDAIRESI"), 12.7, 64.9, 40, veri9);
    c.alan(QStringLiteral("FTVERGINO"), 54.0, 64.9, 40, veri9);

    // The item table; its columns run down to the totals.
    const double ust = 81.5, baslikAlti = 93.5, toplamUst = 237.1;
    const double x[] = {31.8, 44.2, 57.1, 133.3, 158.8, 186.3};
    c.yatay(x[0], ust, x[5] - x[0]);
    c.yatay(x[0], baslikAlti, x[5] - x[0]);
    for (double k : x)
        c.dikey(k, ust, toplamUst - ust);
    const char* basliklar[][3] = {{"Sıra", "Item", "Pasisio"},
                                  {"Birim", "Unit", "Einzein"},
                                  {"Açıklama - Eksplanation - Erklarungen", "", ""},
                                  {"Birim Fiyat", "Unit Price", "Einzein Preise"},
                                  {"Toplam", "Total", "Gesamt Summe"}};
    for (int k = 0; k < 5; ++k)
        for (int s = 0; s < 3; ++s)
            if (*basliklar[k][s])
                c.baslik(x[k], ust + 0.6 + s * 3.6 + (k == 2 ? 3.6 : 0), QString::fromUtf8(basliklar[k][s]), bas8k,
                         x[k + 1] - x[k], orta);

    // The text wraps down to the service lines, which print at their place.
    DataField& ilgi = c.alan(QStringLiteral("FTILGI"), 59.3, 121.7, 72.2, veri9);
    ilgi.wordWrap = true;
    ilgi.box.h = 160.9 - 121.7 - 0.5;
    // The amounts keep to the last column: the largest of them fills it at 5.5 pt.
    const double tutarX = x[4] + 0.5, tutarW = 180.7 - tutarX;
    c.etiket(QStringLiteral("LblKomisyon"), tutarX, 138.6, tutarW, veri9, sag).minPointSize = 5.5;
    // "USD" and "EUR" fit the 5.3 mm left of the table's edge only in a narrow face.
    const Font paraFont = arialNarrow(8);
    const double paraW = 186.3 - 181.0;
    c.etiket(QStringLiteral("LblPara1"), 181.0, 138.6 + 0.3, paraW, paraFont);
    // The three columns of the service lines share one face so that their lines keep step.
    Label& aciklama = c.etiket(QStringLiteral("LblHizmetAciklama"), 59.3, 160.9, 72.2, paraFont);
    Label& tutar = c.etiket(QStringLiteral("LblHizmetTutar"), tutarX, 160.9, tutarW, paraFont, sag);
    tutar.minPointSize = 5.5;
    Label& para = c.etiket(QStringLiteral("LblHizmetPara"), 181.0, 160.9, paraW, paraFont);
    for (Label* l : {&aciklama, &tutar, &para})
        l->autoStretch = true;

    // The words break within the description column, above the totals.
    c.tutulanBaslik(59.3, 225.4, QStringLiteral("Y."), arial(9).bold());
    Label& yazi = c.etiket(QStringLiteral("LblTutarYazi"), 64.0, 225.4, x[3] - 1.0 - 64.0, veri9);
    yazi.wordWrap = true;
    yazi.box.h = toplamUst - 225.4 - 0.5;

    // Totals in the last two columns; the grand total across the table.
    const double h = 7.0;
    for (int i = 0; i <= 3; ++i)
        c.yatay(i == 1 ? x[3] : x[0], toplamUst + i * h, x[5] - (i == 1 ? x[3] : x[0]));
    c.dikey(x[3], toplamUst, 2 * h);
    c.dikey(x[4], toplamUst, 3 * h);
    c.dikey(x[5], toplamUst, 3 * h);
    c.dikey(x[0], toplamUst + 2 * h, h);
    const double ty = toplamUst + 1.8;
    c.baslik(x[3] + 1.0, ty, QStringLiteral("Toplam/TOTAL"), bas8k);
    c.etiket(QStringLiteral("LblAraToplam"), tutarX, ty, tutarW, veri9, sag).minPointSize = 5.5;
    c.baslik(x[3] + 1.0, ty + h, QStringLiteral("K.D.V. %"), bas8k);
    c.etiket(QStringLiteral("LblKdvOrani"), x[3] + 15.0, ty + h, 9, veri9);
    c.etiket(QStringLiteral("LblKdvTutari"), tutarX, ty + h, tutarW, veri9, sag).minPointSize = 5.5;
    c.baslik(x[0], ty + 2 * h, QStringLiteral("GENEL TOPLAM - Gesamt Summe"), bas8k, x[4] - x[0] - 2.0, sag);
    c.etiket(QStringLiteral("LblToplam"), tutarX, ty + 2 * h, tutarW, veri9.bold(), sag).minPointSize = 5.5;
    for (int i = 0; i < 3; ++i)
        c.etiket(QStringLiteral("LblPara%1").arg(i + 2), 181.0, ty + i * h + 0.3, paraW, paraFont);

    d.DetailBand1.beforePrint = [&d](Band&, bool&) { hazirla(d); };
}

} // namespace kf
