#include "core/helpers/ExcelKurulu.h"

#include <QProcess>
#include <QStandardPaths>

namespace kf {

bool ExcelKurulu()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    QProcess p;
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                      QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    return p.exitCode() == 0 && !p.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace kf
