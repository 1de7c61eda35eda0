#pragma once
// Drives a screen that a command is about to show modally: the test sets
// the work up, then runs the command, which blocks until the screen closes.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace kf::test {

// Runs `is` on the modal screen of type T once the command that follows shows it.
template <class T>
void modalda(std::function<void(T&)> is)
{
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(10);
    QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, is] {
        auto* a = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!a || !a->isVisible())
            return;
        zamanlayici->stop();
        zamanlayici->deleteLater();
        is(*a);
    });
    zamanlayici->start();
}

} // namespace kf::test
