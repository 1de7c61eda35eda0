#include "reports/expense/GiderRaporlari.h"

#include "core/helpers/MetinYardimcilari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Dataset.h"
#include "reports/engine/NumberText.h"
#include "reports/run/AnAdlari.h"

namespace kf {

namespace {

using namespace report;

const QString kMaske = QStringLiteral("###,###,###,###,###,##0.00;;#");

// Right edges of the amount columns, shared by the three layouts.
struct TutarKolonu {
    const char* baslik;
    const char* alan;
    double x;
    double w;
};
const TutarKolonu kTutarlar[] = {
    {"Tutar", "TUTAR", 158, 24},
    {"KDV%", "KDVORAN", 184, 14},
    {"KDV", "KDVTUTAR", 200, 25},
    {"Toplam Tutar", "TOPLAMTUTAR", 239, 30},
};

QString tutar(Money m) { return formatN(QStringLiteral("%20.2n"), m).trimmed(); }

Label& etiket(Band& b, Box at, const QString& ad, const QString& metin, const Font& f, Qt::Alignment hiza = Qt::AlignLeft)
{
    Label& l = b.label(at, metin, f, hiza);
    l.name = ad;
    l.autoSize = false;
    return l;
}

// A total, right-aligned under its column: never cut.
Label& toplam(Band& b, const TutarKolonu& k, double y, const QString& ad, const Font& f)
{
    Label& l = etiket(b, {k.x, y, k.w, 5}, ad, QString(), f, Qt::AlignRight);
    l.content = Content::Value;
    return l;
}

// Where the columns left of the amounts stand; GIDERNO holds 20 characters.
constexpr double kNoX = 22, kNoW = 23.2;

QString belgeTuruMetni(int tur)
{
    switch (tur) {
    case 0: return QStringLiteral("Gid.Faturası");
    case 1: return QStringLiteral("Öd.Makbuzu");
    case 2: return QStringLiteral("Gid.Fişi");
    default: return {};
    }
}

} // namespace

GiderRaporlari::GiderRaporlari(Dataset& ds, int raporTuru) : tur_(raporTuru)
{
    rapor.page.paper = PaperSize::A4;
    rapor.page.orientation = Orientation::Landscape;
    rapor.page.top = rapor.page.bottom = rapor.page.left = rapor.page.right = 10;
    rapor.printIfEmpty = true;
    rapor.setRows(ds);
    rapor.title = raporTuru == 2 ? QStringLiteral("Gider Raporu (Tarih Sıralı)")
                                 : QStringLiteral("Gider Raporları (Gider Türü Toplamları Raporu)");
    rapor.beforePrint = [this](Report&) {
        firmaAdlari_.clear();
        TutarToplam = KdvToplam = ToplamTutarToplam = Money();
        GTutarToplam = GKdvToplam = GToplamTutarToplam = Money();
    };
    if (raporTuru == 0) toplamli();
    else if (raporTuru == 1) detayliToplamli();
    else tarihSirali();
}

// A year's list names the same few thousand firms on every page: each is
// asked of the database once per preparation.
QString GiderRaporlari::firmaAdi(qint64 firma)
{
    if (FirmaAdlari)
        return FirmaAdlari->ad(QString::number(firma));
    auto it = firmaAdlari_.constFind(firma);
    if (it == firmaAdlari_.cend())
        it = firmaAdlari_.insert(firma, FirmaAdiGetir(QString::number(firma)));
    return *it;
}

QString GiderRaporlari::donemMetni() const
{
    switch (RaporTuru) {
    case GiderZamani::YilAy: return QStringLiteral("Rapor Dönemi: ") + RaporYili + QStringLiteral(" - ") + RaporAyi;
    case GiderZamani::TumYil: return QStringLiteral("Rapor Dönemi: ") + RaporYili;
    default: return QStringLiteral("Rapor Dönemi: Tüm Kayıtlar");
    }
}

void GiderRaporlari::ortakBaslik(Band& b, const QString& baslik)
{
    const double g = rapor.page.bandWidth();
    etiket(b, {0, 1, g, 5}, QStringLiteral("QRLabelBaslik"), baslik, arial(10).bold());
    etiket(b, {0, 6.5, g, 5}, QStringLiteral("QRLabelDonem"), QString(), arial(9));
    b.beforePrint = [this](Band& x, bool&) { x.report().label(QStringLiteral("QRLabelDonem")).text = donemMetni(); };
}

void GiderRaporlari::grupBasi(Band& b)
{
    b.beforePrint = [this](Band& x, bool&) {
        const QString kod = rapor.rows()->value(QStringLiteral("GIDERTURU")).toString();
        QString uzun = kod, kisa = kod;
        if (kod == QLatin1String(kOdemeMakbuzuGiderTuru)) {
            uzun = kisa = kod + QStringLiteral(" - ÖDEME MAKBUZU");
        } else {
            bool bulundu = false;
            QString ad;
            if (TurAdlari) {
                const std::optional<QString> an = TurAdlari->bul(kod);
                bulundu = an.has_value();
                ad = an.value_or(QString());
            } else {
                ad = KodAdiGetir(QStringLiteral("FTGIDERFISITURU"), kod, &bulundu);
            }
            if (bulundu && !kod.isEmpty()) {
                uzun = kod + QStringLiteral(" - ") + ad;
                kisa = BoslukDoldur(kod, 8) + QStringLiteral(" - ") + ad;
            }
        }
        if (Element* e = x.report().find(QStringLiteral("QRLabelGiderTuru"))) static_cast<Label*>(e)->text = uzun;
        if (Element* e = x.report().find(QStringLiteral("QRLabelGiderTuruR2"))) static_cast<Label*>(e)->text = kisa;
        TutarToplam = KdvToplam = ToplamTutarToplam = Money();
    };
}

void GiderRaporlari::detay(Band& b)
{
    b.beforePrint = [this](Band& x, bool&) {
        RowSource* s = rapor.rows();
        const Money t = s->value(QStringLiteral("TUTAR")).value<Money>();
        const Money k = s->value(QStringLiteral("KDVTUTAR")).value<Money>();
        const Money g = s->value(QStringLiteral("TOPLAMTUTAR")).value<Money>();
        TutarToplam += t;
        KdvToplam += k;
        ToplamTutarToplam += g;
        GTutarToplam += t;
        GKdvToplam += k;
        GToplamTutarToplam += g;
        const qint64 firma = s->value(QStringLiteral("ADRESID")).toLongLong();
        const QString firmaAdi = firma <= 0 ? QStringLiteral("-") : this->firmaAdi(firma);
        const QString tur = belgeTuruMetni(s->value(QStringLiteral("BELGETURU")).toInt());
        for (const char* ad : {"QRLabelTuru", "QRLabelTuruR3"})
            if (Element* e = x.report().find(QLatin1String(ad))) static_cast<Label*>(e)->text = tur;
        for (const char* ad : {"QRLabelFirma", "QRLabelFirmaR3"})
            if (Element* e = x.report().find(QLatin1String(ad))) static_cast<Label*>(e)->text = firmaAdi;
    };
}

void GiderRaporlari::genelToplamlar(Band& b, double y, bool sayfaNo)
{
    etiket(b, {100, y, 56, 5}, QStringLiteral("QRLabelGenel"), QStringLiteral("Genel Toplamlar:"), arial(9).bold(),
           Qt::AlignRight);
    for (int i : {0, 2, 3})
        toplam(b, kTutarlar[i], y, QStringLiteral("QRLabelG") + QLatin1String(kTutarlar[i].alan), arial(9).bold());
    if (sayfaNo) {
        SystemField& s = b.system({0, y, 40, 5}, SystemData::PageNumber, arial(9));
        s.name = QStringLiteral("QRSysDataSayfa");
        s.prefix = QStringLiteral("Sayfa: ");
        s.autoSize = false;
    }
    b.beforePrint = [this](Band& x, bool&) {
        Report& r = x.report();
        r.label(QStringLiteral("QRLabelGTUTAR")).text = tutar(GTutarToplam);
        r.label(QStringLiteral("QRLabelGKDVTUTAR")).text = tutar(GKdvToplam);
        r.label(QStringLiteral("QRLabelGTOPLAMTUTAR")).text = tutar(GToplamTutarToplam);
    };
}

void GiderRaporlari::grupToplamlari(Band& footer, double y)
{
    for (int i : {0, 2, 3})
        toplam(footer, kTutarlar[i], y, QStringLiteral("QRLabelGrup") + QLatin1String(kTutarlar[i].alan), arial(9));
    footer.beforePrint = [this](Band& x, bool&) {
        Report& r = x.report();
        r.label(QStringLiteral("QRLabelGrupTUTAR")).text = tutar(TutarToplam);
        r.label(QStringLiteral("QRLabelGrupKDVTUTAR")).text = tutar(KdvToplam);
        r.label(QStringLiteral("QRLabelGrupTOPLAMTUTAR")).text = tutar(ToplamTutarToplam);
    };
}

// One document a line: the grouped list and the date list differ in the type
// column and the widths of the firm and description.
void GiderRaporlari::detaySatiri(bool tarihSirali)
{
    Band& d = rapor.addBand(BandType::Detail, 5.3);
    const auto alan = [&d](const char* a, Box at, Qt::Alignment hiza = Qt::AlignLeft, const QString& maske = {}) {
        DataField& f = d.field(at, QLatin1String(a), arial(9), hiza, maske);
        f.name = QStringLiteral("Db") + QLatin1String(a);
        f.autoSize = false;
    };
    const QString r3 = tarihSirali ? QStringLiteral("R3") : QString();
    alan("GIDERTARIHI", {0, 0.3, 21, 4.5}, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy"));
    alan("GIDERNO", {kNoX, 0.3, kNoW, 4.5});
    rapor.dataField(QStringLiteral("DbGIDERNO")).content = Content::Value;
    // In the date list the kind's box reaches into the type code's, whose code (five
    // characters at most) stands at its right end.
    etiket(d, {45.5, 0.3, tarihSirali ? 21 : 19.6, 4.5}, QStringLiteral("QRLabelTuru") + r3, QString(), arial(9));
    if (tarihSirali)
        alan("GIDERTURU", {52.9, 0.3, 76.5 - 52.9 - 0.5, 4.5}, Qt::AlignRight);
    etiket(d, {tarihSirali ? 76.5 : 65.6, 0.3, tarihSirali ? 35.0 : 30.2, 4.5}, QStringLiteral("QRLabelFirma") + r3,
           QString(), arial(9));
    // The date list's description ends before the amounts, which hold the largest amount.
    alan("ACIKLAMA", {tarihSirali ? 112.4 : 97.4, 0.3, tarihSirali ? 158 - 112.4 - 0.5 : 57.4, 4.5});
    for (const TutarKolonu& k : kTutarlar)
        alan(k.alan, {k.x, 0.3, k.w, 4.5}, Qt::AlignRight, qstrcmp(k.alan, "KDVORAN") == 0 ? QString() : kMaske);
    detay(d);
}

void GiderRaporlari::toplamli()
{
    Band& baslik = rapor.addBand(BandType::Title, 23.5);
    baslik.frame.bottom = true;
    ortakBaslik(baslik, QStringLiteral("GİDER RAPORU (GİDER TÜRÜ GRUPLU)"));
    etiket(baslik, {0, 17, 60, 5}, QStringLiteral("CapGiderTuru"), QStringLiteral("Gider Türü"), arial(9).bold());
    for (int i : {0, 2, 3})
        etiket(baslik, {kTutarlar[i].x, 17, kTutarlar[i].w, 5}, QStringLiteral("Cap") + QLatin1String(kTutarlar[i].alan),
               QString::fromUtf8(kTutarlar[i].baslik), arial(9).bold(), Qt::AlignRight);
    Report::Group g = rapor.addGroup(QStringLiteral("GIDERTURU"), 0, 5.8);
    grupBasi(g.header);
    detay(rapor.addBand(BandType::Detail, 0));
    etiket(g.footer, {0, 0.5, 120, 5}, QStringLiteral("QRLabelGiderTuruR2"), QString(), arial(9));
    grupToplamlari(g.footer, 0.5);
    Band& alt = rapor.addBand(BandType::PageFooter, 13.8);
    alt.frame.top = true;
    genelToplamlar(alt, 2, true);
}

void GiderRaporlari::detayliToplamli()
{
    Band& baslik = rapor.addBand(BandType::Title, 13.5);
    ortakBaslik(baslik, QStringLiteral("GİDER RAPORU (GİDER TÜRÜ GRUPLU- DETAYLI)"));
    Report::Group g = rapor.addGroup(QStringLiteral("GIDERTURU"), 11.1, 7.4);
    g.header.frame.bottom = true;
    etiket(g.header, {0, 0.5, 22, 5}, QStringLiteral("CapGiderTuru"), QStringLiteral("Gider Türü:"), arial(9).bold());
    etiket(g.header, {22, 0.5, 150, 5}, QStringLiteral("QRLabelGiderTuru"), QString(), arial(9).bold());
    const struct {
        const char* metin;
        double x;
        double w;
    } basliklar[] = {{"Gider Tarih", 0, 21}, {"Fat/Fiş/Mak No", kNoX, kNoW}, {"Türü", 45.5, 19.6},
                     {"Firma", 65.6, 30.2}, {"Açıklama", 97.4, 57.4}};
    for (const auto& c : basliklar)
        etiket(g.header, {c.x, 5.8, c.w, 5}, QStringLiteral("Cap") + QString::fromUtf8(c.metin), QString::fromUtf8(c.metin),
               arial(9).bold());
    for (const TutarKolonu& k : kTutarlar)
        etiket(g.header, {k.x, 5.8, k.w, 5}, QStringLiteral("Cap") + QLatin1String(k.alan), QString::fromUtf8(k.baslik),
               arial(9).bold(), Qt::AlignRight);
    grupBasi(g.header);

    detaySatiri(false);

    g.footer.frame.top = true;
    etiket(g.footer, {100, 1, 56, 5}, QStringLiteral("QRLabelGrupBaslik"), QStringLiteral("Grup Toplamları:"),
           arial(9).bold(), Qt::AlignRight);
    grupToplamlari(g.footer, 1);
    Band& alt = rapor.addBand(BandType::PageFooter, 14.3);
    alt.frame.top = true;
    genelToplamlar(alt, 2, true);
}

void GiderRaporlari::tarihSirali()
{
    Band& ust = rapor.addBand(BandType::PageHeader, 23.3);
    ust.frame.bottom = true;
    ortakBaslik(ust, QStringLiteral("GİDER RAPORU (TARİH SIRALI DETAYLI)"));
    const struct {
        const char* metin;
        double x;
        double w;
        Qt::Alignment hiza;
    } basliklar[] = {{"Gider Tarih", 0, 21, Qt::AlignLeft},     {"Fat/Fiş/Mak No", kNoX, kNoW, Qt::AlignLeft},
                     {"Türü", 45.5, 21, Qt::AlignLeft},         {"G.Türü", 52.9, 76.5 - 52.9 - 0.5, Qt::AlignRight},
                     {"Firma", 76.5, 35, Qt::AlignLeft},        {"Açıklama", 112.4, 158 - 112.4 - 0.5, Qt::AlignLeft}};
    for (const auto& c : basliklar)
        etiket(ust, {c.x, 17, c.w, 5}, QStringLiteral("Cap") + QString::fromUtf8(c.metin), QString::fromUtf8(c.metin),
               arial(9).bold(), c.hiza);
    for (const TutarKolonu& k : kTutarlar)
        etiket(ust, {k.x, 17, k.w, 5}, QStringLiteral("Cap") + QLatin1String(k.alan), QString::fromUtf8(k.baslik),
               arial(9).bold(), Qt::AlignRight);

    detaySatiri(true);

    Band& ozet = rapor.addBand(BandType::Summary, 8.2);
    ozet.frame.top = true;
    etiket(ozet, {100, 1.5, 56, 5}, QStringLiteral("QRLabelGenel"), QStringLiteral("Genel Toplamlar:"), arial(9).bold(),
           Qt::AlignRight);
    for (int i : {0, 2, 3}) {
        SumField& s = ozet.sum({kTutarlar[i].x, 1.5, kTutarlar[i].w, 5}, QLatin1String(kTutarlar[i].alan), kMaske,
                               arial(9).bold(), Qt::AlignRight);
        s.name = QStringLiteral("QRExprG") + QLatin1String(kTutarlar[i].alan);
        s.autoSize = false;
    }
    Band& alt = rapor.addBand(BandType::PageFooter, 7);
    SystemField& s = alt.system({0, 1.5, 40, 5}, SystemData::PageNumber, arial(9));
    s.name = QStringLiteral("QRSysDataSayfa");
    s.prefix = QStringLiteral("Sayfa: ");
    s.autoSize = false;
}

} // namespace kf
