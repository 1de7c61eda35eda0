#include "core/helpers/GununTarihi.h"

#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QDateTime>
#include <QLineEdit>

namespace kf {

bool GununTarihiYaz(Dataset& ds, const QString& sutun, QWidget* edit, QDate tarih)
{
    Field& alan = ds.field(sutun);
    if (!alan.isNull() && !askOkCancel(QStringLiteral("Tarih bilgisi üzerine günün tarihi yeniden yazılsın mı?")))
        return false;
    if (!ds.isEditing())
        ds.edit();
    alan.setDateTime(QDateTime(tarih, QTime(0, 0)));
    if (edit) {
        edit->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(edit))
            e->end(false);
    }
    return true;
}

} // namespace kf
