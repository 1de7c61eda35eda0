#include "core/picklist/GridAraYedek.h"

#include "core/helpers/MetinYardimcilari.h"
#include "platform/Dataset.h"

namespace kf::secim_yedek {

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
