/*
 * Runs the work on a std::thread while the application's thread spins a local event loop that the
 * work's thread ends. Off that thread it falls back to running in place.
 */
#include "platform/BesideTheWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <exception>
#include <thread>

namespace kf {

void besideTheWindow(const std::function<void()>& work, const std::function<void()>& waiting, int everyMs)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work();
        return;
    }
    std::exception_ptr thrown;
    QEventLoop loop;
    std::thread aside([&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
        // Posted: it ends the loop once the loop runs, however soon the work ended.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer tick;
    if (waiting) {
        QObject::connect(&tick, &QTimer::timeout, &loop, waiting);
        tick.start(everyMs);
    }
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    tick.stop();
    // Joined before thrown is read, so the thread's write is seen here and the locals it uses
    // outlive it.
    aside.join();
    if (thrown)
        std::rethrow_exception(thrown);
}

} // namespace kf
