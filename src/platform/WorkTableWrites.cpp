#include "platform/WorkTableWrites.h"

#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Transaction.h"

namespace kf {

WorkTableWrites::WorkTableWrites(Connection& c) : m_c(c)
{
    if (!Transaction::active(c))
        m_restore = c.dialect().stopWaitingForDisk(c);
}

WorkTableWrites::~WorkTableWrites()
{
    if (m_restore.isEmpty())
        return;
    try {
        m_c.exec(m_restore);
    } catch (const DbError&) {
        // The connection went away; a new one waits as it always does.
    }
}

} // namespace kf
