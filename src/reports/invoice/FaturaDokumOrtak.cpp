#include "reports/invoice/FaturaDokumOrtak.h"

#include <algorithm>

#include "core/DM1.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Dataset.h"
#include "reports/engine/NumberText.h"
#include "reports/invoice/FaturaDokumu.h"

namespace kf {

using namespace report;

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
    AyarSatiriOku(dm, [&](const RowReader& s) {
        static_cast<SirketBasligi&>(a) = SirketBasligiOku(s);
        a.il = s.text("FTIL");
        a.vergiDaireNo = s.text("FTVERGIDAIRENO");
        a.adresBas = s.flag("FTADRESBAS");
        a.ilBas = s.flag("FTILBAS");
        a.vergiDaireNoBas = s.flag("FTVERGIDAIRENOBAS");
        a.referansNoYaz = s.flag("FT1BYREFERANSNOYAZ");
        a.referansNoStrYaz = s.flag("FT1BYREFERANSNOSTRYAZ");
    });
    return a;
}

void FaturaCizimi::iskonto(double y, double oranBaslikX, double oranX, double tutarBaslikX, double tutarSag,
                           double paraX, const Font& baslikFont, const Font& veriFont)
{
    // Each value starts after its caption, however wide the caption's face.
    const QString oranBaslik = QStringLiteral("İSK.ORAN%:");
    const QString tutarBaslik = QStringLiteral("İSK.TUTARI:");
    oranX = std::max(oranX, oranBaslikX + genislik(baslikFont, oranBaslik) + 0.5);
    tutulanBaslik(oranBaslikX, y, oranBaslik, baslikFont).name = QStringLiteral("QRLabelIskOran");
    // The largest rate and amount an edit takes fill their room at 5 pt.
    etiket(QStringLiteral("LblIskOran"), oranX, y, tutarBaslikX - oranX - 0.5, veriFont).minPointSize = 5;
    Label& tb = tutulanBaslik(tutarBaslikX, y, tutarBaslik, baslikFont);
    tb.name = QStringLiteral("QRLabelIskTutar");
    const double tutarX = tutarBaslikX + std::max(18.0, genislik(baslikFont, tutarBaslik) + 0.5);
    etiket(QStringLiteral("LblIskTutar"), tutarX, y, tutarSag - tutarX, veriFont, Qt::AlignRight).minPointSize = 5;
    etiket(QStringLiteral("LblIskPara"), paraX, y, 8, veriFont);
}

QStringList FaturaFirmaReferanslari(TDM1& dm, qint64 faturaId)
{
    return FirmaReferanslari(dm, QStringLiteral("FTFIRMAREFERANS"), QStringLiteral("FTFIRMAREFERANSID"),
                             QStringLiteral("FTFATURAID"), faturaId);
}

void BeyannameTutarlariYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi)
{
    d.label(QStringLiteral("LblGumruk")).text = KodAdiGetir(QStringLiteral("GUMRUKLER"), f.text("FTGUMRUGU"));
    d.label(QStringLiteral("LblCif")).text = FaturaCifMetni(f.money("FTCIFKIYMETI"), paraBirimi);
    d.label(QStringLiteral("LblDovizTutar")).text =
        FaturaDovizTutarMetni(f.money("FTFATURATUTARI"), f.text("FTFATURADK"));
}

void KomisyonToplamlariYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi)
{
    d.label(QStringLiteral("LblKomisyon")).text = FaturaTutari(f.money("FTKOMISYONTUTARI"));
    d.label(QStringLiteral("LblKdvOrani")).text = QStringLiteral("(%") + f.display("FTKDV") + u')';
    d.label(QStringLiteral("LblKdvTutari")).text = FaturaTutari(f.money("FTKDVTUTARI"));
    d.label(QStringLiteral("LblToplam")).text = FaturaTutari(f.money("FTTOPLAMTUTAR"));
    ParaBirimleriYaz(d, 3, paraBirimi);
}

void ParaBirimleriYaz(FaturaDokumu& d, int adet, const QString& paraBirimi)
{
    for (int i = 1; i <= adet; ++i)
        d.label(QStringLiteral("LblPara%1").arg(i)).text = paraBirimi;
}

void TutarYazisiYaz(FaturaDokumu& d, const FaturaSatiri& f)
{
    d.label(QStringLiteral("LblTutarYazi")).text = TutarYazisiMetni(f.liraTuru(), f.money("FTTOPLAMTUTAR"));
}

void IskontoYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& paraBirimi)
{
    const bool var = f.money("FTTOPLAMISKONTO") > Money();
    d.label(QStringLiteral("QRLabelIskOran")).text = var ? QStringLiteral("İSK.ORAN%:") : QString();
    d.label(QStringLiteral("QRLabelIskTutar")).text = var ? QStringLiteral("İSK.TUTARI:") : QString();
    d.label(QStringLiteral("LblIskOran")).text = var ? f.display("FTTOPLAMISKONTOORAN") : QString();
    d.label(QStringLiteral("LblIskTutar")).text = var ? f.display("FTTOPLAMISKONTO") : QString();
    d.label(QStringLiteral("LblIskPara")).text = var ? paraBirimi : QString();
}

void SatirParaBirimleriYaz(FaturaDokumu& d, const FaturaSatiri& f, const QString& onEk, int adet,
                           const QString& paraBirimi)
{
    for (int i = 1; i <= adet; ++i) {
        const QByteArray kolon = QStringLiteral("FTSERBEST%1DEGER").arg(i).toLatin1();
        d.label(onEk + QString::number(i)).text = f.money(kolon.constData()) > Money() ? paraBirimi : QString();
    }
}

} // namespace kf
