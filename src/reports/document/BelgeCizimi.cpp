#include "reports/document/BelgeCizimi.h"

#include "reports/document/BelgeDokumu.h"
#include "reports/engine/TextMeasure.h"

#include <algorithm>

namespace kf {

using namespace report;

BelgeCizimi::BelgeCizimi(BelgeDokumu& dokum) : BelgeCizimi(dokum, dokum.DetailBand1) {}

BelgeCizimi::BelgeCizimi(BelgeDokumu& dokum, Band& band) : d(dokum), b(band) {}

namespace {

TextMeasure& olcu()
{
    static TextMeasure o;
    return o;
}

} // namespace

double BelgeCizimi::satir(const Font& f)
{
    return olcu().lineHeight(f);
}

double BelgeCizimi::genislik(const Font& f, const QString& metin)
{
    return olcu().width(f, metin);
}

Label& BelgeCizimi::baslik(double x, double y, const QString& metin, const Font& f, double w, Qt::Alignment a,
                           bool tutulur)
{
    Label& l = b.label({x, y, w, satir(f)}, metin, f, a);
    l.name = QStringLiteral("QRLabel%1").arg(d.sonrakiBaslik());
    l.on = tutulur ? On::Both : On::FullOnly;
    return l;
}

Label& BelgeCizimi::etiket(const QString& ad, double x, double y, double w, const Font& f, Qt::Alignment a, On on)
{
    Label& l = b.label({x, y, w, satir(f)}, {}, f, a);
    l.name = ad;
    l.on = on;
    // Filled from the document's values: as long as they are, it keeps to its box.
    l.autoSize = false;
    return l;
}

DataField& BelgeCizimi::alan(const QString& kolon, double x, double y, double w, const Font& f, Qt::Alignment a,
                             const QString& maske)
{
    DataField& df = b.field({x, y, w, satir(f)}, kolon, f, a, maske);
    df.on = On::Both;
    // A layout that prints its band once still prints the columns of its document.
    if (!d.sayfa.satiraBagli)
        df.source = d.SorguSatirlari;
    return df;
}

Shape& BelgeCizimi::yatay(double x, double y, double w, const Pen& p)
{
    Shape& s = b.hline(x, y, w, p);
    s.on = On::FullOnly;
    return s;
}

Shape& BelgeCizimi::dikey(double x, double y, double h, const Pen& p)
{
    Shape& s = b.vline(x, y, h, p);
    s.on = On::FullOnly;
    return s;
}

Shape& BelgeCizimi::kutu(double x, double y, double w, double h, const Pen& p, const QColor& dolgu)
{
    Shape& s = b.rect({x, y, w, h}, p, dolgu);
    s.on = On::FullOnly;
    return s;
}

void BelgeCizimi::daireler(double x, double y, double dis, double ic, const Pen& p)
{
    const double k = (dis - ic) / 2;
    b.ellipse({x, y, dis, dis}, p).on = On::FullOnly;
    b.ellipse({x + k, y + k, ic, ic}, p).on = On::FullOnly;
}

void BelgeCizimi::musteri(double x, double y, double w, double aralik, const Font& f, const QString& onEk,
                          double ilceX, RowSource* kaynak)
{
    for (DataField* df : {&alan(onEk + QLatin1String("ADI"), x, y, w, f.bold()),
                          &alan(onEk + QLatin1String("CADDE"), x, y + aralik, w, f),
                          &alan(onEk + QLatin1String("POSTAKODU"), x, y + 2 * aralik, ilceX - 1, f),
                          &alan(onEk + QLatin1String("ILILCE"), x + ilceX, y + 2 * aralik, w - ilceX, f)})
        if (kaynak)
            df->source = kaynak;
}

void BelgeCizimi::sirketBasligi(double x, double y, double adresY, double w, const Font& unvan, const Font& adres,
                                double aralik, On on)
{
    // A long company name takes the lines there is room for above the address.
    Label& ad = etiket(QStringLiteral("LblUnvan"), x, y, w, unvan, Qt::AlignLeft, on);
    const double satirH = satir(unvan);
    const int satirlar = std::max(1, int((adresY - y + 0.01) / satirH));
    if (satirlar > 1) {
        ad.wordWrap = true;
        ad.box.h = satirlar * satirH;
    }
    for (int i = 0; i < 4; ++i)
        etiket(QStringLiteral("LblAdres%1").arg(i + 1), x, adresY + i * aralik, w, adres, Qt::AlignLeft, on);
}

void DegerleriIsaretle(Report& r, std::initializer_list<const char*> adlar)
{
    for (const char* ad : adlar)
        if (auto* t = dynamic_cast<TextElement*>(r.find(QLatin1String(ad))))
            t->content = Content::Value;
}

} // namespace kf
