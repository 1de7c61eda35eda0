#include "reports/statement/TQrpCariHareket.h"

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/numbering/EFaturaNumarasi.h"
#include "reports/statement/rules/CariDokumMetinleri.h"

namespace kf {

namespace {

using namespace report;

// Where a form puts its columns (mm from the band's left edge).
struct Kolon {
    double x;
    double w;
};

struct Yerlesim {
    PaperSize kagit;
    Orientation yon;
    double baslikX; // "CARİ HAREKET DÖKÜMÜ"
    double kolonYuk, altYuk;
    Kolon tarih, no, turu, borc, alacak, bakiye, para;
    Font tarihFont;
    double devredenX; // "DEVREDEN:" and "TOPLAM:"
};

const Yerlesim kKisa{PaperSize::Letter, Orientation::Portrait, 63.5, 17.5, 15.9,
                     {0, 20}, {21, 34}, {56, 34}, {91, 31}, {123, 31}, {155, 31}, {187, 8.8},
                     arial(10), 56};
const Yerlesim kDetay{PaperSize::A4, Orientation::Landscape, 112.2, 15.9, 16.4,
                      {0, 18}, {19, 30}, {50, 36}, {164, 30}, {194.5, 30}, {225, 37.5}, {263, 14},
                      arialNarrow(10), 110};
const Kolon kDosyaNo{87, 22};
const Kolon kTescilNo{110, 32};
// A registration date with its time of day.
const Kolon kTescilTarihi{143, 20.5};

const Yerlesim& yerlesim(bool detayli) { return detayli ? kDetay : kKisa; }

Money para(RowSource* rows, const char* kolon) { return rows->value(QLatin1String(kolon)).value<Money>(); }

Label& sabit(Band& b, Box at, const QString& ad, const QString& metin, const Font& f, Qt::Alignment a = Qt::AlignLeft)
{
    Label& l = b.label(at, metin, f, a);
    l.name = ad;
    return l;
}

// A right-aligned amount (or date) that keeps its right edge under its column: never cut.
Label& tutar(Band& b, const Kolon& k, double y, const QString& ad, const Font& f = arial(10))
{
    Label& l = sabit(b, {k.x, y, k.w, 4.5}, ad, {}, f, Qt::AlignRight);
    l.autoSize = false;
    l.content = Content::Value;
    return l;
}

} // namespace

CariHareketDokumu::CariHareketDokumu(TDM1& dm, bool detayli) : detayli_(detayli)
{
    const Yerlesim& y = yerlesim(detayli);
    title = QStringLiteral("Cari Hareket Dökümü");
    page.paper = y.kagit;
    page.orientation = y.yon;
    page.top = page.bottom = page.left = page.right = 10;
    setRows(*dm.AQCariHareket);
    QRBandBasliklar();
    QRBandKolonlar();
    QRBandDetay();
    QRBandAltBilgi();

    beforePrint = [this](Report&) {
        BorcToplam = Money();
        AlacakToplam = Money();
        BakiyeToplam = devir_.bakiye();
        if (BakiyeToplam < Money())
            AlacakToplam = -BakiyeToplam;
        else
            BorcToplam = BakiyeToplam;
        if (detayli_)
            ParaBirimleriniYaz();
    };
}

void CariHareketDokumu::Ayarla(const RaporIstegi& istek, const CariDevirTutarlari& devir, int dokumLiraTuru)
{
    istek_ = istek;
    devir_ = devir;
    dokumLiraTuru_ = dokumLiraTuru;
}

QString CariHareketDokumu::SinifAdi() const
{
    return detayli_ ? QStringLiteral("TQrpCariHareketDetay") : QStringLiteral("TQrpCariHareket");
}

void CariHareketDokumu::ParaBirimleriniYaz()
{
    const QString birim = CariParaBirimi(istek_.dovizCinsi, dokumLiraTuru_);
    for (const char* ad : {"LblDevredenPara", "LblDetayPara", "LblToplamPara"})
        label(QLatin1String(ad)).text = birim;
}

void CariHareketDokumu::QRBandBasliklar()
{
    const Yerlesim& y = yerlesim(detayli_);
    Band& b = addBand(BandType::Title, 24.1);
    b.name = QStringLiteral("QRBandBasliklar");
    sabit(b, {0, 0, 60, 4.5}, QStringLiteral("LblHesapTuru"), QStringLiteral("Hesap Türü: YTL"), arial(10));
    SystemField& tarih = b.system({b.width() - 40, 0, 40, 4.5}, SystemData::Date, arial(10), Qt::AlignRight);
    tarih.name = QStringLiteral("QRSysData1");
    sabit(b, {y.baslikX, 4.2, 70, 6}, QStringLiteral("LblBaslik"), QStringLiteral("CARİ HAREKET DÖKÜMÜ"),
          times(14).bold());
    sabit(b, {0, 12.7, 16, 5}, QStringLiteral("LblFirma"), QStringLiteral("FİRMA:"), arial(11).bold());
    Label& ad = sabit(b, {17, 12.7, b.width() - 17, 5}, QStringLiteral("LblFirmaAdi"), {}, arial(11).bold());
    ad.autoSize = false;

    b.beforePrint = [this](Band&, bool&) {
        if (!detayli_)
            ParaBirimleriniYaz();
        QString firma;
        if (RowSource* r = rows(); r && r->rowCount() > 0) {
            r->seek(0);
            firma = FirmaAdiGetir(r->value(QStringLiteral("FTFIRMAKODU")).toString());
        }
        label(QStringLiteral("LblFirmaAdi")).text = firma;
        label(QStringLiteral("LblHesapTuru")).text = CariHesapTuru(istek_.dovizCinsi);
    };
}

void CariHareketDokumu::QRBandKolonlar()
{
    const Yerlesim& y = yerlesim(detayli_);
    Band& b = addBand(BandType::ColumnHeader, y.kolonYuk);
    b.name = QStringLiteral("QRBandKolonlar");
    const Font kalin = arial(10).bold();
    const double bas = detayli_ ? 0.8 : 1.0;
    const double cizgi1 = detayli_ ? 6.0 : 6.5;
    const double devreden = detayli_ ? 7.5 : 8.5;
    const double cizgi2 = detayli_ ? 13.5 : 14.5;

    sabit(b, {y.tarih.x, bas, y.tarih.w, 4.5}, QStringLiteral("QRLabelTarih"), QStringLiteral("Tarih"), kalin);
    sabit(b, {y.no.x, bas, 8, 4.5}, QStringLiteral("QRLabelSeri"), QStringLiteral("Seri"), kalin);
    sabit(b, {y.no.x + 9, bas, 8, 4.5}, QStringLiteral("QRLabelNo"), QStringLiteral("No"), kalin);
    sabit(b, {y.turu.x, bas, y.turu.w, 4.5}, QStringLiteral("QRLabelTuru"), QStringLiteral("Türü"), kalin);
    if (detayli_) {
        sabit(b, {kDosyaNo.x, bas, kDosyaNo.w, 4.5}, QStringLiteral("QRLabelDosyaNo"), QStringLiteral("Dosya No"), kalin);
        Label& tescil = sabit(b, {kTescilNo.x, bas, kTescilNo.w + kTescilTarihi.w + 1, 4.5},
                              QStringLiteral("QRLabelTescil"), QStringLiteral("Beyanname Tescil No / Tarihi"), kalin);
        tescil.autoSize = false;
    }
    sabit(b, {y.borc.x, bas, y.borc.w, 4.5}, QStringLiteral("QRLabelBorc"), QStringLiteral("Borç"), kalin,
          Qt::AlignRight);
    sabit(b, {y.alacak.x, bas, y.alacak.w, 4.5}, QStringLiteral("QRLabelAlacak"), QStringLiteral("Alacak"), kalin,
          Qt::AlignRight);
    sabit(b, {y.bakiye.x, bas, y.bakiye.w, 4.5}, QStringLiteral("QRLabelBakiye"), QStringLiteral("Bakiye"), kalin,
          Qt::AlignRight);
    b.hline(0, cizgi1, b.width()).name = QStringLiteral("QRShape1");

    sabit(b, {y.devredenX, devreden, 30, 4.5}, QStringLiteral("LblDevreden"), QStringLiteral("DEVREDEN:"), kalin);
    tutar(b, y.borc, devreden, QStringLiteral("LblDevredenBorc"), kalin);
    tutar(b, y.alacak, devreden, QStringLiteral("LblDevredenAlacak"), kalin);
    tutar(b, y.bakiye, devreden, QStringLiteral("LblDevredenBakiye"), kalin);
    sabit(b, {y.para.x, devreden, y.para.w, 4.5}, QStringLiteral("LblDevredenPara"), {}, kalin);
    b.hline(0, cizgi2, b.width()).name = QStringLiteral("QRShape2");

    b.beforePrint = [this](Band&, bool&) {
        label(QStringLiteral("LblDevredenBorc")).text = CariTutar(BorcToplam);
        label(QStringLiteral("LblDevredenAlacak")).text = CariTutar(AlacakToplam);
        label(QStringLiteral("LblDevredenBakiye")).text = CariTutar(BorcToplam - AlacakToplam);
    };
}

void CariHareketDokumu::QRBandDetay()
{
    const Yerlesim& y = yerlesim(detayli_);
    Band& b = addBand(BandType::Detail, 5.8);
    b.name = QStringLiteral("QRBandDetay");
    const double s = 0.6;

    DataField& tarih = b.field({y.tarih.x, s, y.tarih.w, 4.5}, QStringLiteral("FTTARIH"), y.tarihFont, Qt::AlignLeft,
                               QStringLiteral("dd/mm/yyyy"));
    tarih.name = QStringLiteral("QRDBTextTarih");
    Label& no = sabit(b, {y.no.x, s, y.no.w, 4.5}, QStringLiteral("LblBelgeNo"), {}, arialNarrow(10));
    no.autoSize = false;
    no.content = Content::Value;
    DataField& turu = b.field({y.turu.x, s, y.turu.w, 4.5}, QStringLiteral("FTTURUSTR"), arial(10));
    turu.name = QStringLiteral("QRDBTextTuru");
    turu.autoSize = false;
    if (detayli_) {
        DataField& dosya = b.field({kDosyaNo.x, s, kDosyaNo.w, 4.5}, QStringLiteral("FTDOSYANOSTR"), arial(10));
        dosya.name = QStringLiteral("QRDBTextDosyaNo");
        dosya.autoSize = false;
        dosya.content = Content::Value;
        DataField& tescil = b.field({kTescilNo.x, s, kTescilNo.w, 4.5}, QStringLiteral("FTTESCILNOSTR"), arial(9));
        tescil.name = QStringLiteral("QRDBTextTescilNo");
        tescil.autoSize = false;
        tescil.content = Content::Value;
        tutar(b, kTescilTarihi, s, QStringLiteral("LblTescilTarihi"));
    }
    for (auto [kolon, k] : {std::pair{"FTBORC", y.borc}, std::pair{"FTALACAK", y.alacak}}) {
        DataField& f = b.field({k.x, s, k.w, 4.5}, QLatin1String(kolon), arial(10), Qt::AlignRight);
        f.name = QStringLiteral("QRDBText") + QLatin1String(kolon);
        f.autoSize = false;
    }
    tutar(b, y.bakiye, s, QStringLiteral("LblBakiye"));
    sabit(b, {y.para.x, s, y.para.w, 4.5}, QStringLiteral("LblDetayPara"), {}, arial(10));

    b.beforePrint = [this](Band&, bool&) {
        RowSource* r = rows();
        const QString seri = r->value(QStringLiteral("FTSERI")).toString();
        const int efaturaTuru = r->value(QStringLiteral("FTEFATURATYPE")).toInt();
        QString no;
        if (r->value(QStringLiteral("FTTURU")).toString() == QStringLiteral("F") && efaturaTuru != 0)
            no = EFaturaNoOlustur(seri, quint16(r->value(QStringLiteral("FTTARIH")).toDateTime().date().year()),
                                  r->value(QStringLiteral("FTSERINO")).toInt());
        else
            no = (seri + u' ' + r->text(QStringLiteral("FTSERINOSTR"))).trimmed();
        label(QStringLiteral("LblBelgeNo")).text = no;

        BakiyeToplam = BorcToplam - AlacakToplam;
        label(QStringLiteral("LblBakiye")).text =
            CariTutar(para(r, "FTBORC") - para(r, "FTALACAK") + BakiyeToplam);
        if (detayli_) {
            const QDateTime tescil = r->value(QStringLiteral("FTTESCILTARIHI")).toDateTime();
            label(QStringLiteral("LblTescilTarihi")).text =
                tescil.isValid() ? defaultValueText(r->value(QStringLiteral("FTTESCILTARIHI"))) : QString();
        }
    };
    b.afterPrint = [this](Band&, bool basildi) {
        if (!basildi)
            return;
        AlacakToplam += para(rows(), "FTALACAK");
        BorcToplam += para(rows(), "FTBORC");
    };
}

void CariHareketDokumu::QRBandAltBilgi()
{
    const Yerlesim& y = yerlesim(detayli_);
    Band& b = addBand(BandType::PageFooter, y.altYuk);
    b.name = QStringLiteral("QRBandAltBilgi");
    const Font kalin = arial(10).bold();
    b.hline(0, 0.5, b.width()).name = QStringLiteral("QRShape3");
    sabit(b, {y.devredenX, 2, 30, 4.5}, QStringLiteral("LblToplam"), QStringLiteral("TOPLAM:"), kalin);
    tutar(b, y.borc, 2, QStringLiteral("LblToplamBorc"), kalin);
    tutar(b, y.alacak, 2, QStringLiteral("LblToplamAlacak"), kalin);
    tutar(b, y.bakiye, 2, QStringLiteral("LblToplamBakiye"), kalin);
    sabit(b, {y.para.x, 2, y.para.w, 4.5}, QStringLiteral("LblToplamPara"), {}, kalin);
    sabit(b, {b.width() - 40, 10.6, 20, 4.5}, QStringLiteral("LblSayfaNo"), QStringLiteral("Sayfa No:"), arial(10));
    SystemField& sayfa = b.system({b.width() - 19, 10.6, 19, 4.5}, SystemData::PageNumber, arial(10));
    sayfa.name = QStringLiteral("QRSysData2");

    b.beforePrint = [this](Band&, bool&) {
        BakiyeToplam = BorcToplam - AlacakToplam;
        label(QStringLiteral("LblToplamBorc")).text = CariTutar(BorcToplam);
        label(QStringLiteral("LblToplamAlacak")).text = CariTutar(AlacakToplam);
        label(QStringLiteral("LblToplamBakiye")).text = CariTutar(BakiyeToplam);
    };
}

} // namespace kf
