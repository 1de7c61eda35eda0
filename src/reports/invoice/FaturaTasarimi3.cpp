// Layout 3: a bilingual invoice with a grid of boxes, fourteen free rows and
// the discount block. Its band (278.1 mm) is taller than a Letter page less
// the margins; it prints on one page, cut off at the bottom margin, where
// nothing of the design lies.
#include "reports/invoice/FaturaTasarimlari.h"

#include "core/lookup/VeritabaniAramalari.h"
#include "reports/invoice/FaturaDokumOrtak.h"
#include "reports/invoice/FaturaDokumu.h"

namespace kf {

namespace {

using namespace report;

// Lays out an invoice of fourteen free text-and-amount rows under a grid of captioned boxes, and
// fills its computed labels at print time. FaturaTasarimi3 draws the grid, the row table and the
// totals through a FaturaCizimi and hooks hazirla to the detail band's beforePrint. hazirla reads
// the current invoice row and the settings and writes labels by name, so each label placed here
// must bear the name hazirla writes. kSatirSayisi ties the rows drawn to the row currency labels
// filled.
const QString kKiymetMaskesi = QStringLiteral("###,###,###,###,###,###.##");
// This mask, with its extra ';;#' sections, serves the row amounts and the totals; the plain mask
// above serves only the CIF value.
const QString kTutarMaskesi = QStringLiteral("###,###,###,###,###,##0.00;;#");
constexpr int kSatirSayisi = 14;

void hazirla(FaturaDokumu& d)
{
    const FaturaSatiri f(d.AQFatura);
    const FaturaAyarlari a = FaturaAyarlariOku(d.dm);
    const QString para = ParaBirimiMetni(f.liraTuru());

    // Unlike layout 1, the company header is written only on the full form, with no setting to
    // force it.
    if (d.form() == Form::Full)
        SirketBasligiYaz(d, a);
    // The tax number comes from the invoice settings, not from the invoice row.
    d.label(QStringLiteral("LblVergiDaireNo")).text = a.vergiDaireNo;
    // Customs office and country are stored as codes and turned into names through the GUMRUKLER
    // and ULKELER lookups.
    d.label(QStringLiteral("LblGumruk")).text = KodAdiGetir(QStringLiteral("GUMRUKLER"), f.text("FTGUMRUGU"));
    d.label(QStringLiteral("LblUlke")).text = KodAdiGetir(QStringLiteral("ULKELER"), f.text("FTGELDIGIGITTIGIULKE"));
    // The same kSatirSayisi drives the drawing loop, so this count matches the LblSatirPara1 to
    // LblSatirPara14 labels it creates.
    SatirParaBirimleriYaz(d, f, QStringLiteral("LblSatirPara"), kSatirSayisi, para);
    IskontoYaz(d, f, para);
    ParaBirimleriYaz(d, 3, para);
    TutarYazisiYaz(d, f);
}

} // namespace

void FaturaTasarimi3(FaturaDokumu& d)
{
    FaturaCizimi c(d);
    const Font bas6 = arial(6).bold();
    const Font veri8 = arial(8);
    const Font veri9 = arial(9);
    const Font bas8k = arial(8).bold();
    const Qt::Alignment sag = Qt::AlignRight;
    const Qt::Alignment orta = Qt::AlignHCenter;
    const double genislik = 197.9;

    // Header: company, title and customer.
    c.sirketBasligi(91.0, 2.1, 7.6, 106, times(12).bold(), times(10), 4.2, On::FullOnly);
    c.baslik(127.0, 27.5, QStringLiteral("FATURA / INVOICE"), arial(10).bold());
    c.baslik(127.0, 31.8, QStringLiteral("(A)"), arial(10).bold(), 35.0, orta);
    c.musteri(4.2, 29.6, 86, 4.2, veri9);

    // A box of the grid: its caption at the top, its data under it.
    auto kutu = [&](double x, double y, double w, double h, const char* baslik) {
        c.kutu(x, y, w, h);
        c.baslik(x + 1.0, y + 0.7, QString::fromUtf8(baslik), bas6);
        return y + 3.6;
    };
    // Grid data is cut at its box rather than run into the next box.
    auto kes = [](auto& e) -> auto& {
        e.autoSize = false;
        return e;
    };
    // Right half: three rows of two boxes.
    const double sagX = 93.1, bolum = 146.1, sagSon = sagX + 104.8, kh = 8.8;
    double vy = kutu(sagX, 40.0, bolum - sagX, kh, "VERGİ D.NO.");
    kes(c.etiket(QStringLiteral("LblVergiDaireNo"), sagX + 1.0, vy, bolum - sagX - 2, veri8));
    vy = kutu(bolum, 40.0, sagSon - bolum, kh, "TARİH.");
    kes(c.alan(QStringLiteral("FTFATURATARIHI"), bolum + 1.0, vy, 48, veri8));
    vy = kutu(sagX, 40.0 + kh, bolum - sagX, kh, "İRSALİYE TARİH & NO.");
    kes(c.alan(QStringLiteral("FTIRSALIYETARIHI"), sagX + 1.0, vy, 30, veri8));
    kes(c.alan(QStringLiteral("FTIRSALIYENO"), sagX + 32.0, vy, 20, veri8));
    vy = kutu(bolum, 40.0 + kh, sagSon - bolum, kh, "FATURA NO");
    kes(c.alan(QStringLiteral("FTFATURANO"), bolum + 1.0, vy, 48, veri8)).on = On::FullOnly;
    vy = kutu(sagX, 40.0 + 2 * kh, bolum - sagX, kh, "MÜŞTERİ VD-NO");
    kes(c.alan(QStringLiteral("FTVERGIDAIRESI"), sagX + 1.0, vy, 30, veri8));
    kes(c.alan(QStringLiteral("FTVERGINO"), sagX + 32.0, vy, 20, veri8));
    vy = kutu(bolum, 40.0 + 2 * kh, sagSon - bolum, kh, "DEKONT NO");
    kes(c.alan(QStringLiteral("FTDEKONTNO"), bolum + 1.0, vy, 48, veri8));

    // Full width: three rows of four boxes.
    const double gy = 66.4, gh = (94.7 - 66.4) / 3;
    const double kx[] = {0, 47.9, 93.1, 146.1, genislik};
    auto genis = [&](int sutun, int satir, const char* baslik) {
        return kutu(kx[sutun], gy + satir * gh, kx[sutun + 1] - kx[sutun], gh, baslik);
    };
    // A column's width less 1 mm on each side: w(0) = 47.9 - 0 - 2.0 = 45.9.
    auto w = [&](int sutun) { return kx[sutun + 1] - kx[sutun] - 2.0; };
    vy = genis(0, 0, "GÜMRÜK");
    kes(c.etiket(QStringLiteral("LblGumruk"), 1.0, vy, w(0), arial(7)));
    // genis is an argument here, so the box and its caption are drawn before the field placed in
    // it.
    kes(c.alan(QStringLiteral("FTISLEM"), kx[1] + 1.0, genis(1, 0, "İŞLEM"), w(1), veri8));
    kes(c.alan(QStringLiteral("FTREFERANSINIZ"), kx[2] + 1.0, genis(2, 0, "REFERANSINIZ"), w(2), veri8));
    kes(c.alan(QStringLiteral("FTREFERANSIMIZ"), kx[3] + 1.0, genis(3, 0, "REFERANSIMIZ & DOSYA NO"), w(3), veri8));
    vy = genis(0, 1, "GELDİĞİ-GİTTİĞİ ÜLKE");
    kes(c.etiket(QStringLiteral("LblUlke"), 1.0, vy, w(0), arial(7)));
    kes(c.alan(QStringLiteral("FTITHALATCIIHRACACATCI"), kx[1] + 1.0, genis(1, 1, "GÖNDEREN-ALICI"), w(1), veri8));
    vy = genis(2, 1, "BEYANNAME TARİH & NO");
    kes(c.alan(QStringLiteral("FTTESCILTARIHI"), kx[2] + 1.0, vy, 24, arial(7)));
    kes(c.alan(QStringLiteral("FTTESCILNO"), kx[2] + 26.0, vy, 26, arial(7)));
    kes(c.alan(QStringLiteral("FTALICI"), kx[3] + 1.0, genis(3, 1, "ALICI"), w(3), veri8));
    kes(c.alan(QStringLiteral("FTMALCINSISATIR1"), 1.0, genis(0, 2, "MALIN CİNSİ"), w(0), veri8));
    vy = genis(1, 2, "MALIN KIYMETİ");
    kes(c.alan(QStringLiteral("FTCIFKIYMETI"), kx[1] + 1.0, vy, 28, veri8, sag, kKiymetMaskesi));
    c.tutulanBaslik(kx[1] + 30.5, vy, QStringLiteral("( CIF )"), veri8);
    vy = genis(2, 2, "KAP & KG");
    kes(c.alan(QStringLiteral("FTKAPADETI"), kx[2] + 1.0, vy, 14, veri8));
    kes(c.alan(QStringLiteral("FTMIKTARI"), kx[2] + 16.0, vy, 30, veri8));
    kes(c.alan(QStringLiteral("FTTESLIMSEKLI"), kx[3] + 1.0, genis(3, 2, "TESLİM ŞEKLİ"), w(3), veri8));

    // The row table: fourteen numbered rows.
    const double ty = 94.7, ilkSatir = 105.8, satirH = 6.35, tabloSon = 223.3;
    c.kutu(0, ty, genislik, tabloSon - ty);
    c.yatay(0, ilkSatir, genislik);
    c.dikey(14.8, ty, tabloSon - ty);
    c.dikey(bolum, ty, tabloSon - ty);
    c.baslik(0, ty + 2.0, QStringLiteral("Sıra No"), bas8k, 14.8, orta);
    c.baslik(0, ty + 5.8, QStringLiteral("ITEM"), bas8k, 14.8, orta);
    c.baslik(14.8, ty + 3.8, QStringLiteral("AÇIKLAMA"), bas8k, bolum - 14.8, orta);
    c.baslik(bolum, ty + 3.8, QStringLiteral("TUTAR"), bas8k, genislik - bolum, orta);
    for (int i = 1; i <= kSatirSayisi; ++i) {
        const double y = ilkSatir + (i - 1) * satirH + 1.2;
        c.tutulanBaslik(0, y, QString::number(i), veri8, 14.8, orta);
        c.alan(QStringLiteral("FTSERBEST%1STR").arg(i), 19.1, y, 125, veri8);
        // The amount ends at 189.7, and the currency label beside it spans 190.5 to 197.5, inside
        // the table edge at 197.9.
        c.alan(QStringLiteral("FTSERBEST%1DEGER").arg(i), 150.0, y - 0.2, 39.7, veri9, sag, kTutarMaskesi);
        c.etiket(QStringLiteral("LblSatirPara%1").arg(i), 190.5, y - 0.2, 7, veri9);
    }

    // Totals: subtotal; discount and VAT; the boxed total.
    c.yatay(0, 201.9, genislik);
    c.tutulanBaslik(100.0, 203.2, QStringLiteral("TOPLAM / AMOUNT :"), bas8k, 44.0, sag);
    c.alan(QStringLiteral("FTONTOPLAMTUTAR"), 150.0, 203.0, 39.7, veri9, sag, kTutarMaskesi);
    c.etiket(QStringLiteral("LblPara1"), 190.5, 203.0, 7, veri9);
    // The discount block shares the 209.6 line with the VAT row; hazirla calls IskontoYaz for its
    // contents.
    c.iskonto(209.6, 19.1, 38.5, 56.0, 95.0, 96.0, bas8k, veri9);
    c.tutulanBaslik(110.0, 209.6, QStringLiteral("KDV / V.A.T."), bas8k);
    c.tutulanBaslik(132.0, 209.6, QStringLiteral("%"), bas8k);
    c.alan(QStringLiteral("FTKDV"), 135.0, 209.4, 10, veri9);
    c.alan(QStringLiteral("FTKDVTUTARI"), 150.0, 209.4, 39.7, veri9, sag, kTutarMaskesi);
    c.etiket(QStringLiteral("LblPara2"), 190.5, 209.4, 7, veri9);
    // The total box spans 216.2 to 223.3, so its bottom is the top of the words box.
    c.kutu(0, 216.2, genislik, tabloSon - 216.2);
    c.baslik(100.0, 217.6, QStringLiteral("TOPLAM / Total amount:"), bas8k, 44.0, sag);
    c.alan(QStringLiteral("FTTOPLAMTUTAR"), 150.0, 217.4, 39.7, veri9.bold(), sag, kTutarMaskesi);
    c.etiket(QStringLiteral("LblPara3"), 190.5, 217.4, 7, veri9.bold());

    // The amount in words, boxed down to the closing rule.
    c.kutu(0, tabloSon, genislik, 246.6 - tabloSon);
    c.baslik(1.5, tabloSon + 1.5, QStringLiteral("YALNIZ"), bas8k);
    Label& yazi = c.etiket(QStringLiteral("LblTutarYazi"), 16.0, tabloSon + 1.5, 171.7, veri9);
    yazi.autoStretch = true;

    // The lambda captures d by reference, so hazirla refills the labels before each print of the
    // detail band.
    d.DetailBand1.beforePrint = [&d](Band&, bool&) { hazirla(d); };
}

} // namespace kf
