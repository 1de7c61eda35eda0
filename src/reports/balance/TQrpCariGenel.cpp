#include "reports/balance/TQrpCariGenel.h"

#include <QLocale>

#include "core/DM1.h"
#include "core/helpers/YerelAyarlar.h"
#include "reports/statement/rules/CariDokumMetinleri.h"

namespace kf {

namespace {

using namespace report;

struct Kolon {
    const char* baslik;
    double x;
    double w;
    const char* etiket; // the detail's label ("" for a data field)
    const char* toplam; // the summary's label
};

// Firm name, tax number, then the five amounts right-aligned.
// Each amount column holds its caption and the largest amount, negative.
const Kolon kKolonlar[] = {
    {"Firma Adı", 0, 74, "", ""},
    {"Vergi No", 74.5, 24, "", ""},
    {"Devreden Bakiye", 99, 29.5, "LblDevredenBakiye", "LblToplamDevredenBakiye"},
    {"Dönem Borç", 129, 29.5, "LblBorc", "LblToplamBorc"},
    {"Dönem Alacak", 159, 29.5, "LblAlacak", "LblToplamAlacak"},
    {"Borç Bakiye", 189, 29.5, "LblBorcBakiye", "LblToplamBorcBakiye"},
    {"Alacak Bakiye", 219, 29.5, "LblAlacakBakiye", "LblToplamAlacakBakiye"},
};
constexpr double kParaX = 249;

Label& etiket(Band& b, Box at, const QString& ad, const QString& metin, const Font& f, Qt::Alignment a = Qt::AlignLeft)
{
    Label& l = b.label(at, metin, f, a);
    l.name = ad;
    return l;
}

Label& tutar(Band& b, const Kolon& k, double y, const char* ad, const Font& f)
{
    Label& l = etiket(b, {k.x, y, k.w, 4.5}, QLatin1String(ad), {}, f, Qt::AlignRight);
    l.autoSize = false;
    l.content = Content::Value;
    return l;
}

} // namespace

TQrpCariGenel::TQrpCariGenel(TDM1& dm)
{
    title = QStringLiteral("Tüm Firmalar Borç Alacak Bakiye Listesi");
    page.paper = PaperSize::Letter;
    page.orientation = Orientation::Landscape;
    page.top = page.bottom = page.left = page.right = 10;
    setRows(*dm.AQCariGenel);

    Band& baslik = addBand(BandType::Title, 22.0);
    baslik.name = QStringLiteral("QRBandBaslik");
    etiket(baslik, {0, 0, 60, 4.5}, QStringLiteral("LblHesapTuru"), QStringLiteral("Hesap Türü: YTL"), arial(10));
    baslik.system({baslik.width() - 40, 0, 40, 4.5}, SystemData::Date, arial(10), Qt::AlignRight).name =
        QStringLiteral("QRSysData1");
    Label& ust = etiket(baslik, {0, 6.3, baslik.width(), 6.5}, QStringLiteral("LblBaslik"),
                        QStringLiteral("TÜM FİRMALAR BORÇ,ALACAK,BAKİYE LİSTESİ"), times(14).bold(), Qt::AlignHCenter);
    ust.autoSize = false;
    etiket(baslik, {0, 14.8, 38, 4.5}, QStringLiteral("LblTarihAraligi"), QStringLiteral("Rapor Tarih Aralığı:"),
           arial(10));
    etiket(baslik, {39, 14.8, 80, 4.5}, QStringLiteral("LblRaporTarihAraligi"), {}, arial(10));

    Band& kolon = addBand(BandType::ColumnHeader, 8.5);
    kolon.name = QStringLiteral("QRBandKolon");
    for (const Kolon& k : kKolonlar) {
        // A caption wider than its amounts grows to the left, keeping its right edge.
        etiket(kolon, {k.x, 2, k.w, 4.5}, QStringLiteral("QRLabel") + QLatin1String(k.baslik), QString::fromUtf8(k.baslik),
               arial(10).bold(), k.x > 100 ? Qt::AlignRight : Qt::AlignLeft);
    }
    kolon.hline(0, 8.2, kolon.width()).name = QStringLiteral("QRShape1");

    Band& detay = addBand(BandType::Detail, 5.3);
    detay.name = QStringLiteral("QRBandDetay");
    const Font f9 = arial(9);
    DataField& ad = detay.field({kKolonlar[0].x, 0.5, kKolonlar[0].w, 4.2}, QStringLiteral("FTCGFIRMAADI"), f9);
    ad.name = QStringLiteral("QRDBTextFirmaAdi");
    ad.autoSize = false;
    DataField& vergi = detay.field({kKolonlar[1].x, 0.5, kKolonlar[1].w, 4.2}, QStringLiteral("VERGINOSTR"), f9);
    vergi.name = QStringLiteral("QRDBTextVergiNo");
    vergi.autoSize = false;
    vergi.content = Content::Value;
    for (int i = 2; i < 7; ++i)
        tutar(detay, kKolonlar[i], 0.5, kKolonlar[i].etiket, f9);
    etiket(detay, {kParaX, 0.5, 10, 4.2}, QStringLiteral("LblDetayPara"), {}, f9);

    Band& ozet = addBand(BandType::Summary, 8.5);
    ozet.name = QStringLiteral("QRBandOzet");
    ozet.hline(0, 0.3, ozet.width()).name = QStringLiteral("QRShape2");
    etiket(ozet, {0, 2, 50, 4.5}, QStringLiteral("LblGenelToplam"), QStringLiteral("GENEL TOPLAM:"), arial(10).bold());
    for (int i = 2; i < 7; ++i)
        tutar(ozet, kKolonlar[i], 2, kKolonlar[i].toplam, arial(9).bold());
    etiket(ozet, {kParaX, 2, 10, 4.5}, QStringLiteral("LblToplamPara"), {}, arial(9).bold());

    Band& alt = addBand(BandType::PageFooter, 8.5);
    alt.name = QStringLiteral("QRBandAltBilgi");
    alt.hline(0, 0.3, alt.width()).name = QStringLiteral("QRShape3");
    etiket(alt, {alt.width() - 30, 2, 14, 4.5}, QStringLiteral("LblSayfa"), QStringLiteral("Sayfa:"), arial(10));
    alt.system({alt.width() - 15, 2, 15, 4.5}, SystemData::PageNumber, arial(10), Qt::AlignRight).name =
        QStringLiteral("QRSysData2");

    beforePrint = [this](Report&) {
        ToplamDevredenBakiye = ToplamBorc = ToplamAlacak = ToplamBorcBakiye = ToplamAlacakBakiye = Money();
        const QString birim = CariParaBirimi(istek_.dovizCinsi, dokumLiraTuru_);
        label(QStringLiteral("LblDetayPara")).text = birim;
        label(QStringLiteral("LblToplamPara")).text = birim;
    };
    baslik.beforePrint = [this](Band&, bool&) {
        label(QStringLiteral("LblRaporTarihAraligi")).text = TarihAraligi();
        label(QStringLiteral("LblHesapTuru")).text = CariHesapTuru(istek_.dovizCinsi);
    };
    detay.beforePrint = [this](Band&, bool&) {
        RowSource* r = rows();
        auto para = [r](const char* kolon) { return r->value(QLatin1String(kolon)).value<Money>(); };
        Label& borcBakiye = label(QStringLiteral("LblBorcBakiye"));
        Label& alacakBakiye = label(QStringLiteral("LblAlacakBakiye"));
        borcBakiye.text = alacakBakiye.text = QStringLiteral("0");
        const Money bakiye = para("FTCGBAKIYE");
        if (bakiye > Money()) {
            borcBakiye.text = CariTutar(bakiye);
            ToplamBorcBakiye += bakiye;
        } else if (bakiye < Money()) {
            alacakBakiye.text = CariTutar(-bakiye);
            ToplamAlacakBakiye += -bakiye;
        }
        ToplamDevredenBakiye += para("FTCGDEVREDENBAKIYE");
        ToplamBorc += para("FTCGBORC");
        ToplamAlacak += para("FTCGALACAK");
        label(QStringLiteral("LblDevredenBakiye")).text = CariTutar(para("FTCGDEVREDENBAKIYE"));
        label(QStringLiteral("LblBorc")).text = CariTutar(para("FTCGBORC"));
        label(QStringLiteral("LblAlacak")).text = CariTutar(para("FTCGALACAK"));
    };
    ozet.beforePrint = [this](Band&, bool&) {
        label(QStringLiteral("LblToplamDevredenBakiye")).text = CariTutar(ToplamDevredenBakiye);
        label(QStringLiteral("LblToplamBorc")).text = CariTutar(ToplamBorc);
        label(QStringLiteral("LblToplamAlacak")).text = CariTutar(ToplamAlacak);
        label(QStringLiteral("LblToplamBorcBakiye")).text = CariTutar(ToplamBorcBakiye);
        label(QStringLiteral("LblToplamAlacakBakiye")).text = CariTutar(ToplamAlacakBakiye);
    };
}

void TQrpCariGenel::Ayarla(const RaporIstegi& istek, int dokumLiraTuru)
{
    istek_ = istek;
    dokumLiraTuru_ = dokumLiraTuru;
}

QString TQrpCariGenel::TarihAraligi() const
{
    if (!istek_.ilk.isValid() || !istek_.son.isValid())
        return {};
    const QString bicim = kisaTarihFormati();
    return QLocale().toString(istek_.ilk, bicim) + QStringLiteral("  -  ") + QLocale().toString(istek_.son, bicim);
}

} // namespace kf
