// Layouts 2 and 4: the bilingual boxed header "DEKONT / DETAILED ACCOUNT"
// with the customs data, a list that adds the expense kind, the supplier and
// the paid mark, and the total: right after the list in layout 2, at the
// foot of the page in layout 4, whose columns grow and whose rules run down
// to the footer, under a footer note of the settings.
#include "reports/debitnote/DekontTasarimlari.h"

#include "platform/RowReader.h"
#include "reports/debitnote/DekontDokumOrtak.h"
#include "reports/debitnote/DekontDokumu.h"

namespace kf {

namespace {

using namespace report;

constexpr double kGenislik = 205.8; // the bands between the design margins
constexpr double kBolme = 141.8;    // the divider of the amount column
constexpr double kTescilNoX = 108.5; // the declaration's number beside its date

struct Hucre {
    double x;
    const char* baslik;
    const char* deger; // a column, or a label the handler fills ("Lbl…")
};

void ustKisim(DekontDokumu& d, bool dort)
{
    Band& b = d.addBand(BandType::PageHeader, 100.0);
    b.name = QStringLiteral("PageHeaderBand1");
    DekontCizimi c(d, b);
    const Font bas = arial(7);
    const Font veri = arial(9);
    // Values in Arial 9 unless told (the stationery of layout 2 prints them a size larger).
    auto deger = [&](const char* ad, double x, double y, double w, const Font& yazi, Qt::Alignment a = Qt::AlignLeft) {
        if (QLatin1String(ad).startsWith(QLatin1String("Lbl")))
            c.deger(QLatin1String(ad), x, y, w, yazi, a);
        else
            c.kolon(QLatin1String(ad), x, y, w, yazi, a);
    };
    // Layout 2's header ends where its logo begins; layout 4's logo takes the
    // header's own place and gives way to it (the settings turn one or the other on).
    if (dort)
        c.logo(95.2, 0.0, 105.0, 39.2);
    else
        c.logo(152.4, 0.8, 52.7, 39.2);
    c.sirket(95.2, 2.1, (dort ? kGenislik : 152.4 - 0.5) - 95.2, 6.35, times(10));

    c.tutulanBaslik(6.3, 21.2, QStringLiteral("Sayın:"), veri);
    // The client's lines end before the grid of boxes.
    deger("FTDADI", 19.1, 21.2, 90.5 - 19.1, veri);
    deger("FTDCADDE", 19.1, 25.4, 90.5 - 19.1, veri);
    deger("FTDPOSTAKODU", 19.1, 29.6, 15, veri);
    deger("FTDILILCE", 35.0, 29.6, 90.5 - 35.0, veri);
    c.tutulanBaslik(6.3, 40.2, QStringLiteral("Vergi Dairesi:"), veri);
    deger("FTDVERGIDAIRESI", 29.6, 40.2, 90.5 - 29.6, veri);
    c.tutulanBaslik(6.3, 46.6, QStringLiteral("Vergi No:"), veri);
    deger("FTDVERGINO", 29.6, 46.6, 90.5 - 29.6, veri);

    // The grid of boxes on the right.
    c.kutu(91.0, 40.7, 108.2, 10.6);
    c.baslik(116.4, 42.3, QStringLiteral("DEKONT / DETAILED ACCOUNT"), arial(12));
    c.kutu(91.0, 51.3, 108.2, 9.3);
    c.kutu(91.0, 60.6, 108.2, 9.2);
    c.dikey(kBolme, 51.3, 97.6 - 51.3);
    c.baslik(93.1, 51.8, QStringLiteral("DEKONT TARİHİ/detailed account date:"), bas);
    deger("FTDTARIH", 93.1, 55.1, kBolme - 93.1 - 0.6, veri);
    c.baslik(143.9, 51.8, QStringLiteral("DEKONT NO/detailed account nr.:"), bas);
    deger("FTDSIRANO", 143.9, 55.1, 199.2 - 143.9 - 0.6, arial(10));
    c.baslik(93.1, 61.1, QStringLiteral("TAŞIMA DETAYI/shipping details"), bas);
    deger("FTDGETIRENVASITA", 93.1, 64.4, kBolme - 93.1 - 0.6, veri);
    c.baslik(143.9, 61.1, QStringLiteral("İLGİLİ FATURA NO/invoice. nr.:"), bas);
    deger("LblFaturaNo", 143.9, 64.4, 199.2 - 143.9 - 0.6, veri);

    // Three rows of four cells across the width.
    const double satirY[] = {69.8, 79.1, 88.4};
    for (double y : satirY) {
        c.kutu(0, y, 199.2, 9.5);
        for (double x : {46.6, 91.0, kBolme})
            c.dikey(x, y, 9.5);
    }
    const Hucre hucreler[3][4] = {
        {{1.6, "GÜMRÜK/customs office:", "LblGumruk"},
         {48.2, "İŞLEM/procedure:", "FTDISLEM"},
         {92.6, "REFERANSINIZ/your ref.:", "FTDREFERANSINIZ"},
         {143.4, "REFERANSIMIZ&DOSYA NO./our ref.&file nr.:", "FTDREFERANSIMIZ"}},
        {{1.6, "GELDİĞİ-GİTTİĞİ ÜLKE/from-to:", "LblUlke"},
         {48.2, "GÖNDEREN-ALICI/Ship from-to:", "FTDITHALATCIIHRACATCI"},
         {92.6, "BEYANNAME TARİH&NO./dec. date&nr.:", "FTDTESCILTARIHI"},
         {143.4, "ALICI/consignee:", "FTDALICI"}},
        {{1.6, "MALIN CİNSİ/description of goods:", "FTDCINSI"},
         {48.2, "MAL KIYMETİ/amount of goods:", nullptr},
         {92.6, "KAP&KG./case&weight:", "FTDKAPADETI"},
         {143.4, "TESLİM ŞEKLİ/tems of delivery:", "FTDTESLIMSEKLI"}},
    };
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) {
            const Hucre& h = hucreler[r][k];
            const double w = (k < 3 ? (k == 0 ? 46.6 : k == 1 ? 91.0 : kBolme) : 199.2) - h.x - 0.6;
            c.baslik(h.x, satirY[r] + 0.4, QString::fromUtf8(h.baslik), bas);
            if (!h.deger)
                continue;
            // The registration date shares its cell with the number and ends before it, from
            // the cell's divider on so that the day holds 9 pt; the packages share theirs with the weight.
            const bool tescil = r == 1 && k == 2;
            const double vx = tescil ? 91.0 + 0.6 : h.x;
            const double vw = tescil ? kTescilNoX - vx - 0.6 : r == 2 && k == 2 ? 122.8 - h.x - 1.0 : w;
            deger(h.deger, vx, satirY[r] + 4.4, vw, r == 2 && k == 0 ? arial(8) : veri);
        }
    // The date's box holds the day alone at this size.
    d.dataField(QStringLiteral("FTDTESCILTARIHI")).mask = QStringLiteral("dd/mm/yyyy");
    deger("FTDTESCILNO", kTescilNoX, 79.1 + 4.4, kBolme - kTescilNoX - 0.6, veri);
    c.kolon(QStringLiteral("FTDCIFKIYMETI"), 50.3, 88.4 + 4.4, 73.6 - 50.3, veri, Qt::AlignRight).mask =
        QStringLiteral("###,###,###,###,###,###.##");
    c.tutulanBaslik(76.2, 88.4 + 4.4, QStringLiteral("(CIF)"), veri);
    // Right-aligned at the divider: a weight too long for its box grows to the
    // left into the cell's room, not across the divider.
    deger("LblMiktar", 122.8, 88.4 + 4.4, kBolme - 122.8 - 0.6, veri, Qt::AlignRight);

    if (!dort)
        d.whenForm(Form::Stationery, [](Report& r) {
            for (const auto& e : r.band(QStringLiteral("PageHeaderBand1"))->elements())
                if (e->on == On::Both && e->isText()) {
                    auto& t = static_cast<TextElement&>(*e);
                    t.font.pointSize = 10;
                    t.box.h = BelgeCizimi::satir(t.font);
                }
        });
    b.beforePrint = [&d](Band&, bool&) { DekontBaslikYaz(d); };
}

void liste(DekontDokumu& d, bool dort)
{
    Band& b = d.DetailBand1;
    DekontCizimi c(d, b);
    const double h = b.height;
    c.yatay(0, 0, kGenislik);
    if (!dort)
        c.yatay(0, h, kGenislik);
    int n = 0;
    for (double x : {0.0, kBolme, kGenislik}) {
        Shape& s = c.dikey(x, 0, h);
        s.name = QStringLiteral("CizgiSutun%1").arg(++n);
        s.toPageFooter = dort;
    }
    const double kodSag = dort ? 129.3 : 129.4;
    // Layout 4's full form ends its amounts a tenth of a millimetre further left.
    const double tutarSag = dort ? 192.8 : 192.9;
    c.sutunlar(4.2, 2.1, 82.8, kodSag - 42.6, 42.6, tutarSag - 49.2, 49.2, dort ? 82.8 - 4.2 : 108.5, arial(9),
               Qt::AlignRight, dort);
    if (dort)
        d.whenForm(Form::Stationery, [](Report& r) { r.label(QStringLiteral("MemoTutarlar")).box.x += 0.1; });
    if (!dort) {
        d.label(QStringLiteral("MemoTutarlar")).font = arial(10);
        d.whenForm(Form::Stationery, [](Report& r) {
            for (const char* ad : {"MemoAdlar", "MemoKodlar", "MemoTutarlar"}) {
                Label& l = r.label(QLatin1String(ad));
                l.box.h = 106.1;
                l.font = arial(9);
            }
            Label& t = r.label(QStringLiteral("MemoTutarlar"));
            t.box.x = 146.1;
            t.box.w = 192.9 - 146.1;
        });
    }
    b.beforePrint = [&d](Band&, bool&) { DekontSatirlariYaz(d, true); };
}

// The total row and the words; layout 2's summary, layout 4's page footer.
Band& toplam(DekontDokumu& d, BandType tur, double yukseklik)
{
    Band& b = d.addBand(tur, yukseklik);
    b.name = tur == BandType::Summary ? QStringLiteral("SummaryBand1") : QStringLiteral("PageFooterBand1");
    DekontCizimi c(d, b);
    if (tur == BandType::PageFooter)
        c.yatay(0, 0, kGenislik);
    for (double y : {6.3, 18.0})
        c.yatay(0, y, kGenislik);
    if (tur == BandType::Summary)
        c.yatay(0, 30.7, kGenislik);
    for (double x : {0.0, kBolme, kGenislik})
        c.dikey(x, 0, 6.3);
    c.baslik(116.4, 2.1, QStringLiteral("TOPLAM/total"), arial(10));
    c.deger(QStringLiteral("LblToplam"), 143.7, 2.1, 43.9, arial(10), Qt::AlignRight);
    c.deger(QStringLiteral("LblPara"), 188.4, 2.1, 10, arial(10));
    c.baslik(2.1, 11.9, QStringLiteral("YALNIZ:"), arial(10));
    c.deger(QStringLiteral("LblTutarYazi"), 16.9, 11.9, 173.8, arial(10));
    d.whenForm(Form::Stationery, [](Report& r) {
        Label& t = r.label(QStringLiteral("LblToplam"));
        t.box.x = 131.2;
        t.box.w = 55.6;
    });
    b.beforePrint = [&d](Band&, bool&) { DekontToplamYaz(d); };
    return b;
}

} // namespace

void DekontTasarimi2(DekontDokumu& d)
{
    ustKisim(d, false);
    liste(d, false);
    toplam(d, BandType::Summary, 38.1);
    d.beforePrint = [&d](Report&) { DekontHazirla(d, d.form() == Form::Full); };
}

void DekontTasarimi4(DekontDokumu& d)
{
    ustKisim(d, true);
    liste(d, true);
    Band& alt = toplam(d, BandType::PageFooter, 59.3);
    DekontCizimi c(d, alt);
    Label& not_ = c.deger(QStringLiteral("LblDipYazi"), 0.0, 21.2, kGenislik, arial(9), Qt::AlignLeft,
                          On::FullOnly);
    not_.box.h = 59.3 - 21.2;
    d.whenForm(Form::Stationery, [](Report& r) { r.band(QStringLiteral("PageFooterBand1"))->height = 21.2; });
    d.beforePrint = [&d](Report&) {
        const bool tam = d.form() == Form::Full;
        const DekontAyarlari a = DekontHazirla(d, false);
        if (!tam)
            return;
        SirketBasligiYaz(d, a, a.adresDekontaBas);
        // The logo and the company header take the same place: the header, when on, wins.
        d.find(QStringLiteral("ImgLogo"))->visible = !a.adresDekontaBas;
        const QString dip = DekontDipYazisi(a.dipYazi);
        d.label(QStringLiteral("LblDipYazi")).text = dip;
        d.band(QStringLiteral("PageFooterBand1"))->height = dip.isEmpty() ? 21.2 : 59.3;
    };
}

} // namespace kf
