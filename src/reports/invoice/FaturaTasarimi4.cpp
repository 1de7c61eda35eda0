// Layout 4: a trilingual invoice that serves as a delivery note, with the
// time it is printed, ten free rows and the signature boxes. Its preparation
// runs before the whole layout prints rather than before its band.
#include "reports/invoice/FaturaTasarimlari.h"

#include "core/lookup/VeritabaniAramalari.h"
#include "reports/invoice/FaturaDokumOrtak.h"
#include "reports/invoice/FaturaDokumu.h"

namespace kf {

namespace {

using namespace report;

// Shared by each row's value field, the worth box and the three totals, so every amount on this
// layout prints with the same grouping and decimals.
const QString kTutarMaskesi = QStringLiteral("###,###,###,###,###,##0.00;;#");
// The same count lays out the FTSERBEST rows below and is passed to SatirParaBirimleriYaz, so each
// LblSatirPara label created in the table gets its text.
constexpr int kSatirSayisi = 10;

// Fills the layout's labels from the current invoice. The company header is filled only on the
// full form. The customs office's name is looked up, the currency is set per row and beside each
// total above zero, and the discount and the amount in words are filled in.
void hazirla(FaturaDokumu& d)
{
    // Every value below comes from the invoice row in d.AQFatura.
    const FaturaSatiri f(d.AQFatura);
    const QString para = ParaBirimiMetni(f.liraTuru());

    // Matches the header laid out with On::FullOnly; on the stationery form these labels are not
    // filled.
    if (d.form() == Form::Full)
        SirketBasligiYaz(d, FaturaAyarlariOku(d.dm));
    // FTGUMRUGU holds a code; KodAdiGetir turns it into its name from the GUMRUKLER list for the
    // İLGİLİ GÜMRÜĞÜ box.
    d.label(QStringLiteral("LblGumruk")).text = KodAdiGetir(QStringLiteral("GUMRUKLER"), f.text("FTGUMRUGU"));
    SatirParaBirimleriYaz(d, f, QStringLiteral("LblSatirPara"), kSatirSayisi, para);
    // The order matches LblPara1 to LblPara3 and the totals box rows (TOPLAM, KDV, FATURA TUTARI),
    // so index i links each column to label i + 1.
    const char* toplamlar[] = {"FTONTOPLAMTUTAR", "FTKDVTUTARI", "FTTOPLAMTUTAR"};
    for (int i = 0; i < 3; ++i)
        d.label(QStringLiteral("LblPara%1").arg(i + 1)).text = f.money(toplamlar[i]) > Money() ? para : QString();
    IskontoYaz(d, f, para);
    TutarYazisiYaz(d, f);
}

} // namespace

// Builds layout 4 onto d through FaturaCizimi and hooks hazirla to the report's beforePrint. The
// labels created here with etiket stay empty until hazirla fills them by name, so each name must
// match on both sides.
void FaturaTasarimi4(FaturaDokumu& d)
{
    FaturaCizimi c(d);
    const Font bas7 = arial(7).bold();
    const Font alt6 = arial(6);
    const Font veri9 = arial(9);
    const Font veri8 = arial(8);
    const Qt::Alignment sag = Qt::AlignRight;
    const Qt::Alignment orta = Qt::AlignHCenter;

    // Header: seal, the three titles, company and customer.
    c.daireler(88.9, 0, 23.5, 15.1);
    c.baslik(0, 10.6, QStringLiteral("İRSALİYELİ FATURA"), arial(11).bold());
    c.baslik(0, 15.5, QStringLiteral("RECHNUNG"), arial(11));
    c.baslik(0, 20.4, QStringLiteral("INVOICE"), arial(11).italic());
    // Company block only on the full form, the same condition hazirla uses before writing it.
    c.sirketBasligi(118.5, 8.5, 13.3, 80, times(10).bold(), times(10), 4.2, On::FullOnly);
    c.tutulanBaslik(8.5, 33.9, QStringLiteral("Sayın:"), arial(9).bold());
    c.musteri(20.0, 33.9, 100, 4.4, veri9);

    // Number block and the customer's tax office.
    c.baslik(133.3, 59.3, QStringLiteral("B"), arial(14).bold());
    c.baslik(140.0, 59.0, QStringLiteral("SERİ"), arial(7));
    c.alan(QStringLiteral("FTFATURASERI"), 146.0, 59.0, 12, arial(12).bold(), orta).on = On::FullOnly;
    c.baslik(160.0, 59.0, QStringLiteral("SIRA"), arial(7));
    c.alan(QStringLiteral("FTFATURANO"), 167.0, 57.6, 30, arial(18).colored(Qt::red)).on = On::FullOnly;
    c.baslik(8.5, 61.4, QStringLiteral("MÜŞTERİ V.D."), bas7);
    c.alan(QStringLiteral("FTVERGIDAIRESI"), 28.0, 61.2, 45, veri8);
    c.baslik(75.0, 61.4, QStringLiteral("HESAP NO."), bas7);
    c.alan(QStringLiteral("FTVERGINO"), 91.0, 61.2, 38, veri8);

    // Two columns of boxes: a caption over its translation, the data beside them.
    const double genislik = 95.5, sol = 2.1, sag2 = 101.6;
    // Draws a box of width genislik with its caption at the top left and, when the translation is
    // not empty, the translation 4.0 lower. It returns the y that centres one veri9 line in the
    // box: a box at 67.7 of height 10.6 gives 67.7 + (10.6 - satir(veri9)) / 2.
    auto kutu = [&](double x, double y, double h, const char* baslik, const char* ceviri) {
        c.kutu(x, y, genislik, h);
        c.baslik(x + 1.0, y + 0.8, QString::fromUtf8(baslik), bas7);
        if (*ceviri)
            c.baslik(x + 1.0, y + 4.0, QString::fromUtf8(ceviri), alt6);
        return y + (h - FaturaCizimi::satir(veri9)) / 2;
    };
    // Box data is cut at its box rather than run into the next one.
    auto kes = [](auto& e) -> auto& {
        e.autoSize = false;
        return e;
    };
    // Left-column data starts 40 into its box and right-column data 33 into its box; each ends 1
    // before the box edge: dw = 95.5 - 40 - 1 = 54.5, sw = 95.5 - 33 - 1 = 61.5.
    const double dx = 40.0, dw = genislik - dx - 1.0, sx = 33.0, sw = genislik - sx - 1.0;
    double vy = kutu(sol, 67.7, 78.3 - 67.7, "FATURA TARİHİ", "Datum / Date");
    kes(c.alan(QStringLiteral("FTFATURATARIHI"), sol + dx, vy, dw, veri9));
    vy = kutu(sag2, 67.7, 78.3 - 67.7, "DÜZENLEME SAATİ", "");
    // The print time comes from the engine's system field; the name LblSaat lets the stationery
    // change below find it with r.text.
    SystemField& saat = c.b.system({sag2 + sx, vy, sw, FaturaCizimi::satir(veri9)}, SystemData::Time, veri9);
    saat.name = QStringLiteral("LblSaat");
    // Four equal rows fill 78.3 to 116.4: (116.4 - 78.3) / 4 = 9.525 each, used by both columns so
    // their boxes line up.
    const double kh = (116.4 - 78.3) / 4;
    const struct {
        const char* baslik;
        const char* ceviri;
        const char* kolon;
    } solKutular[] = {{"ARAÇ PLAKA NO.", "IWK-Kennz / Truck - Nr.", "FTGETIRENVASITA"},
                      {"GÖNDEREN", "Absender / Dispatcher", "FTITHALATCIIHRACACATCI"},
                      {"BRÜT AĞIRLIK", "Brutto Cewicht / Gross Weight", "FTMIKTARI"},
                      {"NET AĞIRLIK", "Netto Cewicht / Net Weight", "FTNETAGIRLIK"}};
    for (int i = 0; i < 4; ++i) {
        vy = kutu(sol, 78.3 + i * kh, kh, solKutular[i].baslik, solKutular[i].ceviri);
        // The sender row (i == 1) is set in arial 7 instead of veri9.
        kes(c.alan(QString::fromLatin1(solKutular[i].kolon), sol + dx, vy, dw, i == 1 ? arial(7) : veri9));
    }
    vy = kutu(sag2, 78.3, kh, "DOSYA NO.", "");
    kes(c.alan(QStringLiteral("FTREFERANSIMIZ"), sag2 + sx, vy, sw, veri9));
    vy = kutu(sag2, 78.3 + kh, kh, "İLGİLİ GÜMRÜĞÜ", "");
    kes(c.etiket(QStringLiteral("LblGumruk"), sag2 + sx, vy, sw, veri8));
    vy = kutu(sag2, 78.3 + 2 * kh, kh, "BEYANNAME TARİH - NO", "");
    // The date takes 27.5 and the number starts 28.0 in, leaving a 0.5 gap; the number takes the
    // rest, sw - 28 = 33.5.
    kes(c.alan(QStringLiteral("FTTESCILTARIHI"), sag2 + sx, vy, 27.5, veri8));
    kes(c.alan(QStringLiteral("FTTESCILNO"), sag2 + sx + 28.0, vy, sw - 28.0, veri8));
    vy = kutu(sag2, 78.3 + 3 * kh, kh, "KIYMETİ", "");
    // The worth is not cut by kes; it is right-aligned with the mask, and its currency code starts
    // 2 past the amount's end.
    c.alan(QStringLiteral("FTFATURATUTARI"), sag2 + sx, vy, 35, veri9, sag, kTutarMaskesi);
    c.alan(QStringLiteral("FTFATURADK"), sag2 + sx + 37.0, vy, 12, veri9);

    // The row table: ten rows; currency and price stay empty.
    const double tx = 2.1, ty = 116.4, tw = 195.0, tSon = 179.9;
    // Edges of the four columns KONU, PARA CİNSİ, FİYAT and TUTAR; the last entry, tx + tw =
    // 197.1, is the right edge, so kx[k+1] - kx[k] gives each column's width for the centred
    // headings.
    const double kx[] = {tx, 97.4, 127.0, 152.4, tx + tw};
    c.kutu(tx, ty, tw, tSon - ty);
    c.yatay(tx, 127.0, tw);
    // Only the three inner dividers; the outer edges come from the box just drawn.
    for (int k = 1; k <= 3; ++k)
        c.dikey(kx[k], ty, tSon - ty);
    const char* basliklar[][2] = {{"KONU", "Betreff / Subject"},
                                  {"PARA CİNSİ", "Wahrung / Currency"},
                                  {"FİYAT", "Preis / Price"},
                                  {"TUTAR", "Total / Total"}};
    for (int k = 0; k < 4; ++k) {
        c.baslik(kx[k], ty + 1.5, QString::fromUtf8(basliklar[k][0]), bas7, kx[k + 1] - kx[k], orta);
        c.baslik(kx[k], ty + 5.0, QString::fromUtf8(basliklar[k][1]), alt6, kx[k + 1] - kx[k], orta);
    }
    for (int i = 1; i <= kSatirSayisi; ++i) {
        // Row 1 sits at 131.2 and row 10 at 131.2 + 9 * 4.8 = 174.4, above the table's end at
        // 179.9.
        const double y = 131.2 + (i - 1) * 4.8;
        c.alan(QStringLiteral("FTSERBEST%1STR").arg(i), 4.2, y, 91.3, veri8);
        c.alan(QStringLiteral("FTSERBEST%1DEGER").arg(i), 155.0, y, 31.3, veri8, sag, kTutarMaskesi);
        c.etiket(QStringLiteral("LblSatirPara%1").arg(i), 187.3, y, 9, veri8);
    }

    // Totals box; the discount on the VAT line to its left.
    const double bx = 152.4, bw = tx + tw - bx, bh = (205.3 - tSon) / 3;
    // Three rows of bh = (205.3 - 179.9) / 3 ≈ 8.47, under the FİYAT and TUTAR columns that start
    // at 152.4.
    c.kutu(bx, tSon, bw, 205.3 - tSon);
    c.yatay(bx, tSon + bh, bw);
    c.yatay(bx, tSon + 2 * bh, bw);
    const char* toplamBasliklari[] = {"TOPLAM", "KDV %", "FATURA TUTARI"};
    const char* toplamKolonlari[] = {"FTONTOPLAMTUTAR", "FTKDVTUTARI", "FTTOPLAMTUTAR"};
    for (int i = 0; i < 3; ++i) {
        const double y = tSon + i * bh;
        c.baslik(bx + 1.0, y + 0.6, QString::fromUtf8(toplamBasliklari[i]), bas7);
        // Amounts sit 3.9 below each row's top, at the same x and width as the row values, so they
        // line up under TUTAR; only FATURA TUTARI is bold.
        c.alan(QString::fromLatin1(toplamKolonlari[i]), 155.0, y + 3.9, 31.3, i == 2 ? veri9.bold() : veri9, sag,
               kTutarMaskesi);
        c.etiket(QStringLiteral("LblPara%1").arg(i + 1), 187.3, y + 3.9, 9, veri9);
    }
    // The VAT rate follows the "KDV %" caption on the second row.
    c.alan(QStringLiteral("FTKDV"), bx + 11.0, tSon + bh + 0.4, 10, arial(7));
    c.iskonto(tSon + bh + 3.9, 60.0, 78.0, 95.0, 138.0, 139.0, bas7, veri9);

    // Amount in words, the signatures and the delivery-note remark.
    c.kutu(tx, 205.3, tw, 215.9 - 205.3);
    c.baslik(tx + 1.0, 206.3, QStringLiteral("Y A L N I Z"), arial(8).bold());
    c.baslik(tx + 1.0, 210.4, QStringLiteral("Net / Only"), alt6);
    // Filled by TutarYazisiYaz in hazirla.
    c.etiket(QStringLiteral("LblTutarYazi"), 25.0, 208.0, 170, veri9);
    const double iy = 215.9, ih = 26.0;
    c.kutu(tx, iy, tw / 2, ih);
    c.kutu(tx + tw / 2, iy, tw / 2, ih);
    c.baslik(tx, iy + 1.0, QStringLiteral("EKSİKSİZ TESLİM EDEN"), bas7, tw / 2, orta);
    c.baslik(tx + tw / 2, iy + 1.0, QStringLiteral("EKSİKSİZ TESLİM ALAN"), bas7, tw / 2, orta);
    // The remark's two lines sit under the receiving box, 1.0 and 4.6 below its bottom.
    c.baslik(tx + tw / 2, iy + ih + 1.0, QStringLiteral("BU BELGENİN SEVK EDİLEN MALLA BİRLİKTE BULUNMASI"), veri8,
             tw / 2, orta);
    c.baslik(tx + tw / 2, iy + ih + 4.6, QStringLiteral("HALİNDE AYRICA SEVK İRSALİYESİ ARANMAZ"), veri8, tw / 2,
             orta);
    c.yatay(tx, 254.0, tw);

    // The pre-printed form's date and time boxes sit a millimetre lower.
    d.whenForm(Form::Stationery, [](Report& r) {
        // Only the stationery report changes; the fields are found by name, which is why the time
        // field was named LblSaat.
        r.dataField(QStringLiteral("FTFATURATARIHI")).box.y += 1.0;
        r.text(QStringLiteral("LblSaat")).box.y += 1.0;
    });
    // The handler lives in d itself, so the captured reference stays valid while it can run.
    d.beforePrint = [&d](Report&) { hazirla(d); };
}

} // namespace kf
