#pragma once
// Drives the customs-file search that a command is about to show modally.

#include "invoicing/copy/TfrmKelvoDosyaArastir.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace kf::test {

// Runs `is` on the search once the command that follows shows it.
inline void aramaEkraninda(std::function<void(TfrmKelvoDosyaArastir&)> is)
{
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(10);
    QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, is] {
        auto* a = qobject_cast<TfrmKelvoDosyaArastir*>(QApplication::activeModalWidget());
        if (!a || !a->isVisible())
            return;
        zamanlayici->stop();
        zamanlayici->deleteLater();
        is(*a);
    });
    zamanlayici->start();
}

} // namespace kf::test
