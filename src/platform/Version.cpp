#include "platform/Version.h"

namespace kf {
QString programAdi() { return QStringLiteral("KelvoFatura"); }
QString programSurumu() { return QStringLiteral("1.0.0"); }
}
