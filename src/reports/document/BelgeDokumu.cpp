#include "reports/document/BelgeDokumu.h"

#include "core/DM1.h"
#include "platform/Select.h"

namespace kf {

BelgeDokumu::BelgeDokumu(TDM1& dm_, const BelgeKaynagi& k, const DokumSayfasi& s, report::Form form)
    : dm(dm_),
      kaynak(k),
      sayfa(s),
      Sorgu(dm_.ADOConnection1, QString::fromLatin1(k.sorguAdi)),
      SorguSatirlari(rowsOf(Sorgu)),
      DetailBand1(addBand(report::BandType::Detail, s.detayYuksekligi)),
      form_(form)
{
    const bool kilitsiz = form == report::Form::Full ? s.tamFormKilitsiz : s.dokumKilitsiz;
    const QString anahtar = QString::fromLatin1(k.anahtar);
    Sorgu.setSql(Select{.from = {QLatin1String(k.tablo), {}, kilitsiz ? TableRead::Dirty : TableRead::Plain},
                        .where = {anahtar + QStringLiteral(" = :") + anahtar}});
    Sorgu.setParam(anahtar, 0);
    if (s.satiraBagli)
        setRows(SorguSatirlari);
    DetailBand1.name = QStringLiteral("DetailBand1");
    page = report::PageSetup{s.kagit};
    page.top = s.ust;
    page.bottom = s.alt;
    page.left = s.sol;
    page.right = s.sag;
    title = QString::fromUtf8(form == report::Form::Full ? s.tamFormBaslik : s.dokumBaslik);
    name = QString::fromLatin1(form == report::Form::Full ? s.tamForm : s.dokum);
}

BelgeDokumu::~BelgeDokumu()
{
    Sorgu.close();
}

QString BelgeDokumu::SinifAdi() const
{
    return QString::fromLatin1(form() == report::Form::Full ? sayfa.tamForm : sayfa.dokum);
}

void BelgeDokumu::BelgeAc(qint64 id)
{
    Sorgu.reopen(QString::fromLatin1(kaynak.anahtar), id);
    if (kaynak.belgeAdi) {
        const QString no = kaynak.belgeNo && !Sorgu.isEmpty() ? kaynak.belgeNo(Sorgu).trimmed() : QString();
        documentName = QString::fromUtf8(kaynak.belgeAdi) + (no.isEmpty() ? QString() : u' ' + no);
    }
}

} // namespace kf
