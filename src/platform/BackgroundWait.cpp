/*
 * Runs the caller's work through BackgroundQuery::run on the second connection and waits for its
 * answer in a local event loop. Meanwhile a timer calls `waiting` and notices a cancelled request.
 * Failures come back out as exceptions on this thread.
 */
#include "platform/BackgroundWait.h"

#include <QEventLoop>
#include <QTimer>
#include <exception>

#include "platform/BackgroundQuery.h"
#include "platform/Connection.h"

namespace kf {

bool waitInBackground(Connection& c, const QString& what, const std::function<void(Connection&)>& work,
                      const std::function<void()>& waiting, int everyMs)
{
    BackgroundQuery* background = c.background();
    if (!background)
        return false;
    QEventLoop loop;
    bool ended = false;
    QString error;
    std::exception_ptr thrown;
    const auto request = background->run(
        what,
        [&work, &thrown](Connection& second) {
            try {
                work(second);
            } catch (...) {
                thrown = std::current_exception();
            }
            return QVariant();
        },
        &loop,
        [&](const QVariant&, const QString& e) {
            ended = true;
            error = e;
            loop.quit();
        });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        // A second connection closed meanwhile drops its requests unanswered.
        if (request->cancelled())
            loop.quit();
        else if (!ended && waiting)
            waiting();
    });
    tick.start(everyMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (thrown)
        std::rethrow_exception(thrown);
    if (!error.isEmpty())
        throw DbError(error);
    // ended stays false only when the loop left on a cancelled request.
    if (!ended)
        throw DbError(QStringLiteral("HATA: Bağlantı kapandı, işlem yarıda kaldı."), what);
    return true;
}

} // namespace kf
