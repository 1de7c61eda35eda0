#pragma once
// A preview's next rows written on a thread of their own while the window goes
// on. A part reads the shared file, and where other work keeps the disk busy
// one page of it can take most of a second to come: on the window's thread
// that was a window standing still. The moment's connection is the writing
// thread's while a part is written and the window's otherwise: the window asks
// for rows (none while the part runs: its turn goes on), and waits for the
// part to end before it reads the connection itself (a print reading the rows
// again from the first).
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace kf {
class Connection;
class ReadingMoment;

// The first part of a preview's rows (`yaz`, the rows written on the moment's
// connection) written on a thread of its own while this one turns its events,
// input aside (the window repaints; nothing starts a second report), where
// the moment has its own connection; on this thread otherwise. What it threw
// is thrown here.
int ArkadaYaz(ReadingMoment& an, const std::function<int()>& yaz);

class ArkaParcalar {
public:
    // `yeni` writes parts on `c` until some rows come or its time is up (the
    // rows written); `kaldi`, whether more are to come. Both run on the
    // writing thread once it has started, one part at a time.
    ArkaParcalar(Connection& c, std::function<int()> yeni, std::function<bool()> kaldi);
    // Stops the part running and waits for the thread.
    ~ArkaParcalar();
    ArkaParcalar(const ArkaParcalar&) = delete;
    ArkaParcalar& operator=(const ArkaParcalar&) = delete;

    // The rows of a part written since the last ask, waiting a moment for
    // the one running; none while it still runs, and then the next part is
    // started where more are to come. What a part threw is thrown here.
    int al();
    // Whether rows are still to come (the part running or more parts).
    bool kaldi() const;
    // Waits for the part running, if any: the connection is the window's after.
    void bekle();

    // How long al() waits for the part running before it gives the window
    // its turn (ms).
    static constexpr int kBekleMs = 10;

private:
    void calis();

    Connection& c_;
    std::function<int()> yeni_;
    std::function<bool()> kaldi_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::thread is_;
    std::atomic<bool> yaziyor_{false}; // a part asked for and not collected
    bool istendi_ = false;             // the thread's next part
    bool bitti_ = false;               // the part asked for has ended
    std::atomic<bool> dur_{false};
    bool kalan_;                       // more parts after the last collected
    int satir_ = 0;
    std::exception_ptr hata_;
};

} // namespace kf
