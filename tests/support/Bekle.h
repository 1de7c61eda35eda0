#pragma once
// Waits, answering events, until a condition holds, and fails the test case
// when it does not within the time:
//
//     KF_BEKLE(ds.window()->everyPageKnown(), 5000);
//
// Qt Test's QTRY_ macros report to Qt Test's own runner, which a gtest
// program never starts: a condition that never came passed unseen there.
#include <QTest>
#include <gtest/gtest.h>

#define KF_BEKLE(kosul, ms)                                                                                            \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(kosul); }, ms)) << "not within " << (ms) << " ms: " #kosul
