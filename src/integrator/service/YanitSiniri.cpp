#include "integrator/service/YanitSiniri.h"

#include "platform/ProgramPaths.h"
#include "platform/soap/transport/SoapHttpTransport.h"

#include <QSettings>

namespace kf::integrator {

qint64 EntegratorYanitSiniri(const QString& configFilePath)
{
    const QVariant v = QSettings(configFilePath, QSettings::IniFormat).value(QStringLiteral("Entegrator/YanitSiniriMB"));
    bool ok = false;
    const qint64 mb = v.toString().trimmed().toLongLong(&ok);
    if (!ok || mb <= 0 || mb > 4096)
        return soap::SoapHttpTransport::kDefaultAnswerLimit;
    return mb * 1024 * 1024;
}

void EntegratorYanitSiniriniUygula()
{
    soap::SoapHttpTransport::setDefaultAnswerLimit(EntegratorYanitSiniri(configFilePath()));
}

} // namespace kf::integrator
