#include "platform/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace kf {

QString configFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
         + QStringLiteral("/KelvoFatura/KelvoFatura.ini");
}

QString dataFolder()
{
    const QString ust = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString yol = ust + QStringLiteral("/KelvoFatura");
    // Only its owner may look inside: it holds the database and the documents.
    if (!QDir(yol).exists() && QDir().mkpath(ust))
        QDir().mkdir(yol, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return yol;
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

} // namespace kf
