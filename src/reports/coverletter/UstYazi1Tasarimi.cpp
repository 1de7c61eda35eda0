// Format 1: the complete letter on A4 in one page header. Three lines name
// the client's work order and the declaration of the service invoice, the
// account table sums the debit note and the invoice less the advance, and
// twelve boxes mark the papers enclosed.
#include "platform/RowReader.h"
#include "reports/coverletter/UstYaziDokumu.h"
#include "reports/coverletter/rules/UstYazi1Hesabi.h"
#include "reports/document/BelgeCizimi.h"
#include "reports/engine/TextMeasure.h"

namespace kf {

namespace {

using namespace report;

// One font for every text of the letter; genislik measures with the same font, so the spacing
// matches what prints.
const Font kYazi = arial(10);

// The measurer is made on first use and reused by every later call.
double genislik(const QString& metin)
{
    static TextMeasure olcu;
    return olcu.width(kYazi, metin);
}

// A fixed text at (x, y); returns where the next piece starts, a blank apart.
double metin(BelgeCizimi& c, double x, double y, const QString& s)
{
    c.baslik(x, y, s, kYazi);
    // Example: for "tarih ve" at x = 42.6, the next piece starts at 42.6 plus the width of "tarih
    // ve" and of one space.
    return x + genislik(s) + genislik(QStringLiteral(" "));
}

// An amount, number or date of the letter in its box: never cut.
Label& kutuda(Label& l, Qt::Alignment a)
{
    l.alignment = a;
    l.autoSize = false;
    l.content = Content::Value;
    return l;
}

// A row of the account table: its caption, where the caption starts, and the name of the value
// label that hazirla fills.
struct HesapSatiri {
    const char* baslik;
    double baslikX;
    const char* etiket;
};

// The account table's rows, top to bottom.
const HesapSatiri kHesap[] = {
    {"DEKONT TOPLAMLARI", 14.8, "LblDekontToplami"}, {"HİZMET FATURA TUTARI", 14.8, "LblFaturaTutari"},
    {"TOPLAM", 52.9, "LblToplam"},                    {"ALINAN AVANS TUTARI", 14.8, "LblAvans"},
    {"KALAN BAKİYE", 42.3, "LblBakiye"},
};
// Row tops, paired by index with kHesap; they step by about 6.35 while each box is 6.6 tall, so
// neighbouring boxes share their edge.
constexpr double kHesapY[] = {158.8, 165.1, 171.4, 177.8, 184.2};

// The enclosure boxes: the column of the flag, or the further paper n (ALANnCHECK, ALANnSTR).
struct Vesaik {
    // Flag column of a named paper; nullptr for a further paper.
    const char* kolon;
    const char* ad; // nullptr: a further paper
    // The n of ALANnCHECK and ALANnSTR for a further paper; 0 for a named one.
    int ek;
};
constexpr double kVesaikY[] = {209.3, 215.6, 222.0};
constexpr double kVesaikX[] = {12.7, 61.4, 101.6, 141.8};
// Indexed [row][column] over kVesaikY and kVesaikX: the six named papers fill the first three
// columns of rows 1 and 2, further papers 1 and 2 take column 4 of those rows, and papers 3 to 6
// fill the third row.
const Vesaik kVesaikler[3][4] = {
    {{"BEYANNAMESURETI", "Beyanname Sureti", 0},
     {"HIZMETFATURAMIZ", "Hizmet Faturamız", 0},
     {"KONTROLBELGESI", "Kontrol Belgesi", 0},
     {nullptr, nullptr, 1}},
    {{"YATIRIMTESVIKBELGESI", "Yatırım Teşvik Belgesi", 0},
     {"BORCDEKONTUMUZ", "Borç Dekontumuz", 0},
     {"ONSTATUBELGESI", "Ön Statü Belgesi", 0},
     {nullptr, nullptr, 2}},
    {{nullptr, nullptr, 3}, {nullptr, nullptr, 4}, {nullptr, nullptr, 5}, {nullptr, nullptr, 6}},
};
// Printed in place of the name of a further paper that is not marked.
const QString kBosKagit = QStringLiteral(". . . . . . . . . . .");

// Names the label that prints the X, e.g. "LblXBEYANNAMESURETI" for a named paper or "LblXAlan3"
// for further paper 3; vesaikler creates the label and hazirla fills it under this same name.
QString isaretEtiketi(const Vesaik& v)
{
    return v.kolon ? QStringLiteral("LblX") + QLatin1String(v.kolon) : QStringLiteral("LblXAlan%1").arg(v.ek);
}

void mektup(UstYaziDokumu& d, BelgeCizimi& c)
{
    c.baslik(19.1, 42.3, QStringLiteral("Sayın;"), kYazi);
    c.musteri(33.9, 42.3, 80, 6.35, kYazi, QStringLiteral("FTD"), 57.1 - 33.9, d.rowsOf(d.AQDekont));
    d.dataField(QStringLiteral("FTDADI")).font = kYazi; // the letters print the name in the plain font
    d.dataField(QStringLiteral("FTDPOSTAKODU")).content = Content::Value;
    c.alan(QStringLiteral("BELGEYER"), 120.7, 52.9, 34, kYazi);
    c.alan(QStringLiteral("BELGETARIH"), 156.6, 52.9, 30, kYazi, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy"));

    // Line 1: the work order.
    DataField& tarih = c.alan(QStringLiteral("ISEMRITARIHI"), 19.1, 78.3, 41.6 - 19.1, kYazi, Qt::AlignRight,
                              QStringLiteral("dd/mm/yyyy"));
    // Fixed width and right-aligned, so the date ends at 19.1 + 22.5 = 41.6, just before "tarih
    // ve" starts at 42.6.
    tarih.autoSize = false;
    double x = metin(c, 42.6, 78.3, QStringLiteral("tarih ve"));
    // The box is 18.5 wide and the text after it starts at x + 19.5, a gap of 1; the declaration
    // boxes below keep the same gap.
    DataField& isEmriNo = c.alan(QStringLiteral("ISEMRINO"), x, 78.3, 18.5, kYazi, Qt::AlignHCenter);
    isEmriNo.autoSize = false;
    isEmriNo.content = Content::Value;
    metin(c, x + 19.5, 78.3, QStringLiteral("No'lu iş emrinize / talimatınıza istinaden Ithalat / İhracat işlemleri"));

    // Line 2: the declaration of the service invoice.
    x = metin(c, 12.7, 84.7, QStringLiteral("tamamlanan"));
    kutuda(c.etiket(QStringLiteral("LblMalKiymeti"), x, 84.7, 36.2, kYazi), Qt::AlignRight);
    x = metin(c, x + 37.2, 84.7, QStringLiteral("kıymetindeki"));
    kutuda(c.etiket(QStringLiteral("LblTescilTarihi"), x, 84.7, 23.5, kYazi), Qt::AlignHCenter);
    x = metin(c, x + 24.5, 84.7, QStringLiteral("tarih ve"));
    kutuda(c.etiket(QStringLiteral("LblTescilNo"), x, 84.7, 44.7, kYazi), Qt::AlignHCenter);

    // Spans from 12.7 to the band's right edge and wraps inside a box two text lines tall.
    Label& satir3 = c.baslik(12.7, 91.0,
                             QStringLiteral("sayılı Gümrük Giriş / Çıkış Beyannamesine ait hesap detayı ile işlemler "
                                            "ile ilgili evraklar ilişikte gönderilmiştir."),
                             kYazi, d.page.bandWidth() - 12.7);
    satir3.autoSize = false;
    satir3.wordWrap = true;
    satir3.box.h = 2 * BelgeCizimi::satir(kYazi);
    c.baslik(12.7, 101.6, QStringLiteral("Bilgilerinize rica ederiz."), kYazi);
    c.baslik(12.7, 116.4, QStringLiteral("Saygılarımızla;"), kYazi);
}

void hesapTablosu(BelgeCizimi& c)
{
    c.baslik(12.7, 148.2, QStringLiteral("HESAP DÖKÜMÜ") + QString(61, u' ') + u':', kYazi.underline());
    // Each row is a box from 12.7 to 108.2, with a divider at 69.8 between caption and value, and
    // the value right-aligned between 72.0 and 106.1.
    for (std::size_t i = 0; i < std::size(kHesap); ++i) {
        const double y = kHesapY[i];
        c.kutu(12.7, y, 95.5, 6.6);
        c.dikey(69.8, y, 6.6);
        c.baslik(kHesap[i].baslikX, y + 1.0, QString::fromUtf8(kHesap[i].baslik), kYazi);
        kutuda(c.etiket(QString::fromLatin1(kHesap[i].etiket), 72.0, y + 1.0, 106.1 - 72.0, kYazi), Qt::AlignRight);
    }
}

void vesaikler(UstYaziDokumu& d, BelgeCizimi& c)
{
    c.baslik(12.7, 203.2, QStringLiteral("EKTE GÖNDERİLEN VESAİKLER") + QString(31, u' ') + u':', kYazi.underline());
    for (std::size_t r = 0; r < std::size(kVesaikY); ++r)
        for (std::size_t k = 0; k < std::size(kVesaikX); ++k) {
            const Vesaik& v = kVesaikler[r][k];
            const double x = kVesaikX[k];
            const double y = kVesaikY[r];
            // A 6.6 × 5.0 box with its X label 2.1 inside it; the paper's name starts 8.5 right of
            // the box's left edge.
            c.kutu(x, y, 6.6, 5.0);
            c.etiket(isaretEtiketi(v), x + 2.1, y + 0.3, 3, kYazi);
            if (v.ad)
                c.baslik(x + 8.5, y + 0.3, QString::fromUtf8(v.ad), kYazi);
            else {
                // A long name is set smaller, then cut at the next box.
                const double son = k + 1 < std::size(kVesaikX) ? kVesaikX[k + 1] - 1 : d.page.bandWidth();
                Label& ad = kutuda(c.etiket(QStringLiteral("LblAlan%1").arg(v.ek), x + 8.5, y + 0.3, son - x - 8.5, kYazi),
                                   Qt::AlignLeft);
                ad.content = Content::Line;
                ad.minPointSize = 8;
            }
        }
}

// Runs just before printing, so the labels show the letter row and debit note as they are at that
// moment.
void hazirla(UstYaziDokumu& d)
{
    const RowReader u(d.AQUstYazi);
    const RowReader dekont(d.AQDekont);
    const QString seri = dekont.text("FTDFATURASERI").trimmed();
    const qint64 no = dekont.integer("FTDFATURANO");
    // The service invoice is looked up only when the series is non-blank and the number is
    // positive; otherwise the texts are computed with no invoice.
    const bool referans = !seri.isEmpty() && no > 0;
    const std::optional<HizmetFaturasi> fatura =
        referans ? HizmetFaturasiBul(seri, no, int(dekont.integer("FTDFATURAYIL"))) : std::nullopt;
    const UstYazi1Metinleri m =
        UstYazi1Hesapla(referans, fatura, u.money("DEKONTTOPLAM"), u.money("ALINANAVANSTUTARI"),
                        int(dekont.integer("FTDLIRATURU")));
    // These label names must match the ones created in mektup and hesapTablosu.
    const std::pair<const char*, QString> metinler[] = {
        {"LblMalKiymeti", m.MalKiymeti}, {"LblTescilTarihi", m.TescilTarihi}, {"LblTescilNo", m.TescilNo},
        {"LblDekontToplami", m.DekontToplami}, {"LblFaturaTutari", m.FaturaTutari}, {"LblToplam", m.Toplam},
        {"LblAvans", m.Avans}, {"LblBakiye", m.Bakiye}};
    for (const auto& [ad, s] : metinler)
        d.label(QString::fromLatin1(ad)).text = s;

    // A named paper prints X when its flag is set; further paper n prints X and the text of
    // ALANnSTR when ALANnCHECK is set, otherwise no X and the dotted blank.
    for (const auto& satir : kVesaikler)
        for (const Vesaik& v : satir) {
            if (v.kolon) {
                d.label(isaretEtiketi(v)).text = u.flag(v.kolon) ? QStringLiteral("X") : QString();
                continue;
            }
            const QByteArray n = QByteArray::number(v.ek);
            const bool isaretli = u.flag(("ALAN" + n + "CHECK").constData());
            d.label(isaretEtiketi(v)).text = isaretli ? QStringLiteral("X") : QString();
            d.label(QStringLiteral("LblAlan%1").arg(v.ek)).text =
                isaretli ? u.text(("ALAN" + n + "STR").constData()) : kBosKagit;
        }
}

} // namespace

void UstYazi1Tasarimi(UstYaziDokumu& d)
{
    // The whole letter is laid out in one page-header band, 263.3 high.
    Band& b = d.addBand(BandType::PageHeader, 263.3);
    b.name = QStringLiteral("PageHeaderBand1");
    BelgeCizimi c(d, b);
    mektup(d, c);
    hesapTablosu(c);
    vesaikler(d, c);
    // The callback holds a reference to d, so it may run only while the layout lives; it fills
    // texts at print time, not at design time.
    d.beforePrint = [&d](Report&) { hazirla(d); };
}

} // namespace kf
