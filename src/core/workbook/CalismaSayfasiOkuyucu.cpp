#include "core/workbook/CalismaSayfasiOkuyucu.h"

#include "core/workbook/XlsOkuyucu.h"

#include <QFile>

namespace kf {

std::optional<CalismaSayfasi> CalismaSayfasiOku(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bas = f.read(8);
    f.close();
    // .xlsx is a zip package; .xls lives in an OLE compound file.
    if (bas.startsWith("PK\x03\x04"))
        return XlsxOku(dosya);
    if (bas == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return XlsOku(dosya);
    return std::nullopt;
}

} // namespace kf
