// A folder's test program runs one file's cases per ctest entry
// (support/TestFileSelection.h): exactly that file's, and a file it cannot
// run is a failure, never a run of nothing that passes.
#include "Bekle.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace test_file_selection {
namespace {

struct Outcome {
    int exitCode;
    QString output;
};

// This program, run with `arguments` as ctest would.
Outcome program(const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), arguments);
    EXPECT_TRUE(kf::test::bitti(p));
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

TEST(TestFileSelection, AnEntryListsExactlyItsFilesCases)
{
    const Outcome run = program({QStringLiteral("--kf-test-file=platform/test_file_selection.cpp"),
                             QStringLiteral("--gtest_list_tests")});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(run.output.trimmed().toStdString(), "TestFileSelection.\n"
                                                  "  AnEntryListsExactlyItsFilesCases\n"
                                                  "  AFileThatCannotBeRunFailsTheEntry");
}

TEST(TestFileSelection, AFileThatCannotBeRunFailsTheEntry)
{
    const struct {
        const char* what;
        QStringList arguments;
        const char* message;
    } cases[] = {
        {"a file the program lacks", {QStringLiteral("--kf-test-file=platform/test_yok.cpp")},
         "no test case of platform/test_yok.cpp in this program"},
        {"only the end of a file's name", {QStringLiteral("--kf-test-file=file_selection.cpp")},
         "no test case of file_selection.cpp in this program"},
        {"a file and a filter",
         {QStringLiteral("--kf-test-file=platform/test_file_selection.cpp"),
          QStringLiteral("--gtest_filter=TestFileSelection.*")},
         "and a gtest filter: give one of them"},
    };
    for (const auto& c : cases) {
        const Outcome run = program(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.what << "\n" << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(QLatin1String(c.message))) << c.what << "\n" << run.output.toStdString();
        EXPECT_FALSE(run.output.contains(QLatin1String("[ RUN"))) << c.what;
    }
}

} // namespace
} // namespace test_file_selection
