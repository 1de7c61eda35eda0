// The screen's widgets tied to the invoice row's fields, and the grids of
// layout 0 tied to the invoice's firm references and project codes.
#include "invoicing/screen/TfrmFatura.h"

#include "core/DM1.h"
#include "platform/ui/DatasetModel.h"

#include <QTableView>

namespace kf {

void TfrmFatura::AlanlariBagla()
{
    for (const KurulanAlan& k : form_.Alanlar()) {
        if (k.tanim->tur != AlanTuru::Izgara)
            continue;
        auto* tablo = qobject_cast<QTableView*>(k.widget);
        Dataset* ds = dm_.DatasetBul(k.sutun());
        if (!tablo || !ds)
            continue;
        auto* model = new DatasetModel(ds, tablo);
        if (ds == dm_.AQFtFirmaReferans)
            model->setColumns({QStringLiteral("FIRMAREFERANSNO")}, {QStringLiteral("Firma Referans No")});
        else
            model->setColumns({QStringLiteral("KODU")}, {QStringLiteral("Proje Kodu")});
        tablo->setModel(model);
        model->followSelection(tablo->selectionModel());
    }
}

} // namespace kf
