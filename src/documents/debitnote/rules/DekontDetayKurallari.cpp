#include "documents/debitnote/rules/DekontDetayKurallari.h"


#include <QLocale>
#include <QRegularExpression>

namespace kf {

namespace {
const int kTipler[] = {kSerbestRakam, 0, 1, 10, 20};
}

std::span<const int> KdvOranTipleri()
{
    return kTipler;
}

std::optional<Money> KdvTutari(Money tutar, int oranTipi)
{
    if (oranTipi == kSerbestRakam)
        return std::nullopt;
    return tutar.percent(Decimal::fromInt(oranTipi), Cents);
}

KdvHesabi KdvDahildenHesapla(Money kdvDahil, int oran)
{
    const Money kdvsiz = kdvDahil.share(Money::fromInt(100), Money::fromInt(100 + oran), Cents);
    return {kdvsiz, kdvDahil - kdvsiz};
}

int HesapOrani(int oranTipi)
{
    return oranTipi == kSerbestRakam ? 0 : oranTipi;
}

std::optional<int> BelgeKoduOku(const QString& metin)
{
    static const QRegularExpression rakamlar(QStringLiteral("^[0-9]{1,9}$"));
    const QString m = metin.trimmed();
    if (!rakamlar.match(m).hasMatch())
        return std::nullopt;
    return m.toInt();
}

std::optional<Money> EBirlikTutariOku(const QString& metin)
{
    static const QRegularExpression bicim(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    QString m = metin.trimmed();
    if (!bicim.match(m).hasMatch())
        return std::nullopt;
    m.replace(u',', u'.');
    return Money::parse(m);
}

QString EBirlikBelgeNo(const QString& tps)
{
    return tps.size() > 6 ? tps.right(6) : tps;
}

QString MukerrerBelgeSorusu(const QString& belgeNo, const QDate& tarih, const QList<AyniBelgeliDekont>& dekontlar)
{
    if (dekontlar.isEmpty())
        return {};
    QStringList satirlar;
    for (const AyniBelgeliDekont& d : dekontlar)
        satirlar << QStringLiteral("Dekont Sıra No: %1 Dekont Tarihi: %2")
                        .arg(d.siraNo)
                        .arg(d.tarih.date().toString(QStringLiteral("dd.MM.yyyy")));
    return belgeNo + u'/' + tarih.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" No ve tarihli dekont kalemi daha önceden aşağıdaki dekontlar içerisinde yer almaktadır:") +
           u'\r' + satirlar.join(u'\r') + u'\r' + QStringLiteral("Devam etmek istiyor musunuz?");
}

} // namespace kf
