#include "reports/incomeexpense/TfrmGelirGiderRaporlari.h"

#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "reports/run/AnAdlari.h"
#include "reports/statement/rules/CariDokumMetinleri.h"

namespace kf {

namespace {

using namespace report;

const QColor kGiderRengi(128, 0, 128); // purple
const QString kNot = QStringLiteral("Bu raporda yabancı dövizle yapılan işlemler yer almaz!");

struct Kolon {
    const char* ad;
    const char* baslik;
    double x;
    double w;
    Qt::Alignment hiza;
};

// The detailed report's columns, left to right.
// Each amount column holds the largest amount an edit takes.
const Kolon kKolonlar[] = {
    {"LblTur", "Tür", 0, 10, Qt::AlignLeft},
    {"LblBelgeTipi", "Belge Tipi", 10.3, 26, Qt::AlignLeft},
    {"LblBelgeTarihi", "Belge Tarihi", 36.8, 18.5, Qt::AlignLeft},
    {"LblBelgeNo", "Belge No", 55.8, 27, Qt::AlignLeft},
    {"LblFirmaAdi", "Firma Adı", 83.3, 59, Qt::AlignLeft},
    {"LblTutar", "Tutar", 143, 23.5, Qt::AlignRight},
    {"LblKdvOran", "KDV%", 167, 9.5, Qt::AlignRight},
    {"LblKdvTutar", "Kdv Tutar", 177, 23.5, Qt::AlignRight},
    {"LblGelir", "Gelir", 201, 23.5, Qt::AlignRight},
    {"LblGider", "Gider", 225, 27, Qt::AlignRight},
    {"LblDoviz", "Döviz", 254, 9, Qt::AlignLeft},
    {"LblKapali", "Açk/Kpl", 263.5, 13.5, Qt::AlignLeft},
};

Label& etiket(Band& b, Box at, const QString& ad, const QString& metin, const Font& f,
              Qt::Alignment a = Qt::AlignLeft)
{
    Label& l = b.label(at, metin, f, a);
    l.name = ad;
    l.autoSize = false;
    // Right-aligned labels are amounts; the dates and numbers are named below.
    if (a & Qt::AlignRight)
        l.content = Content::Value;
    return l;
}

QString tutar(Money m) { return CariTutar(m); }

Money para(RowSource* r, const char* kolon) { return r->value(QLatin1String(kolon)).value<Money>(); }

} // namespace

TfrmGelirGiderRaporlari::TfrmGelirGiderRaporlari(TDM1& dm) : dm_(dm)
{
    kur(QuickRepDetayli, true);
    kur(QuickRepOzet, false);
}

TfrmGelirGiderRaporlari::~TfrmGelirGiderRaporlari() = default;

// A year's report names the same few thousand firms on every page: each is
// asked of the database once per preparation.
QString TfrmGelirGiderRaporlari::firmaAdi(const QString& adresId)
{
    if (FirmaAdlari)
        return FirmaAdlari->ad(adresId);
    auto it = firmaAdlari_.constFind(adresId);
    if (it == firmaAdlari_.cend())
        it = firmaAdlari_.insert(adresId, FirmaAdiGetir(adresId));
    return *it;
}

void TfrmGelirGiderRaporlari::SatirlariAl(RowSource& satirlar)
{
    QuickRepDetayli.setRows(&satirlar);
    QuickRepOzet.setRows(&satirlar);
}

void TfrmGelirGiderRaporlari::OzetBantlariniGizle()
{
    for (const auto& b : QuickRepOzet.bands())
        if (b->type() == BandType::ColumnHeader || b->type() == BandType::Detail)
            b->height = 0;
}

void TfrmGelirGiderRaporlari::kur(Report& r, bool detayli)
{
    r.title = detayli ? QStringLiteral("GELİR-GİDER RAPORU (DETAYLI)") : QStringLiteral("GELİR-GİDER ÖZET RAPORU");
    r.page.paper = PaperSize::A4;
    r.page.orientation = detayli ? Orientation::Landscape : Orientation::Portrait;
    r.page.top = r.page.bottom = r.page.left = r.page.right = 10;
    r.setRows(*dm_.AQFTGelirGiderRaporTemp);
    const Font f9 = arial(9);
    const Font kalin = arial(10).bold();

    // Page header: the title and the period.
    Band& ust = r.addBand(BandType::PageHeader, detayli ? 13.5 : 27.5);
    ust.name = QStringLiteral("PageHeaderBand1");
    const double baslikY = detayli ? 0.5 : 10.6;
    etiket(ust, {0, baslikY, ust.width(), 5}, QStringLiteral("LblBaslik"), r.title, kalin,
           detayli ? Qt::AlignLeft : Qt::AlignHCenter);
    etiket(ust, {0, baslikY + 5.5, 120, 4.5}, QStringLiteral("LblDonem"), {}, f9);
    if (!detayli) {
        etiket(ust, {107, 22, 30, 4.5}, QStringLiteral("LblKdvTutarlari"), QStringLiteral("Kdv Tutarları"), kalin,
               Qt::AlignRight);
        etiket(ust, {140, 22, 40, 4.5}, QStringLiteral("LblGelirGider"), QStringLiteral("Gelirler / Giderler"), kalin,
               Qt::AlignRight);
    }
    ust.beforePrint = [this, &r](Band&, bool&) {
        r.label(QStringLiteral("LblDonem")).text = GelirGiderDonemMetni(RaporTuru, RaporYili, RaporAyi);
    };

    // Column header: the captions; a new page starts its own totals here.
    Band& kolon = r.addBand(BandType::ColumnHeader, 7.4);
    kolon.name = QStringLiteral("ColumnHeaderBand1");
    if (detayli) {
        for (const Kolon& k : kKolonlar)
            etiket(kolon, {k.x, 1.5, k.w, 4.5}, QStringLiteral("Baslik") + QLatin1String(k.ad),
                   QString::fromUtf8(k.baslik), arial(9).bold(), k.hiza);
        kolon.hline(0, 7.1, kolon.width());
    }
    kolon.beforePrint = [this](Band&, bool&) { SayfaToplami = {}; };

    // Detail: one document.
    Band& detay = r.addBand(BandType::Detail, 5.8);
    detay.name = QStringLiteral("DetailBand1");
    if (detayli)
        for (const Kolon& k : kKolonlar)
            etiket(detay, {k.x, 0.6, k.w, 4.5}, QLatin1String(k.ad), {},
                   k.ad == QByteArrayView("LblBelgeNo") ? arial(8) : f9, k.hiza);
    if (detayli)
        for (const char* ad : {"LblBelgeTarihi", "LblBelgeNo"})
            r.label(QLatin1String(ad)).content = Content::Value;
    detay.beforePrint = [this, &r, detayli](Band&, bool&) {
        if (!detayli)
            return; // the summary report prints no line, it only adds up
        RowSource* s = r.rows();
        const int gg = s->value(QStringLiteral("GELIRGIDER")).toInt();
        const int tip = s->value(QStringLiteral("BELGETIPI")).toInt();
        const bool kapali = s->value(QStringLiteral("KAPALI")).toBool();
        const bool kdvli = tip == 0 || tip == 6 || tip == 8;
        auto yaz = [&](const char* ad, const QString& metin) {
            Label& l = r.label(QLatin1String(ad));
            l.text = metin;
            l.font.color = gg == 1 ? kGiderRengi : QColor(Qt::black);
        };
        yaz("LblTur", gg == 0 ? QStringLiteral("Gelir-") : gg == 1 ? QStringLiteral("Gider-") : QStringLiteral("?"));
        yaz("LblBelgeTipi", GelirGiderBelgeTipi.metin(tip));
        yaz("LblBelgeTarihi", s->value(QStringLiteral("BELGETARIHI")).toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")));
        yaz("LblBelgeNo", s->value(QStringLiteral("BELGENO")).toString());
        yaz("LblFirmaAdi", firmaAdi(s->value(QStringLiteral("ADRESID")).toString()));
        const Money net = para(s, "TUTAR");
        yaz("LblTutar", gg == 1 && !net.isZero() ? tutar(net) : QString());
        yaz("LblKdvOran", kdvli ? tutar(para(s, "KDVORAN")) : QString());
        yaz("LblKdvTutar", kdvli ? tutar(para(s, "KDVTUTAR")) : QString());
        const QString toplam = kapali ? tutar(para(s, "TOPLAMTUTAR")) : QString();
        yaz("LblGelir", gg == 0 ? toplam : QString());
        yaz("LblGider", gg == 0 ? QString() : toplam);
        yaz("LblDoviz", s->value(QStringLiteral("DOVIZCINSI")).toInt() == 0 ? QStringLiteral("TL(E)") : QStringLiteral("TRY"));
        yaz("LblKapali", tip == 0 || tip == 4 || tip == 6 ? (kapali ? QStringLiteral("Kapalı") : QStringLiteral("Açık")) : QString());
    };
    detay.afterPrint = [this, &r](Band&, bool basildi) {
        if (!basildi)
            return;
        RowSource* s = r.rows();
        const int gg = s->value(QStringLiteral("GELIRGIDER")).toInt();
        const int doviz = s->value(QStringLiteral("DOVIZCINSI")).toInt();
        const Money kdv = para(s, "KDVTUTAR");
        // An open invoice's gross amount is stored as 0: only its VAT counts.
        const Money toplam = para(s, "TOPLAMTUTAR");
        SayfaToplami.ekle(gg, doviz, kdv, toplam);
        RaporToplami.ekle(gg, doviz, kdv, toplam);
    };

    // Summary: the report's totals, the VAT difference and the verdict.
    Band& ozet = r.addBand(BandType::Summary, detayli ? 33.9 : 46.6);
    ozet.name = QStringLiteral("SummaryBand1");
    ozet.hline(0, 0.3, ozet.width());
    const double kdvX = detayli ? 177 : 107, kdvW = detayli ? 23.5 : 30;
    // The summary report's totals end at 180 mm, right of the VAT totals' "TRY".
    const double gelirX = detayli ? 201 : 148, gelirW = detayli ? 23.5 : 32;
    const double giderX = detayli ? 225 : 148, giderW = detayli ? 27 : 32;
    const double paraX = detayli ? 254 : 181;
    const double y1 = 2, y2 = 8, y3 = detayli ? 16 : 18;
    etiket(ozet, {detayli ? 110.0 : 0.0, y1, 60, 4.5}, QStringLiteral("LblGelirToplamlari"), QStringLiteral("Gelir Toplamları:"), kalin);
    etiket(ozet, {kdvX, y1, kdvW, 4.5}, QStringLiteral("LblGelirKdvSum"), {}, kalin, Qt::AlignRight);
    etiket(ozet, {gelirX, y1, gelirW, 4.5}, QStringLiteral("LblGelirSum"), {}, kalin, Qt::AlignRight);
    etiket(ozet, {paraX, y1, 9, 4.5}, QStringLiteral("LblGelirPara"), QStringLiteral("TRY"), kalin);
    etiket(ozet, {detayli ? 110.0 : 0.0, y2, 60, 4.5}, QStringLiteral("LblGiderToplamlari"), QStringLiteral("Gider Toplamları:"), kalin);
    etiket(ozet, {kdvX, y2, kdvW, 4.5}, QStringLiteral("LblGiderKdvSum"), {}, kalin, Qt::AlignRight);
    etiket(ozet, {giderX, y2, giderW, 4.5}, QStringLiteral("LblGiderSum"), {}, kalin, Qt::AlignRight);
    etiket(ozet, {paraX, y2, 9, 4.5}, QStringLiteral("LblGiderPara"), QStringLiteral("TRY"), kalin);
    if (!detayli) {
        etiket(ozet, {kdvX + kdvW + 1, y1, 9, 4.5}, QStringLiteral("LblGelirKdvPara"), QStringLiteral("TRY"), kalin);
        etiket(ozet, {kdvX + kdvW + 1, y2, 9, 4.5}, QStringLiteral("LblGiderKdvPara"), QStringLiteral("TRY"), kalin);
    }
    etiket(ozet, {detayli ? 110.0 : 0.0, y3, detayli ? 68.0 : 105.0, 4.5}, QStringLiteral("LblKdvDonemi"), {}, kalin);
    etiket(ozet, {kdvX, y3, kdvW, 4.5}, QStringLiteral("LblKdvFarki"), {}, kalin, Qt::AlignRight);
    etiket(ozet, {kdvX + kdvW + 1, y3, 70, 4.5}, QStringLiteral("LblKarar"), {}, kalin);
    if (!detayli) {
        ozet.hline(0, 30, ozet.width());
        etiket(ozet, {0, 33, 150, 4.5}, QStringLiteral("LblNot"), kNot, arial(9).italic());
    }
    ozet.beforePrint = [this, &r](Band&, bool&) {
        r.label(QStringLiteral("LblGelirKdvSum")).text = tutar(RaporToplami.gelirKdv);
        r.label(QStringLiteral("LblGelirSum")).text = tutar(RaporToplami.gelir);
        r.label(QStringLiteral("LblGiderKdvSum")).text = tutar(RaporToplami.giderKdv);
        r.label(QStringLiteral("LblGiderSum")).text = tutar(RaporToplami.gider);
        r.label(QStringLiteral("LblKdvDonemi")).text = GelirGiderKdvDonemi(RaporTuru, RaporYili, RaporAyi);
        r.label(QStringLiteral("LblKdvFarki")).text = tutar(RaporToplami.kdvFarki());
        r.label(QStringLiteral("LblKarar")).text = RaporToplami.karar();
    };

    // Page footer: that page's totals (the detailed report); empty in the summary.
    Band& alt = r.addBand(BandType::PageFooter, detayli ? 15.9 : 7.7);
    alt.name = QStringLiteral("PageFooterBand1");
    if (detayli) {
        alt.hline(0, 0.3, alt.width());
        etiket(alt, {0, 1.5, 100, 4.5}, QStringLiteral("LblNot"), kNot, arial(9).italic());
        etiket(alt, {110, 1.5, 60, 4.5}, QStringLiteral("LblSayfaGelir"), QStringLiteral("Gelir Toplamları:"), f9);
        etiket(alt, {kdvX, 1.5, kdvW, 4.5}, QStringLiteral("LblGelirKdvPF"), {}, f9, Qt::AlignRight);
        etiket(alt, {gelirX, 1.5, gelirW, 4.5}, QStringLiteral("LblGelirPF"), {}, f9, Qt::AlignRight);
        etiket(alt, {paraX, 1.5, 9, 4.5}, QStringLiteral("LblSayfaGelirPara"), QStringLiteral("TRY"), f9);
        etiket(alt, {110, 6.5, 60, 4.5}, QStringLiteral("LblSayfaGider"), QStringLiteral("Gider Toplamları:"), f9);
        etiket(alt, {kdvX, 6.5, kdvW, 4.5}, QStringLiteral("LblGiderKdvPF"), {}, f9, Qt::AlignRight);
        etiket(alt, {giderX, 6.5, giderW, 4.5}, QStringLiteral("LblGiderPF"), {}, f9, Qt::AlignRight);
        etiket(alt, {paraX, 6.5, 9, 4.5}, QStringLiteral("LblSayfaGiderPara"), QStringLiteral("TRY"), f9);
        etiket(alt, {alt.width() - 30, 11, 14, 4.5}, QStringLiteral("LblSayfa"), QStringLiteral("Sayfa:"), f9);
        alt.system({alt.width() - 15, 11, 15, 4.5}, SystemData::PageNumber, f9, Qt::AlignRight).name = QStringLiteral("SayfaNo");
        alt.beforePrint = [this, &r](Band&, bool&) {
            r.label(QStringLiteral("LblGelirKdvPF")).text = tutar(SayfaToplami.gelirKdv);
            r.label(QStringLiteral("LblGelirPF")).text = tutar(SayfaToplami.gelir);
            r.label(QStringLiteral("LblGiderKdvPF")).text = tutar(SayfaToplami.giderKdv);
            r.label(QStringLiteral("LblGiderPF")).text = tutar(SayfaToplami.gider);
        };
    }

    r.beforePrint = [this](Report&) {
        RaporToplami = {};
        SayfaToplami = {};
        firmaAdlari_.clear();
    };
}

} // namespace kf
