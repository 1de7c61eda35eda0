// The bands of the five lists: one frame (title, column header, numbered
// detail rows, summary, page number) with the columns of each list.
#include "reports/lists/ListeRaporu.h"

#include <array>

#include "core/DM1.h"
#include "platform/RowReader.h"
#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/run/rules/RaporEkrani.h"

namespace kf {

namespace {

using namespace report;

// A column of the detail band: its caption, the field it prints or, with no
// field, the label the detail handler fills (named "Lbl" + name).
struct Kolon {
    const char* baslik;
    const char* alan;
    const char* ad;
    double x;
    double w;
    Qt::Alignment hiza = Qt::AlignLeft;
    bool dar = false; // Arial Narrow
};

constexpr Qt::Alignment S = Qt::AlignRight;
constexpr Qt::Alignment O = Qt::AlignHCenter;

// The widths hold the longest value each column can print: dates with their
// time, tax numbers of 15 digits, the largest amount an edit takes (set
// smaller where the font's own size has no room); names are cut at the right.
const Kolon kTahsilatKolonlari[] = {
    {"Türü", "FTTMTAHSILTURUSTR", nullptr, 8.5, 25},
    {"Mak/Ban/Çek No", nullptr, "MakbuzNo", 34, 29.5, Qt::AlignLeft, true},
    {"Tarih", "FTTAHSILMAKBUZUTARIHI", nullptr, 64, 25.5},
    {"Firma Ünvanı", "FTTMADI", nullptr, 90, 33},
    {"Vergi No", "FTTMVERGINO", nullptr, 123.5, 20},
    {"Tutarı", "FTTMTOPLAMTUTAR", nullptr, 144, 44, S},
    {"", nullptr, "Dvz", 188.5, 7.3},
};
const Kolon kTediyeKolonlari[] = {
    {"Makbuz No", "FTTEDIYEMAKBUZNOSTR", nullptr, 8.5, 29.5},
    {"Tarih", "FTTEDIYEMAKBUZUTARIHI", nullptr, 38.5, 25.5},
    {"Firma Ünvanı", "FTTDADI", nullptr, 64.5, 58.5},
    {"Vergi No", "FTTDVERGINO", nullptr, 123.5, 20},
    {"Tutarı", "FTTDTOPLAMTUTAR", nullptr, 144, 44, S},
    {"", nullptr, "Dvz", 188.5, 7.3},
};
const Kolon kDekontKolonlari[] = {
    {"Makbuz No", "FTDSIRANO", nullptr, 8.5, 22, O},
    {"Tarih", "FTDTARIH", nullptr, 31, 25.5},
    {"Firma Ünvanı", "FTDADI", nullptr, 57, 66},
    {"Vergi No", "FTDVERGINO", nullptr, 123.5, 20},
    {"Tutarı", "FTDTOPLAMTUTAR", nullptr, 144, 44, S},
    {"", nullptr, "Dvz", 188.5, 7.3},
};
const Kolon kFaturaKolonlari[] = {
    {"Fatura No", "FTFATURASERINOSTR", nullptr, 6.5, 22, O, true},
    {"Tarih", "FTFATURATARIHI", nullptr, 29, 20.5},
    {"Dos.No", "FTDOSYANOSTR", nullptr, 50, 18, O},
    {"Firma Ünvanı", "FTADI", nullptr, 68.5, 22},
    {"V.No", "FTVERGINO", nullptr, 91, 18},
    {"Beyanname No", "FTTESCILNO", nullptr, 109.5, 24},
    {"Tes.Tarih", "FTTESCILTARIHI", nullptr, 134, 20},
    {"Bey. KDV Tutar", "FTBEYANNAMEKDVTUTARI", nullptr, 154.5, 24, S},
    {"CIF Değeri", "FTCIFKIYMETI", nullptr, 179, 24, S},
    {"KDVsiz Tutar", nullptr, "Net", 203.5, 24, S},
    {"Toplam Fat. Tutarı", "FTTOPLAMTUTAR", nullptr, 228, 24, S},
    {"", nullptr, "Dvz", 252.5, 6.5},
};
const Kolon kFirmaFaturaKolonlari[] = {
    {"Fatura No", "FTFATURASERINOSTR", nullptr, 6.5, 22, O, true},
    {"Tarih", "FTFATURATARIHI", nullptr, 29, 22},
    {"İthalatçı/İhracatçı Firma", "FTITHALATCIIHRACACATCI", nullptr, 51.5, 44},
    {"Beyanname No", "FTTESCILNO", nullptr, 96, 25},
    {"T.Tarih", "FTTESCILTARIHI", nullptr, 121.5, 22},
    {"Dosya No", "FTDOSYANOSTR", nullptr, 144, 23},
    {"Bey.KDV Tutarı", "FTBEYANNAMEKDVTUTARI", nullptr, 167.5, 25, S},
    {"CIF Değeri", "FTCIFKIYMETI", nullptr, 193, 25, S},
    {"Kom/KDV'siz Tutar", nullptr, "Net", 218.5, 25, S},
    {"T.Fatura Tutarı", "FTTOPLAMTUTAR", nullptr, 244, 25, S},
    {"", nullptr, "Dvz", 269.5, 7},
};

// The text columns: names, cut at the right. Every other column prints a value whole.
bool metinKolonu(const char* alan)
{
    for (const char* a : {"FTTMTAHSILTURUSTR", "FTTMADI", "FTTDADI", "FTDADI", "FTADI", "FTITHALATCIIHRACACATCI"})
        if (qstrcmp(a, alan) == 0)
            return true;
    return false;
}

std::span<const Kolon> kolonlar(int tur)
{
    switch (tur) {
    case 0: return kTahsilatKolonlari;
    case 1: return kTediyeKolonlari;
    case 2: return kDekontKolonlari;
    case 3: return kFaturaKolonlari;
    default: return kFirmaFaturaKolonlari;
    }
}

const Kolon& kolon(int tur, const char* alan)
{
    for (const Kolon& k : kolonlar(tur))
        if ((k.alan && qstrcmp(k.alan, alan) == 0) || (k.ad && qstrcmp(k.ad, alan) == 0)) return k;
    throw std::logic_error("list column missing");
}

Label& kutu(Band& b, Box at, const QString& ad, const Font& f, Qt::Alignment hiza, const QString& metin = {})
{
    Label& l = b.label(at, metin, f, hiza | Qt::AlignTop);
    l.name = ad;
    l.autoSize = false;
    return l;
}

} // namespace

void ListeRaporu::duzeniKur()
{
    const double genislik = tanim.bantGenisligi;
    const bool firmaListesi = tanim.tur == 4;
    const Font veri = faturaListesi_ ? arial(8) : arial(10);

    // Title: currency, print date, the period with the layout's suffix.
    Band& baslik = rapor.addBand(BandType::Title, firmaListesi ? 28.3 : 22.0);
    baslik.name = QStringLiteral("TitleBand1");
    kutu(baslik, {0, 0, 70, 5}, QStringLiteral("LblHesapTuru"), arial(10), Qt::AlignLeft,
         QStringLiteral("Hesap Türü: YTL"));
    SystemField& tarih = baslik.system({genislik - 40, 0, 40, 5}, SystemData::Date, arial(10), Qt::AlignRight);
    tarih.name = QStringLiteral("QRSysData1");
    tarih.autoSize = false;
    kutu(baslik, {0, firmaListesi ? 10.6 : 12.7, genislik, 7}, QStringLiteral("LblBaslik"),
         times(14).bold().underline(), Qt::AlignHCenter);
    if (firmaListesi) {
        kutu(baslik, {0, 21.2, 18, 6}, QStringLiteral("LblFirmaBaslik"), times(12), Qt::AlignLeft,
             QStringLiteral("FİRMA:"));
        kutu(baslik, {18, 21.2, genislik - 18, 6}, QStringLiteral("LblFirma"), times(12), Qt::AlignLeft);
    }

    // Column captions on every page, with a rule under them.
    Band& kolonBasligi = rapor.addBand(BandType::ColumnHeader, 11.1);
    kolonBasligi.name = QStringLiteral("ColumnHeaderBand1");
    const Font baslikYazisi = (tanim.tur == 3 ? arial(9) : arial(10)).bold();
    const double noW = faturaListesi_ ? 6.0 : 8.0;
    kutu(kolonBasligi, {0, 1, noW, 9}, QStringLiteral("CapNo"), baslikYazisi, Qt::AlignHCenter, QStringLiteral("No"));
    for (const Kolon& k : kolonlar(tanim.tur)) {
        Label& l = kutu(kolonBasligi, {k.x, 1, k.w, 9}, QStringLiteral("Cap") + QString::fromLatin1(k.alan ? k.alan : k.ad),
                        baslikYazisi, k.hiza, QString::fromUtf8(k.baslik));
        l.wordWrap = true;
    }
    kolonBasligi.hline(0, 10.6, genislik);

    // One numbered row per document.
    Band& detay = rapor.addBand(BandType::Detail, 6.3);
    detay.name = QStringLiteral("DetailBand1");
    SystemField& no = detay.system({0, 1, noW, 5}, SystemData::DetailNumber, veri, Qt::AlignHCenter);
    no.name = QStringLiteral("QRSysDataNo");
    no.autoSize = false;
    for (const Kolon& k : kolonlar(tanim.tur)) {
        const Font f = k.dar ? arialNarrow(faturaListesi_ ? 8 : 9) : (tanim.tur == 0 && qstrcmp(k.baslik, "Türü") == 0 ? arial(9) : veri);
        if (k.alan) {
            // Dates print with their stored time.
            DataField& d = detay.field({k.x, 1, k.w, 5}, QString::fromLatin1(k.alan), f, k.hiza | Qt::AlignTop);
            d.name = QStringLiteral("Db") + QString::fromLatin1(k.alan);
            d.autoSize = false;
            d.content = metinKolonu(k.alan) ? Content::Text : Content::Value;
        } else {
            kutu(detay, {k.x, 1, k.w, 5}, QStringLiteral("Lbl") + QString::fromLatin1(k.ad), f, k.hiza).content =
                Content::Value;
        }
    }

    // Totals after the last row.
    Band& ozet = rapor.addBand(BandType::Summary, 14.3);
    ozet.name = QStringLiteral("SummaryBand1");
    ozet.hline(0, 0.5, genislik);
    if (faturaListesi_) faturaBantlari();
    else makbuzBantlari();

    // "Sayfa No:" at the foot of every page.
    Band& altBilgi = rapor.addBand(BandType::PageFooter, 8.5);
    altBilgi.name = QStringLiteral("PageFooterBand1");
    SystemField& sayfa = altBilgi.system({genislik - 40, 2, 40, 5}, SystemData::PageNumber, arial(10), Qt::AlignRight);
    sayfa.name = QStringLiteral("QRSysDataSayfa");
    sayfa.prefix = QStringLiteral("Sayfa No: ");
    sayfa.autoSize = false;

    rapor.beforePrint = [this](Report& r) {
        makbuzToplami = {};
        faturaToplami = {};
        const int doviz = istek_.dovizCinsi;
        r.label(QStringLiteral("LblHesapTuru")).text = RaporHesapTuruMetni(doviz);
        r.label(QStringLiteral("LblBaslik")).text =
            RaporBaslikSatiri(istek_.ilk, istek_.son, QString::fromUtf8(tanim.baskiSoneki));
        if (tanim.tur == 4) {
            QString ad;
            if (ds.isOpen() && !ds.isEmpty()) {
                const int eski = ds.recNo();
                ds.first();
                ad = ds.field(QStringLiteral("FTADI")).asString();
                ds.setRecNo(eski);
            }
            r.label(QStringLiteral("LblFirma")).text = ad;
        }
    };
}

void ListeRaporu::makbuzBantlari()
{
    const char* tutarAlani = tanim.tur == 0 ? "FTTMTOPLAMTUTAR" : tanim.tur == 1 ? "FTTDTOPLAMTUTAR" : "FTDTOPLAMTUTAR";
    const char* liraAlani = tanim.tur == 0 ? "FTTMLIRATURU" : tanim.tur == 1 ? "FTTDLIRATURU" : "FTDLIRATURU";
    const Kolon& t = kolon(tanim.tur, tutarAlani);
    const Kolon& d = kolon(tanim.tur, "Dvz");
    Band& ozet = *rapor.band(QStringLiteral("SummaryBand1"));
    // The old-lira total runs to many digits: its box reaches well left of the
    // amount column, its caption stands before the box.
    const double toplamX = t.x + t.w - 68;
    for (int satir = 0; satir < 2; ++satir) {
        const double y = 2 + satir * 5.6;
        const QString n = QString::number(satir + 1);
        kutu(ozet, {toplamX - 45.5, y, 45, 5.5}, QStringLiteral("LblToplamBaslik") + n, times(11), Qt::AlignRight);
        kutu(ozet, {toplamX, y, 68, 5.5}, QStringLiteral("LblToplam") + n, arial(10), Qt::AlignRight).content =
            Content::Value;
        kutu(ozet, {d.x, y, d.w, 5.5}, QStringLiteral("LblToplamBirim") + n, arial(10), Qt::AlignLeft);
    }
    rapor.band(QStringLiteral("DetailBand1"))->beforePrint = [this, tutarAlani, liraAlani](Band& b, bool&) {
        const int lira = int(ds.field(QString::fromLatin1(liraAlani)).asInteger());
        makbuzToplami.ekle(lira, ds.field(QString::fromLatin1(tutarAlani)).asMoney());
        b.report().label(QStringLiteral("LblDvz")).text = LiraTuruKisaMetni(lira);
        if (tanim.tur == 0)
            b.report().label(QStringLiteral("LblMakbuzNo")).text = TahsilMakbuzNoKolonu(
                int(ds.field(QStringLiteral("FTTAHSILTURU")).asInteger()),
                ds.field(QStringLiteral("FTTAHSILMAKBUZUSERINO")).asString(),
                ds.field(QStringLiteral("FTTAHSILMAKBUZUSIRANO")).asInteger(),
                ds.field(QStringLiteral("FTTMBANKAHESAPNO")).asString(), ds.field(QStringLiteral("FTTCEKNO")).asString());
    };
    ozet.beforePrint = [this](Band& b, bool&) {
        Report& r = b.report();
        const int doviz = istek_.dovizCinsi;
        r.label(QStringLiteral("LblToplamBaslik1")).text = ToplamBasligi(doviz);
        r.label(QStringLiteral("LblToplam1")).text = ListeTutarMetni(makbuzToplami.GenelToplam);
        r.label(QStringLiteral("LblToplamBirim1")).text = ToplamBirimi(doviz);
        const bool ytl = doviz != 2 && doviz != 3;
        r.label(QStringLiteral("LblToplamBaslik2")).text = ytl ? QStringLiteral("(TRY):") : QString();
        r.label(QStringLiteral("LblToplam2")).text = ytl ? ListeTutarMetni(makbuzToplami.GenelToplamYTL) : QString();
        r.label(QStringLiteral("LblToplamBirim2")).text = ytl ? QStringLiteral("TRY") : QString();
    };
}

void ListeRaporu::faturaBantlari()
{
    const bool firmaListesi = tanim.tur == 4;
    Band& ozet = *rapor.band(QStringLiteral("SummaryBand1"));
    const char* tutarlar[] = {"FTBEYANNAMEKDVTUTARI", "FTCIFKIYMETI", "Net", "FTTOPLAMTUTAR"};
    const Kolon& ilk = kolon(tanim.tur, tutarlar[0]);
    const Kolon& d = kolon(tanim.tur, "Dvz");
    const Font yazi = arial(8);
    for (int satir = 0; satir < 2; ++satir) {
        const double y = 2 + satir * 5.0;
        const QString n = QString::number(satir + 1);
        if (satir == 0)
            kutu(ozet, {ilk.x - 30, y, 29, 4.5}, QStringLiteral("LblToplamBaslik"), firmaListesi ? yazi : yazi.bold(),
                 Qt::AlignRight, firmaListesi ? QStringLiteral("TOPLAM") : QStringLiteral("Toplam:"));
        for (int i = 0; i < 4; ++i) {
            const Kolon& k = kolon(tanim.tur, tutarlar[i]);
            kutu(ozet, {k.x, y, k.w, 4.5}, QStringLiteral("LblToplam%1_%2").arg(i + 1).arg(n), yazi, Qt::AlignRight)
                .content = Content::Value;
        }
        kutu(ozet, {d.x, y, d.w, 4.5}, QStringLiteral("LblToplamBirim") + n, yazi, Qt::AlignLeft);
    }
    rapor.band(QStringLiteral("DetailBand1"))->beforePrint = [this](Band& b, bool&) {
        const RowReader f(ds);
        const int lira = int(f.integer("FTLIRATURU"));
        const Money net = FaturaNetTutari(int(f.integer("FTFATURATIPKODU")), f.money("FTKOMISYONTUTARI"),
                                          f.money("FTONTOPLAMTUTAR"));
        faturaToplami.ekle(lira, f.money("FTBEYANNAMEKDVTUTARI"), f.money("FTCIFKIYMETI"), net,
                           f.money("FTTOPLAMTUTAR"));
        b.report().label(QStringLiteral("LblNet")).text = ListeTutarMetni(FaturaNetGosterim(lira, net));
        b.report().label(QStringLiteral("LblDvz")).text = LiraTuruKisaMetni(lira);
    };
    // A TRY list's first line is in old lira, a million times the amounts:
    // up to 21 digits before the decimals, more than a column holds. Its four
    // totals then stand on two rows, each box reaching left to the total before
    // it on its row (the first to the caption, which moves left for them), and
    // the new-lira line below them.
    std::array<Box, 4> yanYana, basamakli;
    const double basamak = 4.3;
    const Box baslikYeri = {ilk.x - 30, 2, 29, 4.5};
    const Box eskiLiraBaslikYeri = {ilk.x - 55, 2, 29, 4.5};
    for (int i = 0; i < 4; ++i) {
        const Kolon& k = kolon(tanim.tur, tutarlar[i]);
        yanYana[std::size_t(i)] = {k.x, 2, k.w, 4.5};
        const double sol = i < 2 ? eskiLiraBaslikYeri.x + eskiLiraBaslikYeri.w + 0.5
                                 : basamakli[std::size_t(i - 2)].x + basamakli[std::size_t(i - 2)].w + 0.5;
        basamakli[std::size_t(i)] = {sol, 2 + (i % 2) * basamak, k.x + k.w - sol, 4.5};
    }
    const double ozetBoyu = ozet.height;
    ozet.beforePrint = [this, yanYana, basamakli, baslikYeri, eskiLiraBaslikYeri, ozetBoyu, basamak](Band& b, bool&) {
        Report& r = b.report();
        const int doviz = istek_.dovizCinsi;
        const bool eskiLira = doviz != 2 && doviz != 3;
        r.label(QStringLiteral("LblToplamBaslik")).box = eskiLira ? eskiLiraBaslikYeri : baslikYeri;
        for (int i = 0; i < 4; ++i)
            r.label(QStringLiteral("LblToplam%1_1").arg(i + 1)).box =
                (eskiLira ? basamakli : yanYana)[std::size_t(i)];
        const double ikinci = eskiLira ? 2 + 2 * basamak : 7;
        for (int i = 0; i < 4; ++i)
            r.label(QStringLiteral("LblToplam%1_2").arg(i + 1)).box.y = ikinci;
        r.label(QStringLiteral("LblToplamBirim2")).box.y = ikinci;
        b.height = std::max(ozetBoyu, ikinci + 4.5 + 0.5);
        const auto metinler = [](const auto& t) {
            return std::array<QString, 4>{ListeTutarMetni(t.BeyannameKDV), ListeTutarMetni(t.CIF),
                                          ListeTutarMetni(t.Komisyon), ListeTutarMetni(t.Genel)};
        };
        const std::array<QString, 4> satirlar[] = {metinler(faturaToplami.ilk), metinler(faturaToplami.ytl)};
        const bool ytl = doviz != 2 && doviz != 3;
        for (int satir = 0; satir < 2; ++satir) {
            const bool yaz = satir == 0 || ytl;
            for (int i = 0; i < 4; ++i)
                r.label(QStringLiteral("LblToplam%1_%2").arg(i + 1).arg(satir + 1)).text =
                    yaz ? satirlar[satir][std::size_t(i)] : QString();
            r.label(QStringLiteral("LblToplamBirim%1").arg(satir + 1)).text =
                !yaz ? QString() : satir == 0 ? ToplamBirimi(doviz) : QStringLiteral("TRY");
        }
    };
}

} // namespace kf
