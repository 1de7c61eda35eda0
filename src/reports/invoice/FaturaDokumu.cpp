#include "reports/invoice/FaturaDokumu.h"

#include "core/DM1.h"

namespace kf {

FaturaDokumu::FaturaDokumu(TDM1& dm_, const FaturaDokumTanimi& t, report::Form form)
    : dm(dm_),
      tanim(t),
      AQFatura(dm_.ADOConnection1, QStringLiteral("AQFatura")),
      DetailBand1(addBand(report::BandType::Detail, t.detayYuksekligi))
{
    AQFatura.setSql(QStringLiteral("SELECT * FROM FTFATURA WITH(NOLOCK)\nWHERE FTFATURAID = :FTFATURAID"));
    AQFatura.setParam(QStringLiteral("FTFATURAID"), 0);
    setRows(AQFatura);
    DetailBand1.name = QStringLiteral("DetailBand1");
    page = report::PageSetup{t.kagit};
    page.top = t.ust;
    page.bottom = t.alt;
    page.left = t.sol;
    page.right = t.sag;
    title = QString::fromUtf8(form == report::Form::Full ? t.tamFormBaslik : t.dokumBaslik);
    if (t.tasarla)
        t.tasarla(*this);
    setForm(form);
}

FaturaDokumu::~FaturaDokumu()
{
    AQFatura.close();
}

QString FaturaDokumu::SinifAdi() const
{
    return QString::fromLatin1(form() == report::Form::Full ? tanim.tamForm : tanim.dokum);
}

void FaturaDokumu::FaturaAc(qint64 faturaId)
{
    AQFatura.close();
    AQFatura.setParam(QStringLiteral("FTFATURAID"), faturaId);
    AQFatura.open();
}

namespace {

FaturaDokumuYapici& yapici()
{
    static FaturaDokumuYapici y;
    return y;
}

} // namespace

std::unique_ptr<FaturaDokumu> FaturaDokumuYap(TDM1& dm, int faturaTuru, report::Form form)
{
    if (yapici())
        return yapici()(dm, faturaTuru, form);
    const FaturaDokumTanimi* t = FaturaDokumTanimiBul(faturaTuru);
    return t ? std::make_unique<FaturaDokumu>(dm, *t, form) : nullptr;
}

void FaturaDokumuYapiciAta(FaturaDokumuYapici y)
{
    yapici() = std::move(y);
}

} // namespace kf
