#include "core/schema/SchemaUpgrade.h"

#include "platform/BackgroundQuery.h"
#include "platform/Connection.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <exception>

namespace kf::schema {

void upgradeSchemaAside(Connection& db, const SchemaUpgradeOptions& options)
{
    // The wait for the list's end goes on with this thread's events.
    BackgroundQuery* aside = db.sqliteHandle() && QCoreApplication::instance() ? db.background() : nullptr;
    if (!aside) {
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
    std::exception_ptr failed;
    QString unopened;
    bool ended = false;
    const auto request = aside->run(
        QStringLiteral("upgradeSchema"),
        [&there, &failed](Connection& c) {
            try {
                upgradeSchema(c, there);
            } catch (...) {
                failed = std::current_exception();
            }
            return QVariant();
        },
        &here,
        [&](const QVariant&, const QString& error) {
            unopened = error;
            ended = true;
        });
    // The list's variables live here: nothing ends this wait before it has.
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    // What this connection remembered of the tables' shapes is out of date.
    db.forgetTableColumns();
    if (failed)
        std::rethrow_exception(failed);
    if (!unopened.isEmpty())
        throw DbError(unopened);
}

}  // namespace kf::schema
