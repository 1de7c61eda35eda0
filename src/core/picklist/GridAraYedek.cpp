#include "core/picklist/GridAraYedek.h"

#include "platform/Dataset.h"

namespace kf::secim_yedek {

QChar TurkceBuyukHarf(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 'a' && u <= 'h') || (u >= 'j' && u <= 'z'))
        return QChar(u - 32);
    switch (u) {
    case 'i': return QChar(0x0130);
    case 0x0131: return QLatin1Char('I');
    case 0x00E7: return QChar(0x00C7);
    case 0x011F: return QChar(0x011E);
    case 0x00F6: return QChar(0x00D6);
    case 0x015F: return QChar(0x015E);
    case 0x00FC: return QChar(0x00DC);
    default: return c;
    }
}

QString TurkceBuyukHarfeCevir(const QString& metin)
{
    QString s = metin;
    for (QChar& c : s)
        c = TurkceBuyukHarf(c);
    return s;
}

void GridAra(Dataset& ds, const QString& alan, QString aranan, QChar tus, bool bastan, bool icinde)
{
    if (!tus.isNull())
        aranan += tus;
    if (!ds.isOpen() || ds.isEmpty() || !ds.hasField(alan))
        return;
    const int baslangic = ds.recNo();
    auto uyar = [&](int satir) {
        ds.setRecNo(satir);
        const QString deger = TurkceBuyukHarfeCevir(ds.field(alan).asString());
        return icinde ? (!aranan.isEmpty() && deger.contains(aranan)) : deger.startsWith(aranan);
    };
    const int n = ds.recordCount();
    int satir = bastan ? 0 : baslangic + 1;
    bool basaDondu = bastan;
    while (true) {
        if (satir >= n) {
            if (basaDondu)
                break;
            basaDondu = true;
            satir = 0;
        }
        if (uyar(satir))
            return;
        ++satir;
    }
    ds.setRecNo(baslangic);
}

} // namespace kf::secim_yedek
