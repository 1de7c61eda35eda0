#pragma once
// The one way a test waits for what must come (a condition, a process, a
// server's readiness, a window, a file):
//
//     KF_BEKLE(ds.window()->everyPageKnown());
//     ASSERT_TRUE(test::bitti(p));
//
// The bound is a hang guard, never a figure: a loaded machine may take many
// times longer than a quiet one, and only a hang may reach it. It stays below
// ctest's own guard (tests/CMakeLists.txt) so that the case, not ctest, names
// what hung. A wait that checks that something does NOT happen within a time
// keeps its own short bound: a slow machine cannot make it fail.
//
// Qt Test's QTRY_ macros report to Qt Test's own runner, which a gtest
// program never starts: a condition that never came passed unseen there.
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace kf::test {

inline constexpr int kAskiMs = 10 * 60 * 1000;

// Waits, answering events, until `kosul` holds; false only on a hang. A
// condition that is dear to look at (it starts a program, reads files) is
// looked at every `aralikMs`.
template <class Kosul>
bool bekle(Kosul&& kosul, int aralikMs = 10)
{
    const QDeadlineTimer son(kAskiMs);
    while (!kosul()) {
        if (son.hasExpired())
            return false;
        QTest::qWait(aralikMs);
    }
    return true;
}

inline bool basladi(QProcess& p) { return p.waitForStarted(kAskiMs); }
inline bool bitti(QProcess& p) { return p.waitForFinished(kAskiMs); }

} // namespace kf::test

#define KF_BEKLE(kosul)                                                                                                \
    ASSERT_TRUE(::kf::test::bekle([&] { return bool(kosul); })) << "hung waiting for: " #kosul
