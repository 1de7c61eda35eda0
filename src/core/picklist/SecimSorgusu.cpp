#include "core/picklist/SecimSorgusu.h"
#include "platform/Select.h"

#include <QRegularExpression>

namespace kf {

bool SqlTanimlayiciMi(const QString& ad)
{
    static const QRegularExpression desen(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,127}$"));
    return desen.match(ad).hasMatch();
}

std::optional<QStringList> SecimSutunlari(const QString& listelenecek)
{
    QStringList sutunlar;
    for (const QString& parca : listelenecek.split(QLatin1Char(','))) {
        const QString ad = parca.trimmed();
        if (!SqlTanimlayiciMi(ad))
            return std::nullopt;
        sutunlar << ad;
    }
    return sutunlar;
}

std::optional<Select> SecimSorgusu(const QString& tablo, const QString& listelenecek, int adresTuru, bool adaGore)
{
    const auto sutunlar = SecimSutunlari(listelenecek);
    if (!SqlTanimlayiciMi(tablo) || !sutunlar)
        return std::nullopt;

    Select s{.columns = sutunlar->join(QLatin1Char(',')), .from = {tablo}};
    if (adresTuru < kSecimTumAdresTurleri)
        s.where << QStringLiteral("ADRESSAHIBICINSI = ") + QString::number(adresTuru);
    s.where << QStringLiteral("IPTAL <> 1");
    if (!adaGore)
        s.orderBy = {OrderTerm::byText(QStringLiteral("KODU"))};
    else if (tablo == QLatin1String("BANKALAR"))
        s.orderBy = {OrderTerm::byText(QStringLiteral("ADI")), OrderTerm::byText(QStringLiteral("SUBE"))};
    else
        s.orderBy = {OrderTerm::byText(QStringLiteral("ADI"))};
    return s;
}

} // namespace kf
