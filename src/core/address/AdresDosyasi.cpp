#include "core/address/AdresDosyasi.h"

#include "core/workbook/CalismaSayfasiOkuyucu.h"

#include <QFileInfo>
#include "platform/UserError.h"

namespace kf {

QList<QStringList> AdresDosyasiOku(const QString& dosya)
{
    const auto sayfa = CalismaSayfasiOku(dosya);
    if (!sayfa)
        throw UserError(QStringLiteral("HATA: ") + QFileInfo(dosya).fileName() + QStringLiteral(" okunamadı!"));
    return sayfa->satirlar;
}

} // namespace kf
