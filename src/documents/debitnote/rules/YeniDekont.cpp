#include "documents/debitnote/rules/YeniDekont.h"

namespace kf {

SatirAtamalari YeniDekontDegerleri(const YeniDekontOrtami& o)
{
    SatirAtamalari a{
        {QStringLiteral("FTDTARIH"), QDateTime(o.simdi.date(), QTime(0, 0))},
        {QStringLiteral("FTDSIRANO"), o.onerilenNo ? QVariant(*o.onerilenNo) : QVariant()},
        {QStringLiteral("FTDFIRMA"), 0},
        {QStringLiteral("FTDKAPALI"), false},
        {QStringLiteral("FTDIPTAL"), false},
        {QStringLiteral("FTDLIRATURU"), o.liraTuru},
        {QStringLiteral("FTDTIPKODU"), o.dekontTuru},
        {QStringLiteral("FTDOLUSTURAN"), o.kullanici},
        {QStringLiteral("FTDGUNCELLEYEN"), o.kullanici},
        {QStringLiteral("FTDOLUSTURMAZAMANI"), o.simdi},
        {QStringLiteral("FTDGUNCELLEMEZAMANI"), o.simdi},
    };
    if (!o.sabitler)
        return a;
    // The service invoice that goes with the note is proposed from the default kind.
    switch (o.sabitler->defaultFatura) {
    case 0:
        a.push_back({QStringLiteral("FTDFATURASERI"), o.sabitler->kagitSeri});
        break;
    case 1:
    case 2:
        a.push_back({QStringLiteral("FTDFATURASERI"),
                     o.sabitler->defaultFatura == 1 ? o.sabitler->eFaturaSeri : o.sabitler->eArsivSeri});
        a.push_back({QStringLiteral("FTDFATURAYIL"), o.simdi.date().year()});
        break;
    default:
        break;
    }
    return a;
}

} // namespace kf
