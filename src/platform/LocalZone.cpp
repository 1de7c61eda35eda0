#include "platform/LocalZone.h"

#include <QtGlobal>
#include <ctime>

namespace kf {

void readLocalZoneOnce()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

} // namespace kf
