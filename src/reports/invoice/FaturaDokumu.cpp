#include "reports/invoice/FaturaDokumu.h"

namespace kf {

namespace {
// An e-invoice by its e-invoice number, a paper one by its series and number.
QString faturaNo(Dataset& f)
{
    const QString e = f.field(QStringLiteral("EFATURAINVOICEID")).asString().trimmed();
    if (!e.isEmpty())
        return e;
    return (f.field(QStringLiteral("FTFATURASERI")).asString().trimmed() + u' ' +
            f.field(QStringLiteral("FTFATURANO")).asString().trimmed())
        .trimmed();
}
} // namespace

const BelgeKaynagi kFaturaKaynagi{"FTFATURA", "FTFATURAID", "AQFatura", false, "Fatura", faturaNo};

FaturaDokumu::FaturaDokumu(TDM1& dm, const FaturaDokumTanimi& t, report::Form form)
    : TasarliDokum(dm, kFaturaKaynagi, t, form), AQFatura(Sorgu)
{
    tasarla();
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
