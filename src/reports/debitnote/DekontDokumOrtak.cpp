#include "reports/debitnote/DekontDokumOrtak.h"

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/numbering/EFaturaNumarasi.h"
#include "platform/Dataset.h"
#include "platform/DisplayFormat.h"
#include "platform/RowReader.h"
#include "reports/debitnote/DekontDokumu.h"
#include "reports/engine/NumberText.h"
#include "reports/engine/TextMeasure.h"

namespace kf {

using namespace report;

QString DekontFaturaNoMetni(const QString& seri, qint64 no, qint64 yil)
{
    if (no < 1)
        return {};
    if (yil < 1)
        return seri + u' ' + QString::number(no);
    return EFaturaNoOlustur(seri, quint16(yil), int(no));
}

QString DekontDipYazisi(const QString& metin)
{
    auto kirp = [](QString s) {
        qsizetype bas = 0, son = s.size();
        while (bas < son && (s[bas].isSpace() || s[bas].category() == QChar::Other_Control))
            ++bas;
        while (son > bas && (s[son - 1].isSpace() || s[son - 1].category() == QChar::Other_Control))
            --son;
        return s.mid(bas, son - bas);
    };
    QStringList satirlar;
    for (const QString& parca : metin.split(u'\r')) {
        const QString s = kirp(parca);
        if (satirlar.isEmpty() && s.isEmpty())
            continue;
        satirlar << s;
    }
    return satirlar.join(u'\n');
}

DekontAyarlari DekontAyarlariOku(TDM1& dm)
{
    DekontAyarlari a;
    AyarSatiriOku(dm, [&](const RowReader& s) {
        static_cast<SirketBasligi&>(a) = SirketBasligiOku(s);
        a.adresDekontaBas = s.flag("FTADRESDEKONTABAS");
        a.dekontNoYaz = s.flag("FTDEKONTNOYAZ");
        if (s.hasRow())
            a.logo = s.dataset().field(QStringLiteral("FTDEKONTIMAGE")).asBytes();
        a.dipYazi = s.text("FTDEKONTONGORUNTUALTYAZI");
    });
    return a;
}

QString DekontSatirAciklamasi(TextMeasure& olcu, const AciklamaKutusu& kutu, const QString& ad, const QString& ek)
{
    const QString ara = QStringLiteral("  ");
    // A little room to spare: the box cuts what touches its edge.
    const double oda = kutu.genislik - 0.2;
    QString kisa = ad;
    while (!kisa.isEmpty() && olcu.width(kutu.font, kisa + ara + ek) > oda)
        kisa.chop(kisa.size() > 1 && kisa.back().isLowSurrogate() ? 2 : 1);
    return kisa.isEmpty() ? ek : kisa + ara + ek;
}

DekontSatirlari DekontSatirlariOku(Dataset& ds, const QString& paraBirimi, const std::optional<AciklamaKutusu>& genis)
{
    DekontSatirlari s;
    if (!ds.isOpen())
        return s;
    const RowReader r(ds);
    std::optional<TextMeasure> olcu;
    if (genis)
        olcu.emplace();
    for (ds.first(); !ds.eof(); ds.next()) {
        QString ad = r.text("FTBELGEADI");
        if (genis)
            ad = DekontSatirAciklamasi(*olcu, *genis, ad,
                                       r.text("MASRAFTURU") + QStringLiteral("  ") + r.text("MASRAFTEDARIKCIKODU") +
                                           QStringLiteral("  ") + r.text("OdenmisStr"));
        const Money tutar = r.money("FTTUTAR") + r.money("FTKDV");
        s.adlar += ad + u'\r';
        const QDateTime tarih = r.date("FTBELGETARIHI");
        s.kodlar += r.text("FTBELGEKODU") + QStringLiteral(" - ") + (tarih.isValid() ? defaultDateTimeText(tarih) : QString())
            + u'\r';
        s.tutarlar += (formatN(QStringLiteral("%20.2n"), tutar) + u' ' + paraBirimi).trimmed() + u'\r';
        s.toplam += tutar;
        ++s.adet;
    }
    return s;
}

namespace {

// The texts of the layouts that are amounts, numbers, dates, codes or
// vehicle plates (the number columns and date columns are known by their
// values): never cut.
const char* const kDegerler[] = {
    "LblSiraNo", "FTDSIRANO", "FTDVERGINO", "FTDPOSTAKODU", "FTDTESCILNO", "FTDKONSIMENTONO", "FTDREFERANSINIZ",
    "FTDREFERANSIMIZ", "FTDGETIRENVASITA", "FTBELGEKODU", "LblPara",
    "LblFaturaNo", "LblMiktar", "LblDovizKiymeti", "LblKapMiktar", "LblTescil", "LblCif", "MemoKodlar",
    "MemoTutarlar", "LblFirmaReferans", "LblToplam", "LblTutarYazi", "LblTutar", "LblDekontToplami",
    "LblUcretTutarlari", "LblKomisyon", "LblKdvOrani", "LblKdv", "LblFaturaToplami", "LblGenelToplam", "LblYazi1",
    "LblYazi2", "LblYazi3"};

// The client's lines: a name or street a little too long for its place is set
// smaller (down to 8 pt) before it is cut.
const char* const kSatirlar[] = {"FTDADI", "FTDCADDE", "FTDILILCE", "FTDVERGIDAIRESI"};

void icerikVer(TextElement& e)
{
    for (const char* d : kDegerler)
        if (e.name == QLatin1String(d)) {
            e.content = Content::Value;
            return;
        }
    for (const char* d : kSatirlar)
        if (e.name == QLatin1String(d)) {
            e.content = Content::Line;
            e.minPointSize = 8;
        }
}

} // namespace

DekontCizimi::DekontCizimi(DekontDokumu& d, Band& b) : BelgeCizimi(d, b) {}

Label& DekontCizimi::deger(const QString& ad, double x, double y, double w, const Font& f, Qt::Alignment a, On on)
{
    Label& l = etiket(ad, x, y, w, f, a, on);
    l.autoSize = false;
    icerikVer(l);
    return l;
}

DataField& DekontCizimi::kolon(const QString& k, double x, double y, double w, const Font& f, Qt::Alignment a)
{
    DataField& df = alan(k, x, y, w, f, a);
    df.autoSize = false;
    icerikVer(df);
    return df;
}

void DekontCizimi::sutunlar(double y, double adX, double adW, double kodX, double kodW, double tutarX, double tutarW,
                            double h, const Font& f, Qt::Alignment kodHiza, bool buyur)
{
    const struct {
        const char* ad;
        double x, w;
        Qt::Alignment a;
    } kutular[] = {{"MemoAdlar", adX, adW, Qt::AlignLeft},
                   {"MemoKodlar", kodX, kodW, kodHiza},
                   {"MemoTutarlar", tutarX, tutarW, Qt::AlignRight}};
    for (const auto& k : kutular) {
        Label& l = deger(QLatin1String(k.ad), k.x, y, k.w, f, k.a);
        l.box.h = h;
        l.autoStretch = buyur;
    }
}

void DekontCizimi::sirket(double x, double y, double w, double aralik, const Font& f)
{
    sirketBasligi(x, y, y + aralik, w, f, f, aralik, On::Both);
    // A letterhead line a little too long for the room is set smaller rather than cut.
    for (const char* ad : {"LblUnvan", "LblAdres1", "LblAdres2", "LblAdres3", "LblAdres4"}) {
        Label& l = d.label(QLatin1String(ad));
        l.autoSize = false;
        l.content = Content::Line;
        l.minPointSize = 8;
    }
}

void DekontCizimi::logo(double x, double y, double w, double h)
{
    Image& i = b.image({x, y, w, h});
    i.name = QStringLiteral("ImgLogo");
    i.on = On::FullOnly;
}

DekontAyarlari DekontHazirla(DekontDokumu& d, bool sirketBasligi)
{
    d.DekontToplam = Money();
    const DekontAyarlari a = DekontAyarlariOku(d.dm);
    if (d.find(QStringLiteral("LblUnvan")))
        SirketBasligiYaz(d, a, sirketBasligi);
    if (Element* e = d.find(QStringLiteral("ImgLogo")))
        static_cast<Image*>(e)->bytes = a.logo;
    return a;
}

void DekontBaslikYaz(DekontDokumu& d)
{
    const RowReader f(d.AQDekont);
    auto yaz = [&](const char* ad, const QString& metin) {
        if (Element* e = d.find(QLatin1String(ad)))
            static_cast<Label*>(e)->text = metin;
    };
    yaz("LblGumruk", KodAdiGetir(QStringLiteral("GUMRUKLER"), f.text("FTDGUMRUGU")));
    yaz("LblUlke", KodAdiGetir(QStringLiteral("ULKELER"), f.text("FTDGELDIGIGITTIGIULKE")));
    yaz("LblMiktar", f.display("FTDMIKTARI") + QStringLiteral(" Kg."));
    yaz("LblDovizKiymeti",
        (formatN(QStringLiteral("%18.2n"), f.money("FTDFATURATUTARI")).trimmed() + u' ' + f.text("FTDFATURADK")));
    yaz("LblFaturaNo",
        DekontFaturaNoMetni(f.text("FTDFATURASERI"), f.integer("FTDFATURANO"), f.integer("FTDFATURAYIL")));
}

void DekontSatirlariYaz(DekontDokumu& d, bool genis)
{
    const QString para = ParaBirimiMetni(int(RowReader(d.AQDekont).integer("FTDLIRATURU")));
    d.label(QStringLiteral("LblPara")).text = para;
    Label& adlar = d.label(QStringLiteral("MemoAdlar"));
    const std::optional<AciklamaKutusu> kutu =
        genis ? std::optional(AciklamaKutusu{adlar.font, adlar.box.w}) : std::nullopt;
    const DekontSatirlari s = d.Satirlar ? DekontSatirlariOku(*d.Satirlar, para, kutu) : DekontSatirlari{};
    adlar.text = s.adlar;
    d.label(QStringLiteral("MemoKodlar")).text = s.kodlar;
    d.label(QStringLiteral("MemoTutarlar")).text = s.tutarlar;
    d.DekontToplam += s.toplam;
}

void DekontToplamYaz(DekontDokumu& d)
{
    const RowReader f(d.AQDekont);
    if (!d.TekrarTopla)
        d.DekontToplam = f.money("FTDTOPLAMTUTAR");
    d.label(QStringLiteral("LblToplam")).text = formatN(QStringLiteral("%20.2n"), d.DekontToplam).trimmed();
    d.label(QStringLiteral("LblTutarYazi")).text = TutarYazisiMetni(int(f.integer("FTDLIRATURU")), d.DekontToplam);
}

void DekontFirmaReferansYaz(DekontDokumu& d)
{
    const QStringList r =
        FirmaReferanslari(d.dm, QStringLiteral("FTDFIRMAREFERANS"), QStringLiteral("FTDFIRMAREFERANSID"),
                          QStringLiteral("FTDEKONTID"), RowReader(d.AQDekont).integer("FTDEKONTID"));
    d.label(QStringLiteral("LblFirmaReferans")).text = QStringLiteral("FİRMA REFERANS: ") + r.join(u',');
}

int DekontKutuKapasitesi(DekontDokumu& d)
{
    const Label* l = dynamic_cast<const Label*>(d.find(QStringLiteral("MemoAdlar")));
    if (!l || l->autoStretch)
        return 0;
    return int(l->box.h / BelgeCizimi::satir(l->font) + 1e-6);
}

} // namespace kf
