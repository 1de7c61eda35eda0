#pragma once
// Shortens each invoice screen's closing delay as it shows, and closes a
// screen that stays open so a broken batch fails instead of hanging.
#include "invoicing/screen/TfrmFatura.h"

#include <QEvent>
#include <QTimer>

namespace kf::test {

class KisaKapanis : public QObject {
public:
    int acilan = 0;
    int takilan = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            if (auto* f = qobject_cast<TfrmFatura*>(o)) {
                ++acilan;
                f->TimerClose->setInterval(10);
                QTimer::singleShot(5000, f, [this, f] {
                    ++takilan;
                    f->reject();
                });
            }
        }
        return false;
    }
};

} // namespace kf::test
