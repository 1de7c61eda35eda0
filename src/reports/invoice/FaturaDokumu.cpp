#include "reports/invoice/FaturaDokumu.h"

namespace kf {

const BelgeKaynagi kFaturaKaynagi{"FTFATURA", "FTFATURAID", "AQFatura"};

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
