#include "core/schema/SchemaUpgrade.h"

#include "platform/BackgroundWait.h"
#include "platform/Connection.h"

#include <QCoreApplication>

namespace kf::schema {

void upgradeSchemaAside(Connection& db, const SchemaUpgradeOptions& options)
{
    // The wait for the list's end goes on with this thread's events.
    if (!db.sqliteHandle() || !QCoreApplication::instance()) {
        upgradeSchema(db, options);
        return;
    }
    // Lives on this thread: what the list says reaches it in order, and
    // whatever is still on its way when the list has ended is dropped.
    QObject here;
    SchemaUpgradeOptions there = options;
    if (options.ilerleme)
        there.ilerleme = [to = &here, show = options.ilerleme](const QString& adim, int yuzde) {
            QMetaObject::invokeMethod(to, [show, adim, yuzde] { show(adim, yuzde); }, Qt::QueuedConnection);
        };
    try {
        if (!waitInBackground(db, QStringLiteral("upgradeSchema"), [&there](Connection& c) { upgradeSchema(c, there); },
                              {}))
            upgradeSchema(db, options);
    } catch (...) {
        db.forgetTableColumns();
        throw;
    }
    // What this connection remembered of the tables' shapes is out of date.
    db.forgetTableColumns();
}

}  // namespace kf::schema
