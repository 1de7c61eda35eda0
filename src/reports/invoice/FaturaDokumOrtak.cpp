#include "reports/invoice/FaturaDokumOrtak.h"

#include "core/DM1.h"
#include "core/helpers/TutarYazi.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Dataset.h"
#include "reports/engine/NumberText.h"
#include "reports/engine/TextMeasure.h"
#include "reports/invoice/FaturaDokumu.h"

namespace kf {

using namespace report;

QString FaturaParaBirimi(int liraTuru, bool tryYaz)
{
    switch (liraTuru) {
    case 0: return QStringLiteral("TL");
    case 1: return tryYaz ? QStringLiteral("TRY") : QStringLiteral("TL");
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return {};
    }
}

QString FaturaTutarYazisi(int liraTuru, Money toplam)
{
    switch (liraTuru) {
    case 1: return TutarYaziDoviz(true, QStringLiteral("TRY"), toplam);
    case 2: return TutarYaziDoviz(true, QStringLiteral("USD"), toplam);
    case 3: return TutarYaziDoviz(true, QStringLiteral("EUR"), toplam);
    default: return TutarYazi(true, toplam);
    }
}

QString FaturaTutari(Money tutar, bool kirp)
{
    if (tutar <= Money())
        return QStringLiteral("0");
    const QString s = formatN(QStringLiteral("%20.2n"), tutar);
    return kirp ? s.trimmed() : s;
}

QString FaturaCifMetni(Money cif, const QString& paraBirimi)
{
    if (cif > Money())
        return (formatN(QStringLiteral("%20.2n"), cif) + u' ' + paraBirimi).trimmed();
    return QStringLiteral("0 ") + paraBirimi;
}

QString FaturaDovizTutarMetni(Money tutar, const QString& dovizKodu)
{
    if (tutar > Money())
        return (formatN(QStringLiteral("%18.2n"), tutar) + u' ' + dovizKodu).trimmed();
    return {};
}

QString FaturaMiktarMetni(Money miktar, bool birimVar, const QString& birimAdi)
{
    if (miktar <= Money())
        return {};
    const QString sayi = formatN(QStringLiteral("%20.2n"), miktar);
    return birimVar ? (sayi + u' ' + birimAdi).trimmed() : sayi;
}

FaturaAyarlari FaturaAyarlariOku(TDM1& dm)
{
    FaturaAyarlari a;
    Dataset* s = dm.AQSabit;
    if (!s)
        return a;
    const bool acikti = s->isOpen();
    if (!acikti)
        s->open();
    if (!s->isEmpty() || s->isEditing()) {
        auto metin = [&](const char* k) { return s->field(QLatin1String(k)).asString(); };
        auto mantik = [&](const char* k) { return s->field(QLatin1String(k)).asBoolean(); };
        a.unvan = metin("FTUNVAN");
        a.adresler = {metin("FTADRES1"), metin("FTADRES2"), metin("FTADRES3"), metin("FTADRES4")};
        a.il = metin("FTIL");
        a.vergiDaireNo = metin("FTVERGIDAIRENO");
        a.adresBas = mantik("FTADRESBAS");
        a.ilBas = mantik("FTILBAS");
        a.vergiDaireNoBas = mantik("FTVERGIDAIRENOBAS");
        a.referansNoYaz = mantik("FT1BYREFERANSNOYAZ");
        a.referansNoStrYaz = mantik("FT1BYREFERANSNOSTRYAZ");
    }
    if (!acikti)
        s->close();
    return a;
}

bool FaturaSatiri::var() const
{
    return ds_.isOpen() && (!ds_.isEmpty() || ds_.isEditing());
}

QString FaturaSatiri::metin(const char* kolon) const
{
    return var() ? ds_.field(QLatin1String(kolon)).asString() : QString();
}

Money FaturaSatiri::para(const char* kolon) const
{
    return var() ? ds_.field(QLatin1String(kolon)).asMoney() : Money();
}

int FaturaSatiri::sayi(const char* kolon) const
{
    return var() ? int(ds_.field(QLatin1String(kolon)).asInteger()) : 0;
}

bool FaturaSatiri::mantik(const char* kolon) const
{
    return var() && ds_.field(QLatin1String(kolon)).asBoolean();
}

bool FaturaSatiri::bos(const char* kolon) const
{
    return !var() || ds_.field(QLatin1String(kolon)).isNull();
}

QString FaturaSatiri::gosterim(const char* kolon) const
{
    return var() ? ds_.field(QLatin1String(kolon)).displayText() : QString();
}

FaturaCizimi::FaturaCizimi(FaturaDokumu& dokum) : d(dokum), b(dokum.DetailBand1) {}

double FaturaCizimi::satir(const Font& f)
{
    static TextMeasure olcu;
    return olcu.lineHeight(f);
}

Label& FaturaCizimi::baslik(double x, double y, const QString& metin, const Font& f, double w, Qt::Alignment a,
                            bool tutulur)
{
    Label& l = b.label({x, y, w, satir(f)}, metin, f, a);
    l.name = QStringLiteral("QRLabel%1").arg(++sayac_);
    l.on = tutulur ? On::Both : On::FullOnly;
    return l;
}

Label& FaturaCizimi::etiket(const QString& ad, double x, double y, double w, const Font& f, Qt::Alignment a, On on)
{
    Label& l = b.label({x, y, w, satir(f)}, {}, f, a);
    l.name = ad;
    l.on = on;
    return l;
}

DataField& FaturaCizimi::alan(const QString& kolon, double x, double y, double w, const Font& f, Qt::Alignment a,
                              const QString& maske)
{
    DataField& df = b.field({x, y, w, satir(f)}, kolon, f, a, maske);
    df.on = On::Both;
    return df;
}

Shape& FaturaCizimi::yatay(double x, double y, double w, const Pen& p)
{
    Shape& s = b.hline(x, y, w, p);
    s.on = On::FullOnly;
    return s;
}

Shape& FaturaCizimi::dikey(double x, double y, double h, const Pen& p)
{
    Shape& s = b.vline(x, y, h, p);
    s.on = On::FullOnly;
    return s;
}

Shape& FaturaCizimi::kutu(double x, double y, double w, double h, const Pen& p, const QColor& dolgu)
{
    Shape& s = b.rect({x, y, w, h}, p, dolgu);
    s.on = On::FullOnly;
    return s;
}

void FaturaCizimi::daireler(double x, double y, double dis, double ic, const Pen& p)
{
    const double k = (dis - ic) / 2;
    b.ellipse({x, y, dis, dis}, p).on = On::FullOnly;
    b.ellipse({x + k, y + k, ic, ic}, p).on = On::FullOnly;
}

void FaturaCizimi::musteri(double x, double y, double w, double aralik, const Font& f)
{
    alan(QStringLiteral("FTADI"), x, y, w, f.bold());
    alan(QStringLiteral("FTCADDE"), x, y + aralik, w, f);
    alan(QStringLiteral("FTPOSTAKODU"), x, y + 2 * aralik, 14, f);
    alan(QStringLiteral("FTILILCE"), x + 15, y + 2 * aralik, w - 15, f);
}

void FaturaCizimi::sirketBasligi(double x, double y, double adresY, double w, const Font& unvan, const Font& adres,
                                 double aralik, On on)
{
    etiket(QStringLiteral("LblUnvan"), x, y, w, unvan, Qt::AlignLeft, on);
    for (int i = 0; i < 4; ++i)
        etiket(QStringLiteral("LblAdres%1").arg(i + 1), x, adresY + i * aralik, w, adres, Qt::AlignLeft, on);
}

void FaturaCizimi::iskonto(double y, double oranBaslikX, double oranX, double tutarBaslikX, double tutarSag,
                           double paraX, const Font& baslikFont, const Font& veriFont)
{
    tutulanBaslik(oranBaslikX, y, QStringLiteral("İSK.ORAN%:"), baslikFont).name = QStringLiteral("QRLabelIskOran");
    etiket(QStringLiteral("LblIskOran"), oranX, y, tutarBaslikX - oranX - 1, veriFont);
    Label& tb = tutulanBaslik(tutarBaslikX, y, QStringLiteral("İSK.TUTARI:"), baslikFont);
    tb.name = QStringLiteral("QRLabelIskTutar");
    const double tutarX = tutarBaslikX + 18;
    etiket(QStringLiteral("LblIskTutar"), tutarX, y, tutarSag - tutarX, veriFont, Qt::AlignRight);
    etiket(QStringLiteral("LblIskPara"), paraX, y, 8, veriFont);
}

QStringList FaturaFirmaReferanslari(TDM1& dm, qint64 faturaId)
{
    Dataset& q = *dm.QryGenel;
    q.close();
    q.setSql(QStringLiteral("SELECT FTFIRMAREFERANSID,FIRMAREFERANSNO FROM FTFIRMAREFERANS WITH(NOLOCK) "
                            "WHERE FTFATURAID = :FTFATURAID"));
    q.clearParams();
    q.setParam(QStringLiteral("FTFATURAID"), faturaId);
    q.open();
    QStringList referanslar;
    for (q.first(); !q.eof(); q.next())
        referanslar << q.field(QStringLiteral("FIRMAREFERANSNO")).asString();
    q.close();
    return referanslar;
}

void SirketBasligiYaz(FaturaDokumu& d, const FaturaAyarlari& a, bool anahtar)
{
    d.label(QStringLiteral("LblUnvan")).text = anahtar ? a.unvan : QString();
    for (int i = 0; i < 4; ++i)
        d.label(QStringLiteral("LblAdres%1").arg(i + 1)).text = anahtar ? a.adresler.value(i) : QString();
}

void BeyannameTutarlariYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi)
{
    d.label(QStringLiteral("LblGumruk")).text = KodAdiGetir(QStringLiteral("GUMRUKLER"), f.metin("FTGUMRUGU"));
    d.label(QStringLiteral("LblCif")).text = FaturaCifMetni(f.para("FTCIFKIYMETI"), paraBirimi);
    d.label(QStringLiteral("LblDovizTutar")).text =
        FaturaDovizTutarMetni(f.para("FTFATURATUTARI"), f.metin("FTFATURADK"));
}

void KomisyonToplamlariYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi)
{
    d.label(QStringLiteral("LblKomisyon")).text = FaturaTutari(f.para("FTKOMISYONTUTARI"));
    d.label(QStringLiteral("LblKdvOrani")).text = QStringLiteral("(%") + f.gosterim("FTKDV") + u')';
    d.label(QStringLiteral("LblKdvTutari")).text = FaturaTutari(f.para("FTKDVTUTARI"));
    d.label(QStringLiteral("LblToplam")).text = FaturaTutari(f.para("FTTOPLAMTUTAR"));
    ParaBirimleriYaz(d, 3, paraBirimi);
}

void ParaBirimleriYaz(FaturaDokumu& d, int adet, const QString& paraBirimi)
{
    for (int i = 1; i <= adet; ++i)
        d.label(QStringLiteral("LblPara%1").arg(i)).text = paraBirimi;
}

void TutarYazisiYaz(FaturaDokumu& d, const FaturaSatiri& f)
{
    d.label(QStringLiteral("LblTutarYazi")).text = FaturaTutarYazisi(f.liraTuru(), f.para("FTTOPLAMTUTAR"));
}

void IskontoYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi)
{
    const bool var = f.para("FTTOPLAMISKONTO") > Money();
    d.label(QStringLiteral("QRLabelIskOran")).text = var ? QStringLiteral("İSK.ORAN%:") : QString();
    d.label(QStringLiteral("QRLabelIskTutar")).text = var ? QStringLiteral("İSK.TUTARI:") : QString();
    d.label(QStringLiteral("LblIskOran")).text = var ? f.gosterim("FTTOPLAMISKONTOORAN") : QString();
    d.label(QStringLiteral("LblIskTutar")).text = var ? f.gosterim("FTTOPLAMISKONTO") : QString();
    d.label(QStringLiteral("LblIskPara")).text = var ? paraBirimi : QString();
}

void SatirParaBirimleriYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& onEk, int adet,
                           const QString& paraBirimi)
{
    for (int i = 1; i <= adet; ++i) {
        const QByteArray kolon = QStringLiteral("FTSERBEST%1DEGER").arg(i).toLatin1();
        d.label(onEk + QString::number(i)).text = f.para(kolon.constData()) > Money() ? paraBirimi : QString();
    }
}

} // namespace kf
