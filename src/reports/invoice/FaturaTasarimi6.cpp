// Layout 6: a declaration-service invoice with the black bar under the seal
// and an item block that grows with its filled rows.
#include "reports/invoice/FaturaTasarimlari.h"

#include "core/lookup/VeritabaniAramalari.h"
#include "reports/engine/NumberText.h"
#include "reports/invoice/FaturaDokumOrtak.h"
#include "reports/invoice/FaturaDokumu.h"

namespace kf {

namespace {

using namespace report;

// Only these five rows are scanned; rows with neither text nor amount are dropped.
constexpr int kSatirSayisi = 5;

// Fills the layout's labels: the company title and address on the full form only, the city, the
// declaration lines and the item rows, then the commission totals, the discount and the amount in
// words.
void hazirla(FaturaDokumu& d)
{
    const FaturaSatiri f(d.AQFatura);
    const FaturaAyarlari a = FaturaAyarlariOku(d.dm);
    const bool tam = d.form() == Form::Full;
    const QString para = ParaBirimiMetni(f.liraTuru());

    if (tam) {
        d.label(QStringLiteral("LblUnvan")).text = a.unvan;
        // The first four address entries and vergiDaireNo are joined by spaces; value(i) gives an
        // empty string past the list's end, so a short list leaves extra spaces instead of
        // failing.
        d.label(QStringLiteral("LblAdres")).text =
            QStringList{a.adresler.value(0), a.adresler.value(1), a.adresler.value(2), a.adresler.value(3),
                        a.vergiDaireNo}
                .join(u' ');
    }
    d.label(QStringLiteral("LblIl")).text = a.il;

    // "%20.2n" pads to 20 characters, which is why every use below trims it.
    const QString miktar = formatN(QStringLiteral("%20.2n"), f.money("FTMIKTARI"));
    const QString birim = KodAdiGetir(QStringLiteral("OLCUBIRIMLERI"), f.text("FTMIKTARBIRIMI"));
    const QString kap = f.display("FTKAPADETI") + QStringLiteral(" - ");
    // The full form trims only the quantity, so an empty unit leaves a trailing space; the
    // stationery form trims quantity and unit together, removing it.
    d.label(QStringLiteral("LblKapMiktar")).text =
        tam ? kap + miktar.trimmed() + u' ' + birim : kap + (miktar + u' ' + birim).trimmed();
    d.label(QStringLiteral("LblBeyanname")).text =
        f.text("FTTESCILNO") + QStringLiteral(" - ") + f.display("FTTESCILTARIHI");
    BeyannameTutarlariYaz(d, f, para);

    // Only the rows with a text or an amount print, one under the other.
    QString aciklama, tutar;
    // Each kept row ends in '\r' in both strings, so row texts and their amounts stay on matching
    // lines; with only rows 1 and 3 filled, each label gets two lines.
    for (int i = 1; i <= kSatirSayisi; ++i) {
        const QString metin = f.text(QStringLiteral("FTSERBEST%1STR").arg(i).toLatin1().constData());
        const Money m = f.money(QStringLiteral("FTSERBEST%1DEGER").arg(i).toLatin1().constData());
        if (metin.isEmpty() && m.isZero())
            continue;
        aciklama += metin + u'\r';
        // The padded amount and its currency are trimmed together, so only the outer padding goes.
        tutar += (formatN(QStringLiteral("%20.2n"), m) + u' ' + para).trimmed() + u'\r';
    }
    d.label(QStringLiteral("LblKalemAciklama")).text = aciklama;
    d.label(QStringLiteral("LblKalemTutar")).text = tutar;

    KomisyonToplamlariYaz(d, f, para);
    IskontoYaz(d, f, para);
    TutarYazisiYaz(d, f);
}

} // namespace

// Builds layout 6 onto d and hooks hazirla to DetailBand1; the title, address, city, declaration,
// item and total labels are filled there by name.
void FaturaTasarimi6(FaturaDokumu& d)
{
    FaturaCizimi c(d);
    const Font dar12 = arialNarrow(12);
    const Font bas9 = arial(9);
    const Font veri9 = arial(9);
    const Qt::Alignment sag = Qt::AlignRight;
    const Qt::Alignment orta = Qt::AlignHCenter;
    const double genislik = 195.9;
    const QString tarihMaskesi = QStringLiteral("dd/mm/yyyy");

    // Header: the seal drawn with a heavier pen, an empty box, the black bar, the company.
    c.daireler(89.2, 6.3, 19.4, 12.0, Pen{0.53});
    c.kutu(84.9, 27.5, 28.0, 6.5);
    // Pen{0} with a black fill gives the solid bar under the seal.
    c.kutu(6.3, 36.0, 188.6, 2.5, Pen{0}, Qt::black);
    c.etiket(QStringLiteral("LblUnvan"), 0, 40.0, genislik, dar12, orta, On::FullOnly);
    // The joined address runs to a second centred line rather than off the sheet.
    Label& adres = c.etiket(QStringLiteral("LblAdres"), 0, 45.6, genislik, arial(8), orta, On::FullOnly);
    adres.wordWrap = true;
    // Doubling the height gives room for the wrapped second line.
    adres.box.h *= 2;

    // Customer box; series, number, date and delivery note to its right.
    c.kutu(12.2, 65.6, 89.2, 47.9);
    c.musteri(14.2, 67.6, 85, 4.7, veri9);
    c.tutulanBaslik(14.2, 101.5, QStringLiteral("Vergi Dairesi:"), bas9);
    c.alan(QStringLiteral("FTVERGIDAIRESI"), 37.0, 101.5, 62, veri9);
    c.tutulanBaslik(14.2, 106.5, QStringLiteral("Vergi No:"), bas9);
    c.alan(QStringLiteral("FTVERGINO"), 37.0, 106.5, 62, veri9);
    const double bx = 121.2, vx = 143.0;
    c.baslik(bx, 65.6, QStringLiteral("SERİ"), dar12);
    c.alan(QStringLiteral("FTFATURASERI"), vx, 65.6, 20, dar12).on = On::FullOnly;
    c.baslik(bx, 71.6, QStringLiteral("SIRA NO:"), dar12);
    c.alan(QStringLiteral("FTFATURANO"), vx, 71.6, 40, dar12).on = On::FullOnly;
    c.baslik(bx, 77.6, QStringLiteral("TARİH:"), dar12);
    c.alan(QStringLiteral("FTFATURATARIHI"), vx, 77.6, 40, dar12, Qt::AlignLeft, tarihMaskesi);
    c.baslik(bx, 83.6, QStringLiteral("İRSALİYE TARİH VE NO:"), dar12);
    c.baslik(bx, 109.3, QStringLiteral("FATURA"), arial(20).bold());
    c.etiket(QStringLiteral("LblIl"), 138.8, 119.1, 29.0, veri9, sag);
    // A second field on the same column is renamed so that the stationery change can look up each
    // date by its own name.
    DataField& tarih2 = c.alan(QStringLiteral("FTFATURATARIHI"), 168.8, 119.1, 26, veri9, Qt::AlignLeft, tarihMaskesi);
    tarih2.name = QStringLiteral("FTFATURATARIHI2");

    // The declaration lines.
    c.yatay(12.2, 126.5, 185.2 - 12.2);
    const char* basliklar[] = {"GÖNDERİCİ/ALICI FİRMA:", "KAP - MİKTAR:", "GÜMRÜĞÜ:", "BEY.TESCİL NO-TARİHİ:",
                               "DÖVİZİN MİKTARI - CİNSİ:", "CIF KIYMETİ:"};
    // Six caption rows 5.3 apart from 128.6, matching the fields and labels beside them; the last,
    // at 155.1, sits above the line at 161.9.
    for (int i = 0; i < 6; ++i)
        c.tutulanBaslik(12.2, 128.6 + i * 5.3, QString::fromUtf8(basliklar[i]), bas9);
    c.alan(QStringLiteral("FTITHALATCIIHRACACATCI"), 52.9, 128.6, 132, veri9);
    c.etiket(QStringLiteral("LblKapMiktar"), 52.9, 128.6 + 5.3, 132, veri9);
    c.etiket(QStringLiteral("LblGumruk"), 52.9, 128.6 + 2 * 5.3, 132, veri9);
    c.etiket(QStringLiteral("LblBeyanname"), 52.9, 128.6 + 3 * 5.3, 132, veri9);
    c.etiket(QStringLiteral("LblDovizTutar"), 52.9, 128.6 + 4 * 5.3, 132, veri9);
    c.etiket(QStringLiteral("LblCif"), 52.9, 128.6 + 5 * 5.3, 132, veri9);
    c.yatay(12.2, 161.9, 185.2 - 12.2);

    // The item block: one line per filled row.
    Label& aciklama = c.etiket(QStringLiteral("LblKalemAciklama"), 12.4, 165.9, 120, veri9);
    Label& tutar = c.etiket(QStringLiteral("LblKalemTutar"), 140.0, 165.9, 185.2 - 140.0, veri9, sag);
    // Both labels grow with their text; since each kept row adds one line to each, the
    // descriptions and amounts stay paired.
    aciklama.autoStretch = tutar.autoStretch = true;

    // Totals.
    const QString cizgi = QStringLiteral("======================");
    // The amounts end at 179.7 and start clear of the captions and the VAT rate.
    const double tx = 153.0, tw = 179.7 - tx, px = 181.2, kdvX = 159.5;
    c.tutulanBaslik(138.4, 192.9, cizgi, bas9);
    c.tutulanBaslik(138.4, 199.0, QStringLiteral("TOPLAM:"), bas9);
    c.etiket(QStringLiteral("LblKomisyon"), tx, 199.0, tw, veri9, sag);
    c.etiket(QStringLiteral("LblPara1"), px, 199.0, 9, veri9);
    // The discount is drawn on the K.D.V. row's height, to the left of the totals.
    c.iskonto(205.1, 52.9, 71.0, 86.0, 129.0, 130.0, bas9, veri9);
    c.tutulanBaslik(138.4, 205.1, QStringLiteral("K.D.V."), bas9);
    // The rate takes 150.0 up to 0.5 before kdvX, a width of 9.0.
    c.etiket(QStringLiteral("LblKdvOrani"), 150.0, 205.1, kdvX - 150.0 - 0.5, veri9);
    // Lets a long VAT amount shrink down to 5.5 points to fit its 20.2 width.
    c.etiket(QStringLiteral("LblKdvTutari"), kdvX, 205.1, 179.7 - kdvX, veri9, sag).minPointSize = 5.5;
    c.etiket(QStringLiteral("LblPara2"), px, 205.1, 9, veri9);
    c.tutulanBaslik(138.4, 211.1, cizgi, bas9);
    c.tutulanBaslik(138.4, 219.6, QStringLiteral("TOPLAM:"), arial(9).bold());
    c.etiket(QStringLiteral("LblToplam"), tx, 219.6, tw, veri9.bold(), sag);
    c.etiket(QStringLiteral("LblPara3"), px, 219.6, 9, veri9.bold());

    c.tutulanBaslik(15.6, 233.9, QStringLiteral("Yalnız:"), arial(9).bold());
    c.etiket(QStringLiteral("LblTutarYazi"), 29.0, 233.9, 160, veri9);

    // On the pre-printed form the date sits where "TARİH:" is, both dates a millimetre lower.
    d.whenForm(Form::Stationery, [](Report& r) {
        DataField& t = r.dataField(QStringLiteral("FTFATURATARIHI"));
        // 121.2 is bx, the x of the "TARİH:" caption.
        t.box.x = 121.2;
        t.box.y += 1.0;
        r.dataField(QStringLiteral("FTFATURATARIHI2")).box.y += 1.0;
    });
    // Runs hazirla again each time the detail band is about to print.
    d.DetailBand1.beforePrint = [&d](Band&, bool&) { hazirla(d); };
}

} // namespace kf
