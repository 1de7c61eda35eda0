#include "core/picklist/SecimSorgusu.h"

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

std::optional<QString> SecimSorgusu(const QString& tablo, const QString& listelenecek, int adresTuru,
                                    bool adaGore)
{
    const auto sutunlar = SecimSutunlari(listelenecek);
    if (!SqlTanimlayiciMi(tablo) || !sutunlar)
        return std::nullopt;

    QString sql = QStringLiteral("SELECT  ") + sutunlar->join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tablo
                  + QStringLiteral(" WITH(NOLOCK)\n");
    if (adresTuru >= kSecimTumAdresTurleri)
        sql += QStringLiteral("WHERE IPTAL <> 1\n");
    else
        sql += QStringLiteral("WHERE ADRESSAHIBICINSI = ") + QString::number(adresTuru)
               + QStringLiteral(" AND IPTAL <> 1\n");
    if (!adaGore)
        sql += QStringLiteral("ORDER BY KODU");
    else if (tablo == QLatin1String("BANKALAR"))
        sql += QStringLiteral(" ORDER BY ADI,SUBE");
    else
        sql += QStringLiteral(" ORDER BY ADI");
    return sql;
}

} // namespace kf
