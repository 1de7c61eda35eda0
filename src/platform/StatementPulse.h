#pragma once
// A long statement that keeps the window alive: while a StatementPulse lives,
// a statement running on the embedded database calls `tick` about every
// `intervalMs` (through SQLite's progress callback), so a screen can repaint
// its progress in the middle of one grouped query over a large table. Other
// drivers offer no such callback; there the work moves on between statements.
#include <QElapsedTimer>
#include <functional>

namespace kf {
class Connection;

class StatementPulse {
public:
    StatementPulse(Connection& c, int intervalMs, std::function<void()> tick);
    // `goOn` answering false interrupts the statement: it fails (DbError) and
    // its transaction can be rolled back, as a cancelled task needs.
    StatementPulse(Connection& c, int intervalMs, std::function<bool()> goOn);
    ~StatementPulse();
    StatementPulse(const StatementPulse&) = delete;
    StatementPulse& operator=(const StatementPulse&) = delete;
    // Tests: pulses made from now on look every `steps` virtual-machine
    // steps and tick at every look, so that a statement over a few rows
    // ticks too; 0 goes back to the clock.
    static void setTestSteps(int steps);

private:
    static int callback(void* self);
    Connection& c_;
    int intervalMs_;
    std::function<bool()> tick_;
    QElapsedTimer clock_;
};

} // namespace kf
