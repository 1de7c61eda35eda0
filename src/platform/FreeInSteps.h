#pragma once
// A large temporary file's disk space given back a step at a time. The disk
// the program runs on discards what a file frees (an SSD's trim, a virtual
// disk's punched holes), and the system makes the freeing thread wait for
// the discard: a year's report leaves a page file of gigabytes and a work
// table's file beside it, and freed in one go they filled the disk's queue
// for seconds, during which every other workstation's commit waited for its
// own small sync, and the log's cut, whose steps hold the write lock, waited
// behind them with every desk queued after it. Here the file is cut from its
// end a step at a time, with a pause between steps, on a thread of the pool:
// the queue holds at most one step's discard when a desk syncs.
//
//     freeInSteps(::fcntl(fd, F_DUPFD_CLOEXEC, 0)); // then close `fd` as ever
#include <QtGlobal>
#include <functional>

namespace kf {

// Bytes freed at a time.
inline constexpr qint64 kFreeStep = 16 << 20;

// Frees the file open on `fd`, removed from its folder (or whose removal
// follows in `beforeFreeing`), from its end a step at a time, and closes
// `fd`; on a thread of the pool. `beforeFreeing` runs there first. Nothing
// for a negative `fd` but `beforeFreeing`.
void freeInSteps(int fd, std::function<void()> beforeFreeing = {});

// Between two steps, the pause; tests put their own, to see the file's size
// at each (`fd`), and get the pause back with an empty one.
std::function<void(int fd)>& freeStepPause();

} // namespace kf
