#include "platform/StatementPulse.h"

#include <sqlite3.h>

#include "platform/Connection.h"

namespace kf {

namespace {
// Virtual-machine steps between two looks at the clock: microseconds of work
// over rows in memory, but a row read from the disk can cost a step a
// millisecond (20 000 steps let a year's report over a large office freeze
// for a second between looks).
constexpr int kSteps = 1000;
int g_testSteps = 0;
} // namespace

void StatementPulse::setTestSteps(int steps) { g_testSteps = steps; }

StatementPulse::StatementPulse(Connection& c, int intervalMs, std::function<void()> tick)
    : StatementPulse(c, intervalMs, tick ? std::function<bool()>([tick] {
                                               tick();
                                               return true;
                                           })
                                         : std::function<bool()>())
{
}

StatementPulse::StatementPulse(Connection& c, int intervalMs, std::function<bool()> goOn)
    : c_(c), intervalMs_(intervalMs), tick_(std::move(goOn))
{
    clock_.start();
    if (g_testSteps > 0)
        intervalMs_ = 0;
    if (c_.sqliteHandle() && tick_)
        sqlite3_progress_handler(c_.sqliteHandle(), g_testSteps > 0 ? g_testSteps : kSteps, &StatementPulse::callback, this);
}

StatementPulse::~StatementPulse()
{
    if (c_.sqliteHandle() && tick_)
        sqlite3_progress_handler(c_.sqliteHandle(), 0, nullptr, nullptr);
}

int StatementPulse::callback(void* self)
{
    auto* p = static_cast<StatementPulse*>(self);
    if (p->clock_.elapsed() >= p->intervalMs_) {
        p->clock_.restart();
        if (!p->tick_())
            return 1; // interrupts the statement
    }
    return 0;
}

} // namespace kf
