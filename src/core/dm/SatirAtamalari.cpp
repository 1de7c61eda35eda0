#include "core/dm/SatirAtamalari.h"

#include "platform/Dataset.h"

namespace kf {

QVariant AtananDeger(const SatirAtamalari& atamalar, const QString& sutun, bool* var)
{
    for (auto it = atamalar.rbegin(); it != atamalar.rend(); ++it) {
        if (it->sutun.compare(sutun, Qt::CaseInsensitive) == 0) {
            if (var)
                *var = true;
            return it->deger;
        }
    }
    if (var)
        *var = false;
    return {};
}

void AtamalariUygula(Dataset& ds, const SatirAtamalari& atamalar)
{
    for (const SatirAtamasi& a : atamalar) {
        Field& f = ds.field(a.sutun);
        if (a.deger.isValid())
            f.setValue(a.deger);
        else
            f.clear();
    }
}

} // namespace kf
