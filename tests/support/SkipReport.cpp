#include "SkipReport.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstring>

#include "TestFileSelection.h"

namespace kf::test {

namespace {

// The reason GTEST_SKIP gave, on one line.
std::string skipReason(const ::testing::TestResult& result)
{
    for (int i = 0; i < result.total_part_count(); ++i) {
        const ::testing::TestPartResult& part = result.GetTestPartResult(i);
        if (part.skipped()) {
            std::string why = part.message();
            for (char& c : why)
                if (c == '\n' || c == '\r')
                    c = ' ';
            return why.empty() ? std::string("no reason given") : why;
        }
    }
    return "skipped by its suite's set-up";
}

bool disabled(const char* name) { return std::strncmp(name, "DISABLED_", 9) == 0; }


} // namespace

void SkipReport::OnTestEnd(const ::testing::TestInfo& test)
{
    if (test.result()->Skipped())
        skipped_.emplace_back(std::string(test.test_suite_name()) + '.' + test.name(), skipReason(*test.result()));
}

void SkipReport::OnTestProgramEnd(const ::testing::UnitTest& unit)
{
    // gtest never starts a disabled case, so it never reaches OnTestEnd. Only the
    // selected file's: the folder's other files are other entries.
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.is_reportable() && !test.should_run() && inSelectedFile(test) &&
                (disabled(suite.name()) || disabled(test.name())))
                skipped_.emplace_back(std::string(suite.name()) + '.' + test.name(),
                                      "disabled: gtest never starts a DISABLED_ case");
        }
    }
    if (skipped_.empty() || !unit.Passed())
        return;
    const QByteArray entry = qgetenv("KF_TEST_ENTRY");
    QFile record;
    if (!entry.isEmpty()) {
        const QString dir = QStringLiteral(KF_BINARY_DIR "/test-skips");
        QDir().mkpath(dir);
        record.setFileName(dir + u'/' + QString::fromUtf8(entry));
        // Append: a program that runs itself as a child process shares the entry.
        record.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    std::fflush(stdout);
    for (const auto& [name, why] : skipped_) {
        std::printf("NOT RUN: %s: %s\n", name.c_str(), why.c_str());
        if (record.isOpen())
            record.write(entry + ' ' + QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(why) + '\n');
    }
    std::fflush(stdout);
}

} // namespace kf::test
