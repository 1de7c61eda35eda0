#pragma once
#include <QGuiApplication>

namespace kf {

// The hourglass while a report's query runs, put back also when it fails.
class KumSaati {
public:
    explicit KumSaati(bool goster = true) : goster_(goster)
    {
        if (goster_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~KumSaati()
    {
        if (goster_) QGuiApplication::restoreOverrideCursor();
    }
    KumSaati(const KumSaati&) = delete;
    KumSaati& operator=(const KumSaati&) = delete;

private:
    bool goster_;
};

} // namespace kf
