// Layout 3: a debit note that accompanies a service invoice. Under a
// letterhead with the client box and the customs data it lists the expenses
// one band per line (so a long note runs on to further pages, each with its
// header), then sums up the note and the accompanying invoice: its fee rows,
// commission, VAT and total, and the grand total of both when they are in one
// currency, each total also in words.
#include "reports/debitnote/DekontTasarimlari.h"

#include "core/lookup/VeritabaniAramalari.h"
#include "platform/DisplayFormat.h"
#include "platform/RowReader.h"
#include "reports/debitnote/DekontDokumOrtak.h"
#include "reports/debitnote/DekontDokumu.h"
#include "reports/debitnote/DekontFaturaOzeti.h"
#include "reports/engine/NumberText.h"

namespace kf {

namespace {

using namespace report;

const Pen kKalin{0.53}; // two pixels of the design
constexpr double kTutarX = 144.2;
constexpr double kTutarW = 188.7 - kTutarX;
const QString kTarihMaskesi = QStringLiteral("dd/mm/yyyy");

void yaz(DekontDokumu& d, const char* ad, const QString& metin) { d.label(QLatin1String(ad)).text = metin; }

void ustKisim(DekontDokumu& d)
{
    Band& b = d.addBand(BandType::PageHeader, 163.5);
    b.name = QStringLiteral("PageHeaderBand1");
    DekontCizimi c(d, b);
    c.kutu(6.3, 36.0, 188.6, 2.4).name = QStringLiteral("ShpUstSerit");
    // The name's line ends where the address line starts.
    c.deger(QStringLiteral("LblUnvan"), 6.3, 44.5 - BelgeCizimi::satir(arialNarrow(12)), 188.6, arialNarrow(12),
            Qt::AlignHCenter, On::FullOnly);
    c.deger(QStringLiteral("LblAdres"), 6.3, 44.5, 188.6, arialNarrow(8), Qt::AlignHCenter, On::FullOnly);
    c.logo(124.6, 50.8, 52.7, 39.2);

    c.kutu(12.2, 65.6, 89.2, 47.9, kKalin).name = QStringLiteral("ShpMusteriKutusu");
    const double musteriW = 101.4 - 16.9 - 1;
    c.kolon(QStringLiteral("FTDADI"), 16.9, 74.1, musteriW, arial(10));
    c.kolon(QStringLiteral("FTDCADDE"), 16.9, 80.4, musteriW, arial(10));
    c.kolon(QStringLiteral("FTDPOSTAKODU"), 16.9, 86.8, 40.2 - 16.9 - 1, arial(10));
    c.kolon(QStringLiteral("FTDILILCE"), 40.2, 86.8, 101.4 - 40.2 - 1, arial(10));
    c.tutulanBaslik(16.9, 95.2, QStringLiteral("Vergi Dairesi:"), arial(10));
    c.kolon(QStringLiteral("FTDVERGIDAIRESI"), 40.2, 95.2, 124.6 - 40.2 - 1, arial(10));
    c.tutulanBaslik(16.9, 101.6, QStringLiteral("Vergi No:"), arial(10));
    c.kolon(QStringLiteral("FTDVERGINO"), 40.2, 101.6, 60, arial(10));

    c.baslik(124.6, 95.2, QStringLiteral("SIRA NO:"), arialNarrow(14));
    c.deger(QStringLiteral("LblSiraNo"), 143.7, 95.2, 195.8 - 143.7, arialNarrow(14), Qt::AlignLeft, On::FullOnly);
    c.baslik(124.6, 109.3, QStringLiteral("DEKONT"), arialNarrow(20).bold());
    // The invoice's 16-character e-invoice number holds 10 pt from 161.0 mm (from 170.9 mm it could not).
    c.tutulanBaslik(159.5 - 20, 116.2, QStringLiteral("F.N:"), arial(10), 20, Qt::AlignRight);
    c.deger(QStringLiteral("LblFaturaNo"), 161.0, 116.2, 195.8 - 161.0, arial(10));
    c.tutulanBaslik(169.3 - 20, 122.2, QStringLiteral("TARİH:"), arial(10), 20, Qt::AlignRight);
    c.kolon(QStringLiteral("FTDTARIH"), 170.9, 122.2, 195.8 - 170.9, arial(10)).mask = kTarihMaskesi;
    c.yatay(6.3, 126.5, 189.4, kKalin).name = QStringLiteral("CizgiBaslik1");
    c.yatay(6.3, 161.9, 189.4, kKalin).name = QStringLiteral("CizgiBaslik2");

    const struct {
        double y;
        const char* baslik;
        const char* deger; // a column, or a label the handler fills ("Lbl…")
    } gumruk[] = {{130.2, "GÖNDERİCİ/ALICI FİRMA:", "FTDITHALATCIIHRACATCI"},
                  {134.4, "KAP - MİKTAR:", "LblKapMiktar"},
                  {139.2, "GÜMRÜĞÜ:", "LblGumruk"},
                  {143.9, "BEY.TESCİL NO-TARİHİ:", "LblTescil"},
                  {148.2, "DÖVİZİN MİKTARI - CİNSİ:", "LblDovizKiymeti"},
                  {152.9, "CIF KIYMETİ:", "LblCif"}};
    for (const auto& g : gumruk) {
        c.tutulanBaslik(13.2, g.y, QString::fromUtf8(g.baslik), arial(9));
        const QLatin1String ad(g.deger);
        if (ad.startsWith(QLatin1String("Lbl")))
            c.deger(ad, 54.0, g.y, 195.8 - 54.0, arial(9));
        else
            c.kolon(ad, 54.0, g.y, 195.8 - 54.0, arial(9));
    }
    c.tutulanBaslik(13.2, 157.4, QStringLiteral("ADINIZA YAPILAN HARCAMALAR İCMALİ"), arial(9), 182.3,
                    Qt::AlignHCenter);

    b.beforePrint = [&d](Band&, bool&) {
        const RowReader f(d.AQDekont);
        DekontBaslikYaz(d);
        const QString kgm = KodAdiGetir(QStringLiteral("OLCUBIRIMLERI"), QStringLiteral("KGM"));
        yaz(d, "LblKapMiktar",
            f.display("FTDKAPADETI") + QStringLiteral(" - ")
                + (formatN(QStringLiteral("%20.2n"), f.money("FTDMIKTARI")) + u' ' + kgm).trimmed());
        yaz(d, "LblTescil", f.text("FTDTESCILNO") + QStringLiteral(" - ") + defaultDateTimeText(f.date("FTDTESCILTARIHI")));
        const Money cif = f.money("FTDCIFKIYMETI");
        yaz(d, "LblCif", cif > Money() ? DekontTutarMetni(cif, d.LRStr) : QStringLiteral("0 ") + d.LRStr);
        yaz(d, "LblSiraNo", f.text("FTDSIRANO"));
    };
}

void sutunBasligi(DekontDokumu& d)
{
    Band& b = d.addBand(BandType::ColumnHeader, 6.9);
    b.name = QStringLiteral("ColumnHeaderBand1");
    DekontCizimi c(d, b);
    const struct {
        double x, cizgiX, cizgiW;
        const char* baslik;
        const char* cizgi;
    } sutunlar[] = {{13.8, 6.3, 81.0, "H A R C A M A L A R", "CizgiHarcamalar"},
                    {90.0, 88.9, 53.2, "A Ç I K L A M A", "CizgiAciklama"},
                    {145.0, 145.0, 43.7, "T U T A RI", "CizgiTutar"}};
    for (const auto& s : sutunlar) {
        c.tutulanBaslik(s.x, 0.0, QString::fromUtf8(s.baslik), arial(9));
        Shape& cizgi = c.yatay(s.cizgiX, 4.2, s.cizgiW, kKalin);
        cizgi.name = QLatin1String(s.cizgi);
        cizgi.on = On::Both;
    }
}

void satir(DekontDokumu& d)
{
    DekontCizimi c(d, d.DetailBand1);
    // The band runs over the line query: its columns come from the current line.
    for (const auto& [kolon, x, w, hiza] :
         {std::tuple{"FTBELGEADI", 13.5, 88.9 - 13.5 - 1, Qt::AlignLeft},
          {"FTBELGEKODU", 88.9, 116.2 - 88.9 - 0.5, Qt::AlignLeft},
          {"FTBELGETARIHI", 116.2, 140.8 - 116.2, Qt::AlignRight}}) {
        DataField& f = c.kolon(QLatin1String(kolon), x, 0.0, w, arial(9), hiza);
        f.source = nullptr;
        if (QLatin1String(kolon) == QLatin1String("FTBELGETARIHI"))
            f.mask = kTarihMaskesi;
    }
    c.deger(QStringLiteral("LblTutar"), kTutarX, 0.0, kTutarW, arial(9), Qt::AlignRight);
    d.DetailBand1.beforePrint = [&d](Band&, bool&) {
        const RowReader s(*d.Satirlar);
        const Money tutar = s.money("FTTUTAR") + s.money("FTKDV");
        yaz(d, "LblTutar", DekontTutarMetni(tutar, d.LRStr));
        d.DekontToplam += tutar;
    };
}

void ozet(DekontDokumu& d)
{
    Band& b = d.addBand(BandType::Summary, 63.2);
    b.name = QStringLiteral("SummaryBand1");
    DekontCizimi c(d, b);
    auto cizgi = [&c](const char* ad, double x, double y, double w) {
        Shape& s = c.yatay(x, y, w, kKalin);
        s.name = QLatin1String(ad);
        s.on = On::Both;
    };
    c.tutulanBaslik(124.6, 0.5, QStringLiteral("TOPLAM:"), arial(9));
    c.deger(QStringLiteral("LblDekontToplami"), kTutarX, 0.5, kTutarW, arial(9), Qt::AlignRight);
    cizgi("CizgiToplam", 6.3, 5.3, 182.3);
    Label& adlar = c.deger(QStringLiteral("LblUcretAdlari"), 13.2, 7.9, 153.5 - 13.2 - 1, arial(9));
    Label& tutarlar = c.deger(QStringLiteral("LblUcretTutarlari"), 153.5, 7.9, 35.2, arial(9), Qt::AlignRight);
    adlar.box.h = tutarlar.box.h = 19.8;
    cizgi("CizgiKisa1", 145.0, 26.2, 43.7);
    // Captions of the invoice block: empty without an invoice.
    const struct {
        const char* ad;
        double x, y;
    } basliklar[] = {{"LblKomisyonBaslik", 127.3, 28.6}, {"LblKdvBaslik", 121.2, 32.8},
                     {"LblFaturaToplamiBaslik", 127.3, 39.2}, {"LblGenelToplamBaslik", 115.6, 44.5}};
    for (const auto& k : basliklar)
        c.deger(QLatin1String(k.ad), k.x, k.y, 131.8 - k.x - 0.5, arial(9)).autoSize = false;
    d.label(QStringLiteral("LblGenelToplamBaslik")).box.w = kTutarX - 115.6 - 0.5;
    d.label(QStringLiteral("LblKomisyonBaslik")).box.w = kTutarX - 127.3 - 0.5;
    d.label(QStringLiteral("LblFaturaToplamiBaslik")).box.w = kTutarX - 127.3 - 0.5;
    c.deger(QStringLiteral("LblKomisyon"), kTutarX, 28.6, kTutarW, arial(9), Qt::AlignRight);
    c.deger(QStringLiteral("LblKdvOrani"), 131.8, 32.8, kTutarX - 131.8 - 0.5, arial(9));
    c.deger(QStringLiteral("LblKdv"), kTutarX, 32.8, kTutarW, arial(9), Qt::AlignRight);
    cizgi("CizgiKisa2", 145.0, 37.0, 43.7);
    c.deger(QStringLiteral("LblFaturaToplami"), kTutarX, 39.2, kTutarW, arial(9), Qt::AlignRight);
    c.deger(QStringLiteral("LblGenelToplam"), kTutarX, 44.5, kTutarW, arial(9), Qt::AlignRight);
    for (const auto& [ad, y] : {std::pair{"LblYazi1", 50.0}, {"LblYazi2", 53.7}, {"LblYazi3", 57.4}})
        c.deger(QLatin1String(ad), 6.6, y, 182.3, arial(9));

    b.beforePrint = [&d](Band&, bool&) {
        const RowReader f(d.AQDekont);
        if (!d.TekrarTopla)
            d.DekontToplam = f.money("FTDTOPLAMTUTAR");
        const QVariant no = f.isNull("FTDFATURANO") ? QVariant() : QVariant(f.integer("FTDFATURANO"));
        const DekontOzeti o =
            DekontOzetiYap(int(f.integer("FTDLIRATURU")), d.DekontToplam,
                           DekontFaturasiBul(d.dm, f.text("FTDFATURASERI"), no, f.integer("FTDFATURAYIL")));
        const bool fatura = o.fatura;
        yaz(d, "LblDekontToplami", o.dekontToplami);
        yaz(d, "LblUcretAdlari", o.ucretAdlari);
        yaz(d, "LblUcretTutarlari", o.ucretTutarlari);
        yaz(d, "LblKomisyonBaslik", fatura ? QStringLiteral("TOPLAM:") : QString());
        yaz(d, "LblKomisyon", o.komisyon);
        yaz(d, "LblKdvBaslik", fatura ? QStringLiteral("K.D.V.") : QString());
        yaz(d, "LblKdvOrani", o.kdvOrani);
        yaz(d, "LblKdv", o.kdv);
        yaz(d, "LblFaturaToplamiBaslik", fatura ? QStringLiteral("TOPLAM:") : QString());
        yaz(d, "LblFaturaToplami", o.faturaToplami);
        yaz(d, "LblGenelToplamBaslik", o.genelToplamVar ? QStringLiteral("GENEL TOPLAM:") : QString());
        yaz(d, "LblGenelToplam", o.genelToplam);
        yaz(d, "LblYazi1", o.yazi1);
        yaz(d, "LblYazi2", o.yazi2);
        yaz(d, "LblYazi3", o.yazi3);
        d.shape(QStringLiteral("CizgiKisa1")).visible = fatura;
        d.shape(QStringLiteral("CizgiKisa2")).visible = fatura;
    };
}

} // namespace

void DekontTasarimi3(DekontDokumu& d)
{
    d.KendiSatirSorgusu();
    ustKisim(d);
    sutunBasligi(d);
    satir(d);
    ozet(d);
    d.beforePrint = [&d](Report&) {
        d.LRStr = ParaBirimiMetni(int(RowReader(d.AQDekont).integer("FTDLIRATURU")));
        // The stationery reads no settings: it prints no letterhead or logo.
        if (d.form() == Form::Full) {
            const DekontAyarlari a = DekontAyarlariOku(d.dm);
            yaz(d, "LblUnvan", a.unvan);
            yaz(d, "LblAdres", a.adresler.join(u' '));
            static_cast<Image&>(*d.find(QStringLiteral("ImgLogo"))).bytes = a.logo;
        }
        d.DekontToplam = Money();
    };
}

} // namespace kf
