/*
 * Converts between the invoice discount amount and its rate against the layout's base, capping the
 * rate at 100. It then reruns the layout's totals routine and returns the warning text to show.
 */
#include "invoicing/totals/IskontoKurallari.h"
#include "invoicing/totals/FaturaToplamlari.h"

namespace kf {

QString IskontoOraniFazlaMesaji()
{
    return QStringLiteral("HATA: İskonto oranınız %100 den fazla olamaz!");
}

Money IskontoMatrahi(const FaturaTutarlari& f)
{
    return f.FTFATURATIPKODU == 6 ? f.FTKOMISYONTUTARI : f.FTONTOPLAMTUTAR;
}

namespace {
const Decimal yuz = Decimal::fromInt(100);
}

QString IskontoTutariDegisti(FaturaTutarlari& f)
{
    const Money matrah = IskontoMatrahi(f);
    if (matrah.isZero()) {
        f.FTTOPLAMISKONTOORAN = Decimal();
        return {};
    }
    QString mesaj;
    f.FTTOPLAMISKONTOORAN = Money::percentOf(f.FTTOPLAMISKONTO, matrah, Thousandths);
    // Example: 150 of a base of 1000 gives 15.000. An amount of 1200 gives 120.000, which is
    // capped to 100, and for FaturaTuru 3, 4 and 6 the totals routine then recomputes the amount
    // itself from that rate.
    if (f.FTTOPLAMISKONTOORAN > yuz) {
        f.FTTOPLAMISKONTOORAN = yuz;
        mesaj = IskontoOraniFazlaMesaji();
    }
    FaturaToplamHesapla(f);
    return mesaj;
}

QString IskontoOraniCikisi(FaturaTutarlari& f, Decimal eskiOran)
{
    QString mesaj;
    if (f.FTTOPLAMISKONTOORAN > yuz) {
        f.FTTOPLAMISKONTOORAN = yuz;
        mesaj = IskontoOraniFazlaMesaji();
    }
    // The comparison is made after capping, so typing 150 over an old rate of 100 shows the
    // message but recomputes nothing.
    if (f.FTTOPLAMISKONTOORAN != eskiOran) {
        f.FTTOPLAMISKONTO = IskontoMatrahi(f).percent(f.FTTOPLAMISKONTOORAN, Cents);
        FaturaToplamHesapla(f);
    }
    return mesaj;
}

} // namespace kf
