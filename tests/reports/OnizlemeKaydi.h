#pragma once
// Previews in screen tests: each one that opens is noted (its title and the
// texts of its last page) and closed at once, for as long as the object lives.
#include <QStringList>

#include "reports/engine/PreviewWindow.h"

namespace kf::test {

struct OnizlemeKaydi {
    QStringList basliklar;
    QStringList sonSayfa;

    OnizlemeKaydi()
    {
        report::PreviewWindow::onOpen = [this](report::PreviewWindow& w) {
            basliklar << w.model().title;
            sonSayfa = w.model().texts(w.model().pageCount() - 1);
            w.reject();
        };
    }
    ~OnizlemeKaydi() { report::PreviewWindow::onOpen = nullptr; }
    OnizlemeKaydi(const OnizlemeKaydi&) = delete;
    OnizlemeKaydi& operator=(const OnizlemeKaydi&) = delete;
};

} // namespace kf::test
