#include "platform/BesideTheWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <exception>
#include <thread>

namespace kf {

void besideTheWindow(const std::function<void()>& work)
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
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    aside.join();
    if (thrown)
        std::rethrow_exception(thrown);
}

} // namespace kf
