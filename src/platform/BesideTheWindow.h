#pragma once
// Work the window must not wait for (a sync, a part of a report):
// run on a thread of its own while the window's thread turns its events,
// input aside so that nothing starts a second task meanwhile.
//
//     besideTheWindow([&] { rows = writePart(); });
#include <functional>

namespace kf {

// Runs `work` and returns when it has ended; what it throws is thrown here.
// On the application's thread it runs on a thread of its own while this one
// turns its event loop, calling `waiting` about every `everyMs` meanwhile (a
// progress moved, a cancel the work asks about); elsewhere (a thread of the
// program's own, a tool with no application) in place, holding no window.
void besideTheWindow(const std::function<void()>& work, const std::function<void()>& waiting = {}, int everyMs = 20);

} // namespace kf
