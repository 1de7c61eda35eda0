#include "platform/ui/BatchPrintRun.h"

namespace kf {

namespace {
BatchPrintRun* g_current = nullptr;
}

BatchPrintRun::BatchPrintRun() : m_outer(g_current) { g_current = this; }

BatchPrintRun::~BatchPrintRun() { g_current = m_outer; }

BatchPrintRun* BatchPrintRun::current() { return g_current; }

void BatchPrintRun::fail(const QString& message)
{
    if (m_error.isEmpty())
        m_error = message;
}

QString BatchPrintRun::summary(const QString& kind, int total) const
{
    return QStringLiteral("%1\nToplu döküm durduruldu: %2 %3 içinden %4 tanesi yazdırıldı.")
        .arg(m_error)
        .arg(total)
        .arg(kind)
        .arg(m_printed);
}

} // namespace kf
