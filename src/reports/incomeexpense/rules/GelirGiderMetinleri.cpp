#include "reports/incomeexpense/rules/GelirGiderMetinleri.h"

#include "platform/Decimal.h"

namespace kf {

QString GelirGiderDonemMetni(int raporTuru, const QString& yil, const QString& ay)
{
    return QStringLiteral("Rapor Dönemi: ") + yil + (raporTuru == 0 ? QStringLiteral(" - ") + ay : QString());
}

QString GelirGiderKdvDonemi(int raporTuru, const QString& yil, const QString& ay)
{
    return yil + (raporTuru == 0 ? QStringLiteral(" - ") + ay : QString()) + QStringLiteral(" Dönemi KDV Farkı:");
}

Money GelirGiderTry(int dovizCinsi, Money tutar)
{
    return dovizCinsi == 0 ? tutar.dividedBy(Decimal::fromInt(1000000), Cents) : tutar;
}

void GelirGiderToplami::ekle(int gelirGider, int dovizCinsi, Money kdv, Money toplam)
{
    const Money k = GelirGiderTry(dovizCinsi, kdv);
    const Money t = GelirGiderTry(dovizCinsi, toplam);
    if (gelirGider == 0) {
        gelirKdv += k;
        gelir += t;
    } else {
        giderKdv += k;
        gider += t;
    }
}

Money GelirGiderToplami::kdvFarki() const
{
    const Money f = gelirKdv - giderKdv;
    return f < Money() ? -f : f;
}

QString GelirGiderToplami::karar() const
{
    if (gelirKdv < giderKdv)
        return QStringLiteral("TRY  KDV alacağınız var.");
    if (gelirKdv > giderKdv)
        return QStringLiteral("TRY  KDV borcunuz var.");
    return QStringLiteral("TRY");
}

} // namespace kf
