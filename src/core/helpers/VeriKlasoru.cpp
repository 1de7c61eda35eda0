#include "core/helpers/VeriKlasoru.h"

#include <QDir>
#include <QStandardPaths>

namespace kf {

QString veriKlasoru()
{
    const QString yol = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + QStringLiteral("/KelvoFatura");
    QDir().mkpath(yol);
    return yol;
}

} // namespace kf
