#include "core/mainwindow/EnGenisDeger.h"

#include "core/dm/DatasetTanimlari.h"
#include "core/dm/DegerKumeleri.h"
#include "core/dm/GosterimMetinleri.h"
#include "platform/Dataset.h"
#include "platform/MoneyText.h"
#include "platform/ui/Binder.h"

namespace kf {

using namespace dm;

QStringList EnGenisDegerler(Dataset& ds, const QString& alan)
{
    const Field* f = ds.findField(alan);
    if (!f)
        return {};
    if (f->type() == FieldType::Money) {
        const MoneyColumn c = moneyColumnOf(ds, *f);
        return {moneyToLocaleText(c.largest, c.decimals)};
    }
    const HesapAlani* h = HesapAlaniBul(ds.objectName(), alan);
    const Field* tutar = h && h->tutar ? ds.findField(QLatin1String(h->tutar)) : nullptr;
    if (!tutar)
        return {};
    const Money enBuyuk = moneyColumnOf(ds, *tutar).largest;
    QStringList metinler;
    for (const ParaBirimi& p : ParaBirimleri())
        metinler << TutarDovizMetni(enBuyuk, p.kod).trimmed();
    return metinler;
}

} // namespace kf
