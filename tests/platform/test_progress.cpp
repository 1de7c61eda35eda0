// A task's progress is shown only once the task has lasted a moment; the
// window keeps its turn meanwhile (it repaints, its timers run), while the
// user's input waits for the dialog that can hold it.
#include <QApplication>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ui/Progress.h"

namespace test_progress {
using namespace kf;

TEST(DeferredProgress, TheWindowTurnsBeforeTheProgressShows)
{
    // Never shown in this test: the wait outlasts it.
    DeferredProgress ilerleme(nullptr, QStringLiteral("Dosya yazılıyor..."), 3600 * 1000);
    bool dondu = false;
    QTimer::singleShot(0, [&] { dondu = true; });
    // A task's steps, a few milliseconds of work each, for as long as it
    // takes the window's turn to come (bounded far beyond it: 20 s).
    for (int adim = 0; adim < 2000 && !dondu; ++adim) {
        QThread::msleep(10);
        EXPECT_TRUE(ilerleme.step(adim, 2000));
    }
    EXPECT_TRUE(dondu) << "the window never turned while the progress waited to show";
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("Progress")) << "a short task showed its progress";
}

} // namespace test_progress
