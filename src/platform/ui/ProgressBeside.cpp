/*
 * Runs a database task under a cancellable progress: through waitInBackground on a second
 * connection when that answers true, otherwise directly on the given connection. Either way the
 * share done (0 to 1) becomes a step out of 1000, so 0.37 shows as 370.
 */
#include "platform/ui/ProgressBeside.h"

#include <atomic>

#include "platform/BackgroundWait.h"
#include "platform/Connection.h"
#include "platform/ui/Progress.h"

namespace kf {

void runBesideProgress(Connection& c, const QString& what, DeferredProgress& progress,
                       const std::function<void(Connection&, const std::function<bool(double)>&)>& work,
                       const std::function<void()>& waiting)
{
    // The working thread writes the share and reads the stop flag while this thread steps the
    // progress.
    std::atomic<double> done{0};
    std::atomic<bool> stop{false};
    const bool aside = waitInBackground(
        c, what,
        [&](Connection& second) {
            work(second, [&](double d) {
                done = d;
                return !stop;
            });
        },
        [&] {
            if (!progress.step(qint64(done * 1000), 1000))
                stop = true;
            if (waiting)
                waiting();
        });
    if (!aside)
        work(c, [&](double d) {
            const bool goOn = progress.step(qint64(d * 1000), 1000);
            if (waiting)
                waiting();
            return goOn;
        });
}

} // namespace kf
