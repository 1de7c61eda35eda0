// The test programs' own report of what did not run: a skipped case and a
// disabled one (which gtest never starts) are both named at the end, so that
// scripts/test.sh holds them against tests/skips.txt; a child process body is
// no case and is not named.
#include "Bekle.h"
#include "ChildProcess.h"
#include "SkipReport.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace test_skip_report {
using namespace kf::test;

namespace {

class Probe : public ::testing::Test {
    void TestBody() override {}
};

class SkippingProbe : public ::testing::Test {
    void TestBody() override { GTEST_SKIP() << "only here"; }
};

template <class T>
void probe(const char* name)
{
    ::testing::RegisterTest("SkipReportProbe", name, nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new T; });
}

// A program of three cases (one runs, one skips, one is disabled), run with the
// report every test program has.
KF_CHILD_PROCESS(ProgramWithASkippedAndADisabledCase)
{
    probe<Probe>("Runs");
    probe<SkippingProbe>("Skips");
    probe<Probe>("DISABLED_NeverStarts");
    GTEST_FLAG_SET(filter, "SkipReportProbe.*");
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipReport);
    if (RUN_ALL_TESTS() != 0)
        ADD_FAILURE() << "the probe program failed";
}

TEST(SkipReport, NamesSkippedAndDisabledCasesButNoChildProcessBody)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Not into this entry's record of skips: the probe's are its own.
    env.remove(QStringLiteral("KF_TEST_ENTRY"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), childProcessArguments("ProgramWithASkippedAndADisabledCase"));
    ASSERT_TRUE(kf::test::bitti(p));
    const QString out = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
    QStringList notRun;
    for (const QString& line : out.split(u'\n'))
        if (line.startsWith(QLatin1String("NOT RUN: ")))
            notRun << line;
    EXPECT_EQ(notRun.join(u'\n').toStdString(),
              "NOT RUN: SkipReportProbe.Skips: only here\n"
              "NOT RUN: SkipReportProbe.DISABLED_NeverStarts: disabled: gtest never starts a DISABLED_ case")
        << out.toStdString();
}

TEST(ChildProcess, AFailedAssertionEndsTheProcessWithOne)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), childProcessArguments("Fails"));
    ASSERT_TRUE(kf::test::bitti(p));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAll().contains("the body's failure"));
}

KF_CHILD_PROCESS(Fails)
{
    ADD_FAILURE() << "the body's failure";
}

} // namespace
} // namespace test_skip_report
