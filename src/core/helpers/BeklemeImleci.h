#pragma once
#include <QCursor>
#include <QGuiApplication>

namespace kf {

// The hourglass while the object lives, however the scope is left (an
// exception included); nested ones stack and unwind in order.
class BeklemeImleci {
public:
    BeklemeImleci() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BeklemeImleci() { QGuiApplication::restoreOverrideCursor(); }
    BeklemeImleci(const BeklemeImleci&) = delete;
    BeklemeImleci& operator=(const BeklemeImleci&) = delete;
};

} // namespace kf
