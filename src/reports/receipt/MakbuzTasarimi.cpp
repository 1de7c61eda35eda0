// The receipt layouts: the counterparty and the company header above, the
// lines in four (payment: three) fixed boxes in a framed table, and the total
// with its words below. The stationery form prints the same data at the same
// places and none of the frames, rules, captions or the title.
#include "reports/receipt/MakbuzTasarimi.h"

#include "documents/receipt/rules/MakbuzTanimi.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "reports/document/BelgeCizimi.h"
#include "reports/document/BelgeDokumOrtak.h"
#include "reports/engine/NumberText.h"
#include "reports/receipt/MakbuzDokumu.h"

#include <algorithm>
#include <vector>

namespace kf {

using namespace report;

namespace {

// Table width in mm. The rules below are x positions between boxes: number box 2.1–19.3,
// description 23.3–116.7, breakdown 120.7–152.7, amount 156.6–192.8. Each rule falls in a gap.
constexpr double kGenislik = 195.8;
constexpr double kKutuUst = 10.6;
// The boxes start at 10.6, below the caption rule at 9.7. At 42.6 high they end at 53.2.
constexpr double kKutuYuksekligi = 42.6;
constexpr double kAciklamaCizgisi = 20.2;
constexpr double kMufredatCizgisi = 119.7;
constexpr double kTutarCizgisi = 153.6;

QString s(const char* kolon)
{
    return QString::fromLatin1(kolon);
}

// Turning autoSize off keeps each label at its given width, so stationery fields stay where the
// preprinted form expects them.
Label& sabitEtiket(BelgeCizimi& c, const QString& ad, double x, double y, double w, const Font& f,
                   Qt::Alignment a = Qt::AlignLeft, On on = On::Both)
{
    Label& l = c.etiket(ad, x, y, w, f, a, on);
    l.autoSize = false;
    return l;
}

DataField& sabitAlan(BelgeCizimi& c, const char* kolon, double x, double y, double w,
                     Qt::Alignment a = Qt::AlignLeft, const QString& maske = {})
{
    DataField& f = c.alan(s(kolon), x, y, w, arial(10), a, maske);
    f.autoSize = false;
    return f;
}

void sayfaBasligi(MakbuzDokumu& d)
{
    const MakbuzDuzeni& u = d.duzen;
    const MakbuzTanimi& t = d.makbuz;
    Band& b = d.addBand(BandType::PageHeader, 41.0);
    b.name = QStringLiteral("PageHeaderBand1");
    BelgeCizimi c(d, b);
    c.baslik(6.4, 8.5, QStringLiteral("Sayın"), arial(10));
    sabitAlan(c, t.firmaSutunlari.adi, 19.1, 8.5, 96.0);
    sabitAlan(c, t.firmaSutunlari.cadde, 19.1, 14.8, 96.0);
    sabitAlan(c, t.firmaSutunlari.postaKodu, 19.1, 21.2, 26.5).content = Content::Value;
    sabitAlan(c, t.firmaSutunlari.ilIlce, 46.6, 21.2, 68.5);
    c.sirketBasligi(116.4, 2.1, 6.4, kGenislik - 116.4, times(10), times(10), 4.233, On::Both);
    // The company header's labels are found by name after sirketBasligi and fixed to their widths
    // as well.
    for (const char* ad : {"LblUnvan", "LblAdres1", "LblAdres2", "LblAdres3", "LblAdres4"})
        d.label(QLatin1String(ad)).autoSize = false;
    c.baslik(116.4, 27.5, QStringLiteral("Tarih:"), arial(10));
    sabitAlan(c, t.tarih, 129.1, 27.5, 40.0);
    c.baslik(116.4, 33.9, QStringLiteral("Seri:"), arial(10));
    DataField& seri = sabitAlan(c, t.seri, u.tamFormSeriX, 33.9, 8.7);
    seri.name = QStringLiteral("DBSeri");
    seri.content = Content::Value;
    c.baslik(143.9, 33.9, QStringLiteral("Sıra No:"), arial(10));
    sabitAlan(c, t.no, 158.8, 33.9, 15.1);
    c.baslik(27.5, 31.8, QString::fromUtf8(u.baslik), times(14).bold());
    // The payment receipt sets its full-form series at 127.0. In the stationery form it is moved
    // to 129.1, where the preprinted form's series stands. The collection receipt is already at
    // 129.1 and needs no hook.
    if (u.tamFormSeriX != 129.1)
        d.whenForm(Form::Stationery, [](Report& r) { r.dataField(QStringLiteral("DBSeri")).box.x = 129.1; });
    // The payment receipt has no kind column, so it gets no bracketed kind label.
    if (!u.turKolonu)
        return;
    sabitEtiket(c, QStringLiteral("QRLabelTahsilatTuru"), 76.7, 33.1, 38.0, arial(9));
    // The kind is read from the stored receipt each time the band prints. Kind 2 prints "(Çek)";
    // with no row, or a kind outside 0–3, it prints "()".
    b.beforePrint = [&d](Band&, bool&) {
        const RowReader f(d.Sorgu);
        d.label(QStringLiteral("QRLabelTahsilatTuru")).text =
            u'(' + (f.hasRow() ? MakbuzTahsilTuruMetni(int(f.integer(d.duzen.turKolonu))) : QString()) + u')';
    };
}

void satirTablosu(MakbuzDokumu& d)
{
    // The breakdown box, caption and rule exist only for kinds whose lines have a breakdown
    // column.
    const bool mufredat = d.makbuz.satirMufredat != nullptr;
    BelgeCizimi c(d);
    const double h = d.DetailBand1.height;
    c.kutu(0, 0, kGenislik, h);
    c.baslik(4.2, 2.1, QStringLiteral("Sıra No"), arial(10));
    c.baslik(52.9, 2.1, QStringLiteral("AÇIKLAMA"), arial(10));
    if (mufredat)
        c.baslik(127.0, 2.1, QStringLiteral("MÜFREDAT"), arial(10)).name = QStringLiteral("LblMufredat");
    // Its text is set on each preparation from the currency kind.
    sabitEtiket(c, QStringLiteral("LblLira"), 167.2, 2.1, 25.0, arial(10), Qt::AlignLeft, On::FullOnly).text =
        QStringLiteral("LİRA");
    c.yatay(0, 9.7, kGenislik);
    c.dikey(kAciklamaCizgisi, 0, h);
    c.dikey(kTutarCizgisi, 0, h);
    if (mufredat)
        c.dikey(kMufredatCizgisi, 0, h).name = QStringLiteral("CizgiMufredat");
    const struct {
        const char* ad;
        double x, w;
        Qt::Alignment a;
    } kutular[] = {{"MemoSiraNo", 2.1, 17.2, Qt::AlignHCenter},
                   {"MemoAciklama", 23.3, 93.4, Qt::AlignLeft},
                   {"MemoMufredat", 120.7, 32.0, Qt::AlignHCenter},
                   {"MemoTutar", 156.6, 36.2, Qt::AlignRight}};
    // Each kind's MemoSiraNo, MemoAciklama and MemoTutar, and with a breakdown MemoMufredat, are
    // fixed-height labels. hazirla later fills them with CR-separated columns.
    for (const auto& k : kutular) {
        if (!mufredat && QLatin1String(k.ad) == QLatin1String("MemoMufredat"))
            continue;
        Label& l = sabitEtiket(c, QLatin1String(k.ad), k.x, kKutuUst, k.w, arial(10), k.a);
        l.box.h = kKutuYuksekligi;
        // Numbers and amounts print whole; descriptions are cut at the right.
        const bool deger = QLatin1String(k.ad) == QLatin1String("MemoSiraNo")
            || QLatin1String(k.ad) == QLatin1String("MemoTutar");
        l.content = deger ? Content::Value : Content::Text;
    }
}

void ozet(MakbuzDokumu& d)
{
    const MakbuzDuzeni& u = d.duzen;
    // The band height comes from the kind: 16.9 for collection, 12.7 for payment.
    Band& b = d.addBand(BandType::Summary, u.ozetYuksekligi);
    b.name = QStringLiteral("SummaryBand1");
    BelgeCizimi c(d, b);
    c.yatay(0, 0, kGenislik);
    c.baslik(2.1, 2.1, QStringLiteral("Yalnız"), arial(9));
    c.yatay(0, 8.1, kGenislik);
    c.dikey(0, 0, 8.2);
    c.dikey(kTutarCizgisi, 0, 8.2);
    c.dikey(kGenislik, 0, 8.2);
    // Only the collection receipt prints this sentence, with 44 blanks left between the brackets.
    if (u.kapanisCumlesi)
        c.baslik(2.1, 9.8,
                 QStringLiteral("Yukarıda meblağı hesabınıza (") + QString(44, u' ')
                     + QStringLiteral(") geçirdiğimizi bildiririz."),
                 arial(8));
    // The words of the largest amounts fill their box at 5 pt.
    Label& yazi = sabitEtiket(c, QStringLiteral("LblTutarYazi"), 12.7, 2.1, kTutarCizgisi - 12.7 - 1.0, arial(9));
    yazi.content = Content::Value;
    yazi.minPointSize = 5;
    sabitAlan(c, d.makbuz.toplam, 156.6, 2.1, 32.0, Qt::AlignRight, QStringLiteral("###,###,###,###,###,###.00"))
        .name = QStringLiteral("DBToplam");
    // The currency text keeps inside the frame: "USD" and "EUR" are set a little smaller.
    sabitEtiket(c, QStringLiteral("LblPara"), 189.4, 2.1, kGenislik - 0.3 - 189.4, arial(9)).content = Content::Value;
}

// Every preparation starts from the settings and the stored receipt again.
void hazirla(MakbuzDokumu& d)
{
    const MakbuzDuzeni& u = d.duzen;
    const MakbuzTanimi& t = d.makbuz;
    const bool tam = d.form() == Form::Full;
    SirketBasligi baslik;
    bool adresBas = false;
    bool mufredatBas = false;
    // The address switch name comes from the kind; the breakdown switch is shared by both kinds.
    AyarSatiriOku(d.dm, [&](const RowReader& a) {
        baslik = SirketBasligiOku(a);
        adresBas = a.flag(u.adresAnahtari);
        mufredatBas = a.flag("FTMUFREDATBAS");
    });
    // The full form always prints the company header. The stationery form prints it only when the
    // kind's address switch is on.
    SirketBasligiYaz(d, baslik, tam || adresBas);

    const RowReader f(d.Sorgu);
    // The currency comes from the stored receipt, so the caption, the currency text and the words
    // all follow the same value.
    const int lira = int(f.integer(t.liraTuru));
    const QString para = ParaBirimiMetni(lira);
    d.label(QStringLiteral("LblLira")).text = u.liraBasligiTureGore ? LiraBasligi(lira) : QStringLiteral("LİRA");
    d.label(QStringLiteral("LblPara")).text = para;

    // A line the boxes cannot hold whole is left out rather than printed cut in half.
    const MakbuzSatirMetinleri m =
        d.Satirlar ? MakbuzSatirlariOku(*d.Satirlar, t, para, MakbuzKutuKapasitesi(d)) : MakbuzSatirMetinleri{};
    d.label(QStringLiteral("MemoSiraNo")).text = m.nolar;
    d.label(QStringLiteral("MemoAciklama")).text = m.aciklamalar;
    d.label(QStringLiteral("MemoTutar")).text = m.tutarlar;

    // Words are written only when there is a row and the currency kind is 0–3. Otherwise the label
    // is emptied, so no text stays from an earlier preparation.
    d.label(QStringLiteral("LblTutarYazi")).text =
        f.hasRow() && lira >= 0 && lira <= 3 ? TutarYazisiMetni(lira, f.money(t.toplam)) : QString();

    if (!t.satirMufredat)
        return;
    d.label(QStringLiteral("MemoMufredat")).text = m.mufredatlar;
    // Switched off, the breakdown column is not printed at all, rule and caption included.
    for (const char* ad : {"MemoMufredat", "LblMufredat", "CizgiMufredat"})
        if (Element* e = d.find(QLatin1String(ad)))
            e->visible = mufredatBas;
}

} // namespace

// Bands are added in order: header, the table on the existing detail band, summary, then footer.
// Every preparation runs hazirla again.
void MakbuzTasarimi(MakbuzDokumu& d)
{
    sayfaBasligi(d);
    satirTablosu(d);
    ozet(d);
    d.addBand(BandType::PageFooter, 4.2).name = QStringLiteral("PageFooterBand1");
    d.beforePrint = [&d](Report&) { hazirla(d); };
}

QString MakbuzTahsilTuruMetni(int tur)
{
    static const char* const metinler[] = {"Nakit", "Banka Havale", "Çek", "Kredi Kartı"};
    // Kinds outside 0–3 give an empty string rather than an out-of-range read.
    return tur >= 0 && tur < 4 ? QString::fromUtf8(metinler[tur]) : QString();
}

QString LiraBasligi(int liraTuru)
{
    switch (liraTuru) {
    case 2: return QStringLiteral("DOLAR");
    case 3: return QStringLiteral("EURO");
    default: return QStringLiteral("LİRA");
    }
}

MakbuzSatirMetinleri MakbuzSatirlariOku(Dataset& ds, const MakbuzTanimi& t, const QString& paraBirimi, int enCok)
{
    MakbuzSatirMetinleri m;
    // A closed dataset gives empty texts and adet 0.
    if (!ds.isOpen())
        return m;
    struct Satir {
        qint64 no;
        QString aciklama, mufredat;
        Money tutar;
    };
    std::vector<Satir> satirlar;
    const RowReader r(ds);
    // All rows are collected first and the dataset is put back on its first row. The sort and the
    // cut then work on the copy.
    for (ds.first(); !ds.eof(); ds.next())
        satirlar.push_back({r.integer(t.satirNo), r.text(t.satirAciklama),
                            t.satirMufredat ? r.text(t.satirMufredat) : QString(), r.money(t.satirTutar)});
    ds.first();
    // A line stored a moment ago stands where it was added, not where its number puts it.
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const Satir& a, const Satir& b) { return a.no < b.no; });
    // With a capacity of 10 and 12 lines, the 10 lowest-numbered lines are kept. An enCok of 0
    // keeps every line.
    if (enCok > 0 && int(satirlar.size()) > enCok)
        satirlar.resize(size_t(enCok));
    for (const Satir& s : satirlar) {
        // Every column gets a '\r' for every line, even when its text is empty, so the rows stay
        // level across the boxes.
        m.nolar += QString::number(s.no) + u'\r';
        m.aciklamalar += s.aciklama + u'\r';
        m.mufredatlar += s.mufredat + u'\r';
        // The padding of the 20 characters is invisible in a right-aligned box and would only overflow it.
        m.tutarlar += (formatN(QStringLiteral("%20.2n"), s.tutar) + u' ' + paraBirimi).trimmed() + u'\r';
        ++m.adet;
    }
    return m;
}

} // namespace kf
