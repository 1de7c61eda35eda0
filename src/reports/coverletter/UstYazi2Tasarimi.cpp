// Format 2: the data of a pre-printed form on small letter paper, in one page
// header; of the captions only "Sayın;" prints. Eight document rows with
// kind, number, date and amount, their total, the declaration above them and
// the marks of the papers enclosed.
#include "platform/RowReader.h"
#include "reports/coverletter/UstYaziDokumu.h"
#include "reports/coverletter/rules/UstYazi2Belgeleri.h"
#include "reports/document/BelgeCizimi.h"

namespace kf {

namespace {

using namespace report;

const Font kYazi = arial(10);
constexpr double kSatirY[] = {105.8, 114.3, 122.8, 131.2, 139.7, 148.2, 156.6, 165.1};

struct Isaret {
    const char* kolon;
    double x, y;
};
const Isaret kIsaretler[] = {
    {"BEYANNAMESURETI", 0.0, 238.1}, {"BORCDEKONTUMUZ", 33.3, 238.1}, {"YATIRIMTESVIKBELGESI", 61.9, 238.1},
    {"HIZMETFATURAMIZ", 0.0, 245.3}, {"KONTROLBELGESI", 33.3, 245.3}, {"ONSTATUBELGESI", 61.9, 245.3},
};

QString ad(const char* onEk, int satir)
{
    return QLatin1String(onEk) + QString::number(satir);
}

// A number, date or amount of the letter: never cut.
Label& deger(Label& l)
{
    l.autoSize = false;
    l.content = Content::Value;
    return l;
}

// Right-aligned in a box that ends at `son`.
void sagda(BelgeCizimi& c, const QString& etiket, double son, double y, double w)
{
    deger(c.etiket(etiket, son - w, y, w, kYazi, Qt::AlignRight));
}

void hazirla(UstYaziDokumu& d)
{
    const RowReader u(d.AQUstYazi);
    const UstYazi2Gorunumu g = UstYazi2Dokumu(UstYazi2DekontOku(d.AQDekont), u.text("ISEMRINO"),
                                              u.money("DEKONTTOPLAM"), UstYazi2BelgeleriOku(d.AQUstYazi));
    d.label(QStringLiteral("LblDosyaNo")).text = g.dosyaNo;
    d.label(QStringLiteral("LblKiymeti")).text = g.kiymeti;
    d.label(QStringLiteral("LblBeyannameNo")).text = g.beyannameNo;
    d.label(QStringLiteral("LblBeyannameTarihi")).text = g.beyannameTarihi;
    for (int i = 0; i < int(g.satirlar.size()); ++i) {
        const UstYazi2Satiri& s = g.satirlar[std::size_t(i)];
        d.label(ad("LblTur", i + 1)).text = s.tur;
        d.label(ad("LblNo", i + 1)).text = s.no;
        d.label(ad("LblTarih", i + 1)).text = s.tarih;
        d.label(ad("LblTutar", i + 1)).text = s.tutar;
    }
    d.label(QStringLiteral("LblToplam")).text = g.toplam;
    for (const Isaret& m : kIsaretler)
        d.label(QStringLiteral("LblX") + QLatin1String(m.kolon)).text = u.flag(m.kolon) ? QStringLiteral("X") : QString();
}

} // namespace

void UstYazi2Tasarimi(UstYaziDokumu& d)
{
    Band& b = d.addBand(BandType::PageHeader, 250.6);
    b.name = QStringLiteral("PageHeaderBand1");
    BelgeCizimi c(d, b);
    c.tutulanBaslik(0.0, 29.6, QStringLiteral("Sayın;"), kYazi);
    c.musteri(14.8, 29.6, 90, 4.2, kYazi, QStringLiteral("FTD"), 15, d.rowsOf(d.AQDekont));
    d.dataField(QStringLiteral("FTDADI")).font = kYazi; // the letters print the name in the plain font
    d.dataField(QStringLiteral("FTDPOSTAKODU")).content = Content::Value;
    deger(c.etiket(QStringLiteral("LblDosyaNo"), 21.4, 74.1, 60, kYazi));
    deger(c.etiket(QStringLiteral("LblKiymeti"), 21.4, 82.5, 60, kYazi));
    deger(c.etiket(QStringLiteral("LblBeyannameNo"), 133.6, 74.1, 195.8 - 133.6, kYazi));
    deger(c.etiket(QStringLiteral("LblBeyannameTarihi"), 133.6, 82.5, 195.8 - 133.6, kYazi));
    for (int i = 0; i < int(std::size(kSatirY)); ++i) {
        const double y = kSatirY[i];
        // Kind, number, date and amount each keep to their column; what is too
        // long for it is set smaller.
        const double tutarSonu = i == 1 ? 187.6 : 188.1;
        c.etiket(ad("LblTur", i + 1), 8.7, y, 102.7 - 8.7 - 1, kYazi).autoSize = false;
        deger(c.etiket(ad("LblNo", i + 1), 102.7, y, 140.8 - 102.7 - 0.6, i == 0 ? arial(9) : kYazi));
        deger(c.etiket(ad("LblTarih", i + 1), 140.8, y, 19, kYazi));
        sagda(c, ad("LblTutar", i + 1), tutarSonu, y, tutarSonu - (140.8 + 19 + 0.6));
    }
    sagda(c, QStringLiteral("LblToplam"), 188.4, 194.2, 60);
    for (const Isaret& m : kIsaretler)
        c.etiket(QStringLiteral("LblX") + QLatin1String(m.kolon), m.x, m.y, 4, kYazi);
    d.beforePrint = [&d](Report&) { hazirla(d); };
}

} // namespace kf
