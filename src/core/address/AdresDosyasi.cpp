#include "core/address/AdresDosyasi.h"

#include "core/workbook/CalismaSayfasiOkuyucu.h"

#include "platform/UserError.h"

namespace kf {

QList<QStringList> AdresDosyasiOku(const QString& dosya)
{
    SayfaOkumaHatasi hata = SayfaOkumaHatasi::Okunamadi;
    const auto sayfa = CalismaSayfasiOku(dosya, &hata);
    if (!sayfa)
        throw UserError(CalismaSayfasiHatasi(dosya, hata));
    return sayfa->satirlar;
}

} // namespace kf
