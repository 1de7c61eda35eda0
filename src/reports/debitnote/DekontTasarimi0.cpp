// Layouts 0 and 1: a titled header with the client, company header and logo,
// a framed list of the expenses in three fixed columns, and the total with
// its words in a boxed summary. Layout 0 adds the firm references; layout 1
// a framed block of declaration and goods data in its header.
#include "reports/debitnote/DekontTasarimlari.h"

#include "platform/RowReader.h"
#include "reports/debitnote/DekontDokumOrtak.h"
#include "reports/debitnote/DekontDokumu.h"

namespace kf {

namespace {

using namespace report;

constexpr double kGenislik = 195.8; // the bands between the design margins
constexpr double kTutarCizgisi = 122.8;

struct Ust {
    double yukseklik;
    double logoX, logoY, logoW, logoH;
    double sirketY;
};

// The upper part of the header, both layouts alike.
Band& ustKisim(DekontDokumu& d, const Ust& u)
{
    Band& b = d.addBand(BandType::PageHeader, u.yukseklik);
    b.name = QStringLiteral("PageHeaderBand1");
    DekontCizimi c(d, b);
    c.baslik(74.1, 2.1, QStringLiteral("DEKONT"), times(16).underline());
    c.baslik(72.0, 10.6, QStringLiteral("Sıra No:"), times(14));
    c.deger(QStringLiteral("LblSiraNo"), 91.0, 10.6, 30, times(14)).content = Content::Value;
    c.logo(u.logoX, u.logoY, u.logoW, u.logoH);
    c.sirket(133.3, u.sirketY, kGenislik - 133.3, 6.3, times(10));
    c.baslik(2.1, 23.3, QStringLiteral("Sayın:"), arial(10));
    // On the full form the client's lines beside the logo end where it begins.
    const double logoyaKadar = u.logoX - 0.5;
    c.kolon(QStringLiteral("FTDADI"), 14.8, 23.3, logoyaKadar - 14.8, arial(10));
    c.kolon(QStringLiteral("FTDCADDE"), 14.8, 29.6, logoyaKadar - 14.8, arial(10));
    c.kolon(QStringLiteral("FTDPOSTAKODU"), 14.8, 36.0, 38.1 - 14.8 - 0.5, arial(10));
    c.kolon(QStringLiteral("FTDILILCE"), 38.1, 36.0, logoyaKadar - 38.1, arial(10));
    c.baslik(2.1, 44.5, QStringLiteral("Vergi Dairesi:"), arial(10));
    c.kolon(QStringLiteral("FTDVERGIDAIRESI"), 25.4, 44.5, logoyaKadar - 25.4, arial(10));
    c.baslik(2.1, 50.8, QStringLiteral("Vergi No:"), arial(10));
    c.kolon(QStringLiteral("FTDVERGINO"), 25.4, 50.8, logoyaKadar - 25.4, arial(10)).content = Content::Value;
    c.baslik(133.3, 52.9, QStringLiteral("Tarih:"), arial(10));
    c.kolon(QStringLiteral("FTDTARIH"), 143.9, 52.9, kGenislik - 143.9, arial(10));
    // The stationery has no logo: the client's lines reach the company header,
    // which stands further left and up.
    d.whenForm(Form::Stationery, [](Report& r) {
        for (const char* ad : {"FTDADI", "FTDCADDE", "FTDILILCE", "FTDVERGIDAIRESI"}) {
            DataField& f = r.dataField(QLatin1String(ad));
            f.box.w = 122.8 - 0.5 - f.box.x;
        }
        for (int i = 0; i <= 4; ++i) {
            Label& l = r.label(i == 0 ? QStringLiteral("LblUnvan") : QStringLiteral("LblAdres%1").arg(i));
            l.box.x = 122.8;
            l.box.y = 16.9 + i * 6.3;
            l.box.w = kGenislik - 122.8;
        }
    });
    return b;
}

void sutunBasligi(DekontDokumu& d)
{
    Band& b = d.addBand(BandType::ColumnHeader, 8.7);
    b.name = QStringLiteral("ColumnHeaderBand1");
    DekontCizimi c(d, b);
    c.kutu(0, 0, kGenislik, 8.7);
    c.dikey(kTutarCizgisi, 0, 8.7);
    c.baslik(44.5, 2.1, QStringLiteral("MASRAF DÖKÜMÜ"), times(12));
    c.baslik(150.3, 2.1, QStringLiteral("TUTAR"), times(12));
}

void liste(DekontDokumu& d, double tamYukseklik, double dokumYukseklik, bool referanslar)
{
    DekontCizimi c(d, d.DetailBand1);
    const double h = d.DetailBand1.height;
    constexpr double kReferansY = 153.5;
    c.dikey(0, 0, h);
    // The firm references run across the page under the columns: the amount
    // column's rule stops above their line.
    c.dikey(kTutarCizgisi, 0, referanslar ? kReferansY - 0.5 : h);
    c.dikey(kGenislik, 0, h);
    c.sutunlar(4.2, 2.1, 65.9, 69.8, 53.2, 127.0, 65.9, tamYukseklik, arial(10), Qt::AlignLeft, false);
    if (referanslar)
        c.deger(QStringLiteral("LblFirmaReferans"), 2.1, kReferansY, kGenislik - 2.1 - 1.0, arial(10));
    d.whenForm(Form::Stationery, [dokumYukseklik](Report& r) {
        for (const char* ad : {"MemoAdlar", "MemoKodlar", "MemoTutarlar"})
            r.label(QLatin1String(ad)).box.h = dokumYukseklik;
    });
    d.DetailBand1.beforePrint = [&d, referanslar](Band&, bool&) {
        DekontSatirlariYaz(d, false);
        if (referanslar)
            DekontFirmaReferansYaz(d);
    };
}

void ozet(DekontDokumu& d, double yukseklik, double tutarW, double paraX, double dokumTutarX, double dokumTutarW)
{
    Band& b = d.addBand(BandType::Summary, yukseklik);
    b.name = QStringLiteral("SummaryBand1");
    DekontCizimi c(d, b);
    c.yatay(0, 0, kGenislik).name = QStringLiteral("CizgiUst");
    c.yatay(0, 8.5, kGenislik).name = QStringLiteral("CizgiToplam");
    c.yatay(0, 18.0, kGenislik).name = QStringLiteral("CizgiYazi");
    c.dikey(0, 0, 9.8);
    c.dikey(kTutarCizgisi, 0, 9.8);
    c.dikey(kGenislik, 0, 9.8).name = QStringLiteral("CizgiSag1");
    c.dikey(0, 9.5, 9.8);
    c.dikey(kGenislik, 9.5, 9.8).name = QStringLiteral("CizgiSag2");
    c.baslik(44.5, 2.1, QStringLiteral("GENEL TOPLAM"), times(12));
    c.deger(QStringLiteral("LblToplam"), 127.0, 2.1, tutarW, arial(10), Qt::AlignRight);
    // The currency text ends before the boxes' right rules.
    c.deger(QStringLiteral("LblPara"), paraX, 2.1, kGenislik - 1.3 - 0.3 - paraX, arial(10));
    c.baslik(2.1, 11.9, QStringLiteral("YALNIZ:"), arial(10));
    c.deger(QStringLiteral("LblTutarYazi"), 16.9, 11.9, 175, arial(10));
    c.baslik(0, 21.2, QStringLiteral("Yukarıda namınıza yapılmış harcamalar hesabınıza borç kaydedilmiştir."),
             arial(8));
    d.whenForm(Form::Stationery, [dokumTutarX, dokumTutarW](Report& r) {
        Label& t = r.label(QStringLiteral("LblToplam"));
        t.box.x = dokumTutarX;
        t.box.w = dokumTutarW;
    });
    // The boxes close at the right margin, whatever the margins.
    b.beforePrint = [&d](Band& band, bool&) {
        if (d.form() == Form::Full)
            for (const char* ad : {"CizgiToplam", "CizgiYazi"})
                d.shape(QLatin1String(ad)).box.w = band.width();
        for (const char* ad : {"CizgiSag1", "CizgiSag2"})
            d.shape(QLatin1String(ad)).box.x = band.width() - 1.3;
        DekontToplamYaz(d);
    };
}

} // namespace

void DekontTasarimi0(DekontDokumu& d)
{
    ustKisim(d, {60.1, 86.8, 18.0, 45.0, 37.3, 18.0});
    sutunBasligi(d);
    liste(d, 148.4, 146.3, true);
    ozet(d, 29.1, 55.6, 184.2, 129.1, 53.4);
    d.beforePrint = [&d](Report&) {
        const bool tam = d.form() == Form::Full;
        const DekontAyarlari a = DekontHazirla(d, tam);
        // The stationery prints company header and number only where the settings say so.
        if (!tam)
            SirketBasligiYaz(d, a, a.adresDekontaBas);
        const QString no = RowReader(d.AQDekont).text("FTDSIRANO");
        d.label(QStringLiteral("LblSiraNo")).text = tam || a.dekontNoYaz ? no : QString();
    };
}

void DekontTasarimi1(DekontDokumu& d)
{
    Band& b = ustKisim(d, {108.7, 83.6, 16.9, 47.1, 38.1, 16.9});
    DekontCizimi c(d, b);
    // The framed block of the declaration and the goods.
    c.yatay(0, 59.3, kGenislik).name = QStringLiteral("CizgiBlok1");
    c.yatay(0, 65.6, kGenislik).name = QStringLiteral("CizgiBlok2");
    c.yatay(0, 105.8, kGenislik).name = QStringLiteral("CizgiBlok3");
    c.dikey(0, 59.3, 46.5);
    c.dikey(97.1, 59.3, 46.5);
    c.dikey(kGenislik, 59.3, 46.5).name = QStringLiteral("CizgiBlokSag");
    c.baslik(27.5, 61.4, QStringLiteral("Beyannamenin"), arial(10));
    c.baslik(139.7, 61.4, QStringLiteral("Eşyanın"), arial(10));
    const struct {
        const char* solBaslik;
        const char* solDeger; // a column, or a label the handler fills ("Lbl…")
        const char* sagBaslik;
        const char* sagDeger;
    } satirlar[] = {
        {"Gümrüğü:", "LblGumruk", "Cinsi:", "FTDCINSI"},
        {"Tescil Tarihi:", "FTDTESCILTARIHI", "Miktarı:", "LblMiktar"},
        {"Numarası:", "FTDTESCILNO", "Kap Adedi:", "FTDKAPADETI"},
        {"CIF Kıymeti:", nullptr, "Döviz Kıymeti:", "LblDovizKiymeti"},
        {"Fatura No:", "LblFaturaNo", "Getiren Vasıta:", "FTDGETIRENVASITA"},
        {"Y.Dışı Firma:", "FTDITHALATCIIHRACATCI", "Konşimento No:", "FTDKONSIMENTONO"},
    };
    auto deger = [&c](const char* ad, double x, double y, double w, const Font& f) {
        if (QLatin1String(ad).startsWith(QLatin1String("Lbl")))
            c.deger(QLatin1String(ad), x, y, w, f);
        else
            c.kolon(QLatin1String(ad), x, y, w, f);
    };
    c.kolon(QStringLiteral("FTDCIFKIYMETI"), 23.3, 67.7 + 3 * 6.35, 72.0, arial(10)).mask =
        QStringLiteral("###,###,###,###,###,###.##");
    for (int i = 0; i < 6; ++i) {
        const double y = 67.7 + i * 6.35;
        const auto& s = satirlar[i];
        c.baslik(2.1, y, QString::fromUtf8(s.solBaslik), arial(10));
        if (s.solDeger)
            deger(s.solDeger, 23.3, y, i == 5 ? 72.2 : 72.0, arial(10));
        c.baslik(99.2, y, QString::fromUtf8(s.sagBaslik), arial(10));
        deger(s.sagDeger, 124.9, y, i == 0 ? 70.1 : 70.0, i == 0 ? arial(8) : arial(10));
    }
    b.beforePrint = [&d](Band& band, bool&) {
        DekontBaslikYaz(d);
        if (d.form() != Form::Full)
            return;
        for (const char* ad : {"CizgiBlok1", "CizgiBlok2", "CizgiBlok3"})
            d.shape(QLatin1String(ad)).box.w = band.width();
        d.shape(QStringLiteral("CizgiBlokSag")).box.x = band.width();
    };
    sutunBasligi(d);
    liste(d, 104.0, 104.0, false);
    ozet(d, 26.5, 59.8, 188.4, 131.2, 55.6);
    d.beforePrint = [&d](Report&) {
        const bool tam = d.form() == Form::Full;
        const DekontAyarlari a = DekontHazirla(d, true);
        if (!tam)
            SirketBasligiYaz(d, a, a.adresDekontaBas);
        d.label(QStringLiteral("LblSiraNo")).text = RowReader(d.AQDekont).text("FTDSIRANO");
    };
}

} // namespace kf
