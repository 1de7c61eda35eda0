#include "platform/FreeInSteps.h"

#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kf {

namespace {

// A step's discard takes the disk some milliseconds; the pause leaves it
// as long again for the other programs' writes and syncs.
constexpr auto kPause = std::chrono::milliseconds(10);

void freeNow(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) == 0)
        for (off_t size = st.st_size; size > 0;) {
            size = std::max<off_t>(0, size - kFreeStep);
            if (::ftruncate(fd, size) != 0)
                break;
            if (size > 0) {
                if (freeStepPause())
                    freeStepPause()(fd);
                else
                    std::this_thread::sleep_for(kPause);
            }
        }
    ::close(fd);
}

} // namespace

std::function<void(int)>& freeStepPause()
{
    static std::function<void(int)> pause;
    return pause;
}

void freeInSteps(int fd, std::function<void()> beforeFreeing)
{
    QThreadPool::globalInstance()->start([fd, before = std::move(beforeFreeing)] {
        if (before)
            before();
        if (fd >= 0)
            freeNow(fd);
    });
}

} // namespace kf
