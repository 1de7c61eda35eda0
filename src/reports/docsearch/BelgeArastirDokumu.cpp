/*
 * Builds the printed listing of the document search over the dataset it is given, with one detail
 * line per row. A title band holds the print time and heading; a column header band has a rule
 * under it; a page footer shows the page number. The kKolonlar table drives both the captions and
 * the data fields, so each caption shares its column's x and width. The report only reads rows:
 * the caller keeps the dataset open and owns it.
 */
#include "reports/docsearch/BelgeArastirDokumu.h"

#include "platform/Dataset.h"

namespace kf {

namespace {

using namespace report;

// One column of the listing: caption text, dataset field, left edge and width in mm, and alignment
// shared by caption and value.
struct Kolon {
    const char* baslik;
    const char* alan;
    double x;
    double w;
    Qt::Alignment hiza;
};

// Within the 195.9 mm of a Letter page between 10 mm margins: each caption
// over its own column, each column wide enough for its longest value (dates
// with their time) at a size it can still be read at.
const Kolon kKolonlar[] = {
    {"Belge No", "BELGEKODU", 0, 24, Qt::AlignLeft},
    {"Belge Tarihi", "BELGETARIHI", 24.5, 22, Qt::AlignHCenter},
    {"Belge Adı", "BELGEADI", 47, 36, Qt::AlignLeft},
    {"Tutar", "FTTUTAR", 83.5, 26, Qt::AlignRight},
    {"Dek.Sıra No", "DEKONTSIRANO", 110, 20, Qt::AlignHCenter},
    {"Dek.Tarihi", "DEKONTTARIHI", 130.5, 22, Qt::AlignHCenter},
    {"Firma", "DEKONTFIRMA", 153, 42.9, Qt::AlignLeft},
};

} // namespace

BelgeArastirDokumu::BelgeArastirDokumu(Dataset& ds)
{
    rapor.title = QStringLiteral("Dekont Belge Dökümü");
    rapor.page.paper = PaperSize::Letter;
    rapor.page.orientation = Orientation::Portrait;
    rapor.page.top = rapor.page.bottom = rapor.page.left = rapor.page.right = 10;
    // Prints the title and column captions even when the search found no rows.
    rapor.printIfEmpty = true;
    rapor.setRows(ds);
    // g is the printable width; it right-aligns the time and the page number, so the time box
    // spans g-50 to g.
    const double g = rapor.page.bandWidth();

    Band& baslik = rapor.addBand(BandType::Title, 14);
    SystemField& zaman = baslik.system({g - 50, 0, 50, 5}, SystemData::DateTime, arial(9), Qt::AlignRight);
    zaman.name = QStringLiteral("QRSysData1");
    zaman.autoSize = false;
    Label& ust = baslik.label({0, 6, g, 6}, QStringLiteral("DEKONT BELGE LİSTESİ"), arial(12).bold(), Qt::AlignHCenter);
    ust.name = QStringLiteral("QRLabel1");
    ust.autoSize = false;

    Band& kolonlar = rapor.addBand(BandType::ColumnHeader, 7);
    kolonlar.frame.bottom = true;
    Band& detay = rapor.addBand(BandType::Detail, 5);
    for (const Kolon& k : kKolonlar) {
        Label& l = kolonlar.label({k.x, 1, k.w, 5}, QString::fromUtf8(k.baslik), arial(10).bold(), k.hiza);
        // Names follow the field, for example CapBELGEKODU for the caption and DbBELGEKODU for the
        // value.
        l.name = QStringLiteral("Cap") + QLatin1String(k.alan);
        l.autoSize = false;
        DataField& d = detay.field({k.x, 0.5, k.w, 4.2}, QLatin1String(k.alan), arial(9), k.hiza);
        d.name = QStringLiteral("Db") + QLatin1String(k.alan);
        // With autoSize off each value is clipped to its column, so a long firm name cannot run
        // past the page edge.
        d.autoSize = false;
        if (QLatin1String(k.alan) == QLatin1String("BELGEKODU"))
            d.content = Content::Value; // a document's number
    }

    Band& alt = rapor.addBand(BandType::PageFooter, 7);
    alt.frame.top = true;
    // The page-number box ends at the right margin; the text reads "Sayfa No: " followed by the
    // number.
    SystemField& sayfa = alt.system({g - 40, 1.5, 40, 5}, SystemData::PageNumber, arial(9), Qt::AlignRight);
    sayfa.name = QStringLiteral("QRSysDataSayfa");
    sayfa.prefix = QStringLiteral("Sayfa No: ");
    sayfa.autoSize = false;
}

} // namespace kf
