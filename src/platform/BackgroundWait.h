#pragma once
// Long work on the database's second connection while the window waits for it
// and goes on answering: the work's statements and its commit run on the
// second connection's thread (a transaction of a million rows takes most of a
// second to commit by itself); meanwhile the calling thread turns its event
// loop, input aside so that nothing starts a second task, and looks in on the
// work between turns (a progress, a cancel the work asks about).
//
//     std::atomic<bool> stop{false};
//     waitInBackground(c, QStringLiteral("fill"),
//                      [&](Connection& second) { fill(second, [&] { return !stop; }); },
//                      [&] { if (!progress.step(done, total)) stop = true; });
#include <QString>
#include <functional>

namespace kf {
class Connection;

// Runs `work` on the second connection of `c` and returns when it has ended,
// calling `waiting` on this thread about every `everyMs` meanwhile; what
// `work` throws is thrown here. False, nothing run, where `c` has no second
// connection (a database in memory).
bool waitInBackground(Connection& c, const QString& what, const std::function<void(Connection&)>& work,
                      const std::function<void()>& waiting, int everyMs = 20);

} // namespace kf
