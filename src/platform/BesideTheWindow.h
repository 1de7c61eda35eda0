#pragma once
// Work the window must not wait for (a sync, a part of a report):
// run on a thread of its own while the window's thread turns its events,
// input aside so that nothing starts a second task meanwhile.
//
//     besideTheWindow([&] { rows = writePart(); });
#include <atomic>
#include <functional>
#include <mutex>
#include <tuple>
#include <type_traits>

namespace kf {

// Runs `work` and returns when it has ended; what it throws is thrown here.
// On the application's thread it runs on a thread of its own while this one
// turns its event loop, calling `waiting` about every `everyMs` meanwhile (a
// progress moved, a cancel the work asks about); elsewhere (a thread of the
// program's own, a tool with no application) in place, holding no window.
void besideTheWindow(const std::function<void()>& work, const std::function<void()>& waiting = {}, int everyMs = 20);

// The same for work that counts its progress: `work` is given a step to call
// with its counts as it goes, which answers false once the user has
// cancelled; the window's thread shows the latest counts (`first` until the
// first step) through `show` meanwhile, whose false is that cancel.
//
//     besideTheWindowCounting<int, int>({0, 1}, [&](const auto& step) { write(step); },
//                                       [&](int done, int all) { return progress.step(done, all); });
template <class... Counts>
void besideTheWindowCounting(std::type_identity_t<std::tuple<Counts...>> first,
                             std::type_identity_t<std::function<void(const std::function<bool(Counts...)>& step)>> work,
                             std::type_identity_t<std::function<bool(Counts...)>> show)
{
    std::mutex guard;
    std::tuple<Counts...> latest = first;
    std::atomic<bool> cancelled{false};
    const std::function<bool(Counts...)> step = [&](Counts... counts) {
        {
            const std::lock_guard lock(guard);
            latest = std::tuple<Counts...>(counts...);
        }
        return !cancelled.load();
    };
    besideTheWindow([&] { work(step); },
                    [&] {
                        std::tuple<Counts...> now;
                        {
                            const std::lock_guard lock(guard);
                            now = latest;
                        }
                        if (!std::apply(show, now))
                            cancelled = true;
                    });
}

} // namespace kf
