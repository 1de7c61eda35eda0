// The server's snapshot and lock waits: what lets a report read its moment
// without holding any workstation's save, and what keeps a save from
// waiting for good where the database does not allow that.
#include "platform/Connection.h"
#include "platform/Dialect.h"

#include <utility>

namespace kf {

void Dialect::setSnapshotReads(bool on)
{
    if (on && !m_formsBeforeSnapshot) {
        m_formsBeforeSnapshot = m_forms;
        // A dirty read would see what others have not committed, past the
        // snapshot; a held one would hold their saves for nothing.
        m_forms.heldRead.clear();
        m_forms.dirtyRead.clear();
    } else if (!on && m_formsBeforeSnapshot) {
        m_forms = *std::exchange(m_formsBeforeSnapshot, std::nullopt);
    }
}

QStringList SqlServerDialect::sessionSetup() const
{
    // Every statement of the session waits for another workstation's locks a
    // few seconds at most: a save that meets a report's held rows is then
    // refused (error 1222) instead of leaving its window hanging.
    return Dialect::sessionSetup() << lockTimeoutStatement(kLockTimeoutMs);
}

SnapshotIsolation SqlServerDialect::snapshotIsolation(Connection& c) const
{
    QVariant state;
    try {
        state = c.scalar(QStringLiteral("SELECT snapshot_isolation_state FROM sys.databases WHERE name = DB_NAME()"));
    } catch (const DbError&) {
        // A server older than 2005 has neither the view nor the option.
        return SnapshotIsolation::Off;
    }
    switch (state.toInt()) {
    case 1:
        return SnapshotIsolation::On;
    case 2:
        return SnapshotIsolation::TurningOff;
    case 3:
        return SnapshotIsolation::TurningOn;
    default:
        return SnapshotIsolation::Off;
    }
}

void SqlServerDialect::allowSnapshotIsolation(Connection& c) const
{
    QString name = c.scalar(QStringLiteral("SELECT DB_NAME()")).toString();
    // The option is set outside any transaction, as a batch of its own; it
    // waits for the transactions open at the moment to end.
    c.execBatch(QStringLiteral("ALTER DATABASE [%1] SET ALLOW_SNAPSHOT_ISOLATION ON").arg(name.replace(u']', QStringLiteral("]]"))));
}

QString SqlServerDialect::snapshotReadsStatement(bool on) const
{
    return on ? QStringLiteral("SET TRANSACTION ISOLATION LEVEL SNAPSHOT")
              : QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
}

QString SqlServerDialect::lockTimeoutStatement(int ms) const { return QStringLiteral("SET LOCK_TIMEOUT %1").arg(ms); }

} // namespace kf
