#include "core/helpers/GridAra.h"

#include <QSignalBlocker>

#include "core/helpers/BeklemeImleci.h"
#include "core/helpers/MetinYardimcilari.h"
#include "platform/Dataset.h"

namespace kf {
namespace {

bool uyar(Dataset& ds, const QString& alan, const QString& aranan, bool icerir)
{
    const QString deger = TurkceBuyukHarfeCevir(ds.field(alan).asString());
    if (icerir)
        return !aranan.isEmpty() && deger.contains(aranan);
    return deger.startsWith(aranan);
}

} // namespace

void GridAra(Dataset& ds, const QString& alan, QString aranan, QChar tus, const QString& alan2, QString aranan2,
             QChar tus2, bool bastanBasla, bool icerir)
{
    BeklemeImleci imlec;
    if (!tus.isNull())
        aranan += tus;
    if (!tus2.isNull())
        aranan2 += tus2;
    if (!ds.isOpen() || ds.isEmpty())
        return;

    const int baslangic = ds.recNo();
    bool bulundu = false;
    {
        // The grid follows the dataset; it sees only where the search ends.
        QSignalBlocker sessiz(&ds);
        if (bastanBasla) {
            ds.first();
        } else {
            ds.next();
            if (ds.eof())
                ds.first();
        }
        bool basaDonuldu = ds.recNo() == 0;
        for (;;) {
            if (uyar(ds, alan, aranan, icerir) && (aranan2.isEmpty() || uyar(ds, alan2, aranan2, icerir))) {
                bulundu = true;
                break;
            }
            ds.next();
            if (ds.eof()) {
                if (basaDonuldu)
                    break;
                basaDonuldu = true;
                ds.first();
            }
        }
        if (!bulundu)
            ds.setRecNo(baslangic);
    }
    if (ds.recNo() != baslangic)
        emit ds.afterScroll();
}

} // namespace kf
