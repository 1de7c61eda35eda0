// Layout 1: a commission invoice with the goods table and an empty service table.
#include "reports/invoice/FaturaTasarimlari.h"

#include "reports/invoice/FaturaDokumOrtak.h"
#include "reports/invoice/FaturaDokumu.h"

namespace kf {

namespace {

using namespace report;

// Lays out a commission invoice and fills its computed labels at print time. FaturaTasarimi1
// places boxes, rules, captions, data fields and named labels through a FaturaCizimi, then hooks
// hazirla to the detail band's beforePrint. hazirla reads the current invoice row and the invoice
// settings and writes text into those labels. The two halves meet only through label names, so a
// label placed here must carry exactly the name hazirla writes, such as LblIl, LblCif or
// LblKdvOrani.
const QString kMaske = QStringLiteral("###,###,###,###,###,###.##");

// Codes 0 and 1 both give TL, 2 gives USD and 3 gives EUR; any other code gives an empty string,
// so the CIF currency label prints blank.
QString cifParaBirimi(int liraTuru)
{
    switch (liraTuru) {
    case 0:
    case 1: return QStringLiteral("TL.:");
    case 2: return QStringLiteral("USD.:");
    case 3: return QStringLiteral("EUR.:");
    default: return {};
    }
}

// Runs before each print of the detail band, so the labels follow the row AQFatura is on at that
// moment. On the full form the company address and the city are written whatever adresBas and
// ilBas say; on other forms each follows its own setting.
void hazirla(FaturaDokumu& d)
{
    const FaturaSatiri f(d.AQFatura);
    const FaturaAyarlari a = FaturaAyarlariOku(d.dm);
    const bool tam = d.form() == Form::Full;
    const QString para = ParaBirimiMetni(f.liraTuru());

    SirketBasligiYaz(d, a, tam || a.adresBas);
    d.label(QStringLiteral("LblIl")).text = tam || a.ilBas ? a.il : QString();
    // A displayed FTKDV of 18 prints as (%18), left of the K.D.V. caption.
    d.label(QStringLiteral("LblKdvOrani")).text = QStringLiteral("(%") + f.display("FTKDV") + u')';
    const Money cif = f.money("FTCIFKIYMETI");
    d.label(QStringLiteral("LblCif")).text = FaturaTutari(cif, true);
    d.label(QStringLiteral("LblCifPara")).text = cifParaBirimi(f.liraTuru());
    // The count 3 matches the LblPara1 to LblPara3 labels beside the three total rows.
    ParaBirimleriYaz(d, 3, para);
    TutarYazisiYaz(d, f);
}

} // namespace

void FaturaTasarimi1(FaturaDokumu& d)
{
    FaturaCizimi c(d);
    const Font bas8 = arial(8);
    const Font bas9 = arial(9);
    const Font veri9 = arial(9);
    const Qt::Alignment sag = Qt::AlignRight;
    const Qt::Alignment orta = Qt::AlignHCenter;
    const double genislik = 173.8;

    // Header.
    c.sirketBasligi(8.5, 31.8, 37.1, 80, times(10).bold(), times(10), 4.2, On::Both);
    c.daireler(97.4, 23.3, 23.5, 15.1);
    c.baslik(133.3, 27.5, QStringLiteral("FATURA"), arial(12).bold());
    c.baslik(125.0, 36.0, QStringLiteral("Getiren Vasıtanın Adı"), times(11), 60, orta);
    c.alan(QStringLiteral("FTGETIRENVASITA"), 125.0, 41.2, 60, times(11), orta);
    c.baslik(97.4, 55.0, QStringLiteral("SERİ"), arial(12));
    c.alan(QStringLiteral("FTFATURASERI"), 110.0, 55.0, 14, arial(12)).on = On::FullOnly;
    c.baslik(97.4, 63.5, QStringLiteral("SIRA NO:"), arial(12));
    c.alan(QStringLiteral("FTFATURANO"), 117.0, 63.5, 30, arial(12)).on = On::FullOnly;
    c.baslik(128.0, 55.5, QStringLiteral("Döviz Kıymeti"), bas9);
    c.alan(QStringLiteral("FTFATURATUTARI"), 148.0, 55.5, 28, veri9, sag, kMaske);
    c.alan(QStringLiteral("FTFATURADK"), 177.0, 55.5, 10, veri9);

    // Customer, delivery note, tax office, city and date.
    c.musteri(2.1, 67.7, 118, 4.6, veri9);
    c.baslik(124.9, 78.8, QStringLiteral("İrsaliye No.:"), bas9);
    c.alan(QStringLiteral("FTIRSALIYENO"), 145.0, 78.8, 28, veri9);
    c.baslik(2.1, 86.8, QStringLiteral("Müşteri V.D.:"), bas9);
    c.alan(QStringLiteral("FTVERGIDAIRESI"), 23.0, 86.8, 45, veri9);
    c.baslik(70.0, 86.8, QStringLiteral("Hesap No."), bas9);
    c.alan(QStringLiteral("FTVERGINO"), 87.0, 86.8, 40, veri9);
    c.etiket(QStringLiteral("LblIl"), 133.6, 86.5, 24, times(11), sag);
    c.alan(QStringLiteral("FTFATURATARIHI"), 159.0, 86.5, 36, times(11));

    // The goods table: incoming invoice and CIF value, then the column heads over the data row.
    const double gy = 93.1;
    // The box ends at 93.1 + 34.0 = 127.1, where the column verticals below also end (ky + 23.0 =
    // 104.1 + 23.0), leaving 2 mm before the service table at 129.1.
    c.kutu(0, gy, genislik, 34.0);
    c.yatay(0, gy + 11.0, genislik);
    c.dikey(50.0, gy, 11.0);
    c.dikey(100.0, gy, 11.0);
    c.baslik(2.0, gy + 1.0, QStringLiteral("Kap Numarası"), bas8);
    c.baslik(52.0, gy + 1.0, QStringLiteral("Gelen Fatura No"), bas8);
    c.alan(QStringLiteral("FTGELENFATURANO"), 52.0, gy + 5.5, 46, veri9);
    c.baslik(102.0, gy + 1.0, QStringLiteral("Beyan Olunan CIF Kıymeti"), bas8);
    c.etiket(QStringLiteral("LblCifPara"), 102.0, gy + 5.5, 12, veri9, Qt::AlignLeft, On::FullOnly);
    c.etiket(QStringLiteral("LblCif"), 115.0, gy + 5.5, 56, veri9, sag);
    const double ky = gy + 11.0; // column heads: "Miktarı" over "Kap Adeti" and "Daralı Kilosu"
    // The declaration column takes a full registration number (18 characters at 9 pt).
    const double c1 = 35.0, c2 = 70.0, c3 = 110.0;
    // This rule stops at c2 so that Miktarı spans both of its sub-columns; the rule at ky + 9.0
    // closes the heads across the full width.
    c.yatay(0, ky + 4.5, c2);
    c.yatay(0, ky + 9.0, genislik);
    // c1 starts 4.5 mm down, under Miktarı, while c2 and c3 start at ky; all three end at the
    // bottom of the goods box.
    c.dikey(c1, ky + 4.5, 23.0 - 4.5);
    c.dikey(c2, ky, 23.0);
    c.dikey(c3, ky, 23.0);
    c.baslik(0, ky + 0.6, QStringLiteral("Miktarı"), bas8, c2, orta);
    c.baslik(0, ky + 5.1, QStringLiteral("Kap Adeti"), bas8, c1, orta);
    c.baslik(c1, ky + 5.1, QStringLiteral("Daralı Kilosu"), bas8, c2 - c1, orta);
    c.baslik(c2, ky + 2.8, QStringLiteral("Bey.Tar.No."), bas8, c3 - c2, orta);
    c.baslik(c3, ky + 2.8, QStringLiteral("Cinsi"), bas8, genislik - c3, orta);
    // The registration date and number stack at vy and vy + 4.3 in one 37 mm cell (c3 - c2 - 3.0).
    const double vy = ky + 10.5;
    c.alan(QStringLiteral("FTKAPADETI"), 2.0, vy + 2.0, 20, veri9, orta);
    c.tutulanBaslik(23.0, vy + 2.0, QStringLiteral("KAP"), bas8);
    c.alan(QStringLiteral("FTMIKTARI"), c1 + 2.0, vy + 2.0, 22, veri9, sag);
    c.tutulanBaslik(c1 + 25.0, vy + 2.0, QStringLiteral("Kg."), bas8);
    c.alan(QStringLiteral("FTTESCILTARIHI"), c2 + 2.0, vy, c3 - c2 - 3.0, veri9);
    c.alan(QStringLiteral("FTTESCILNO"), c2 + 2.0, vy + 4.3, c3 - c2 - 3.0, veri9);
    c.alan(QStringLiteral("FTMALCINSISATIR1"), c3 + 2.0, vy + 2.0, genislik - c3 - 4.0, veri9);

    // The service table: four dotted lines left blank, the fee's line, tariff and file number.
    const double sy = 129.1;
    // The box runs from 129.1 to 189.4, so its bottom meets the totals box at ty.
    c.kutu(0, sy, genislik, 189.4 - sy);
    c.yatay(0, sy + 6.0, genislik);
    c.dikey(130.0, sy, 189.4 - sy);
    c.baslik(2.0, sy + 1.2, QStringLiteral("CİNSİ"), arial(9).bold());
    c.baslik(132.0, sy + 1.2, QStringLiteral("FİATI"), arial(9).bold());
    Pen noktali;
    noktali.style = Qt::DotLine;
    // For i from 1 to 4 the lines fall at 141.6, 148.1, 154.6 and 161.1, inset 2 mm on both sides;
    // Komisyon follows at 163.6.
    for (int i = 1; i <= 4; ++i)
        c.yatay(2.0, sy + 6.0 + i * 6.5, genislik - 4.0, noktali);
    c.baslik(2.0, sy + 34.5, QStringLiteral("Komisyon"), bas9);
    c.baslik(2.0, sy + 44.0, QStringLiteral("Tarife No."), bas9);
    c.baslik(2.0, sy + 51.0, QStringLiteral("Dosya No."), bas9);

    // Totals right of the rule at 79.4.
    const double ty = 189.4;
    c.kutu(79.4, ty, genislik - 79.4, 22.5);
    c.yatay(79.4, ty + 7.5, genislik - 79.4);
    c.yatay(79.4, ty + 15.0, genislik - 79.4);
    c.baslik(82.5, ty + 1.8, QStringLiteral("TUTARI"), bas9);
    c.alan(QStringLiteral("FTKOMISYONTUTARI"), 120.0, ty + 1.8, 42, veri9, sag, kMaske);
    c.etiket(QStringLiteral("LblKdvOrani"), 82.5, ty + 9.3, 12, veri9, Qt::AlignLeft, On::FullOnly);
    c.baslik(95.2, ty + 9.3, QStringLiteral("K.D.V."), bas9);
    c.alan(QStringLiteral("FTKDVTUTARI"), 120.0, ty + 9.3, 42, veri9, sag, kMaske);
    c.baslik(82.5, ty + 16.8, QStringLiteral("TOPLAM"), arial(9).bold());
    c.alan(QStringLiteral("FTONTOPLAMTUTAR"), 120.0, ty + 16.8, 42, veri9.bold(), sag, kMaske);
    // Gives LblPara1 to LblPara3 at ty + 1.8, + 9.3 and + 16.8, level with the TUTARI, K.D.V. and
    // TOPLAM rows.
    for (int i = 0; i < 3; ++i)
        c.etiket(QStringLiteral("LblPara%1").arg(i + 1), 163.0, ty + 1.8 + i * 7.5, 9, veri9);

    c.baslik(0, 223.3, QStringLiteral("YALNIZ"), arial(9).bold());
    c.etiket(QStringLiteral("LblTutarYazi"), 14.0, 223.3, 159.0 - 14.0, veri9);

    // The lambda captures d by reference, so every record's print refills the computed labels.
    d.DetailBand1.beforePrint = [&d](Band&, bool&) { hazirla(d); };
}

} // namespace kf
