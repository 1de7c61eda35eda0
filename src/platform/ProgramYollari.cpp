#include "platform/ProgramYollari.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace kf {

QString yapilandirmaDosyasi()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
         + QStringLiteral("/KelvoFatura/KelvoFatura.ini");
}

QString veriKlasoru()
{
    const QString yol = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                      + QStringLiteral("/KelvoFatura");
    QDir().mkpath(yol);
    return yol;
}

QString programKlasoru() { return QCoreApplication::applicationDirPath(); }

} // namespace kf
