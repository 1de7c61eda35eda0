#include "platform/Clock.h"

namespace kf {

QDateTime Clock::now() const
{
    return m_source ? m_source() : QDateTime::currentDateTime();
}

} // namespace kf
