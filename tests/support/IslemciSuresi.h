#pragma once
// The processor time this process has spent, all its threads together. A
// check that some work is bounded ("refused in milliseconds, not minutes")
// measures this: a loaded machine stretches the wall clock many times over,
// not the work the process does.
//
//     const test::IslemciSuresi sure;
//     ... the work ...
//     EXPECT_LT(sure.ms(), 1000);
#include <QtGlobal>
#include <ctime>

namespace kf::test {

inline double islemciSaniyesi()
{
    timespec z{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &z);
    return double(z.tv_sec) + double(z.tv_nsec) / 1e9;
}

class IslemciSuresi {
public:
    qint64 ms() const { return qint64((islemciSaniyesi() - bas_) * 1000); }

private:
    double bas_ = islemciSaniyesi();
};

} // namespace kf::test
