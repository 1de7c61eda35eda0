#pragma once
// What a test program did not run. gtest ends a skipped case as a pass and
// says nothing of a disabled one (DISABLED_), so each program, once its other
// cases have passed, names its skipped and disabled cases at the end of its
// output, one a line:
//
//     NOT RUN: Suite.Case: why
//
// ctest's skip expression on every test entry reads such a line as
// "Skipped", and with KF_TEST_ENTRY set (ctest sets it to the entry's name)
// the same lines, each after the entry's name, go to
// <build>/test-skips/<entry> for scripts/test.sh, which fails on a skip that
// tests/skips.txt does not list. A program with a failed case prints none:
// ctest's skip expression wins over the exit code, and a failure must stay
// one.

#include <gtest/gtest.h>

namespace kf::test {

// Collects the skipped cases; kf_test_main appends it to gtest's listeners.
class SkipReport : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override;

private:
    std::vector<std::pair<std::string, std::string>> skipped_; // case, reason
};

} // namespace kf::test
