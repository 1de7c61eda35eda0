/*
 * Narrows a gtest run to the cases of one source file and checks afterwards that exactly those
 * ran. selectTestFile scans every registered case, sets a colon-joined filter of the file's full
 * names, and records the file and its count of non-disabled cases in function-local statics.
 * ranSelectedFile compares that count with gtest's, and inSelectedFile matches single cases
 * against the same recorded file.
 */
#include "TestFileSelection.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace kf::test {

namespace {

constexpr char kArgument[] = "--kf-test-file=";

// Empty until selectTestFile succeeds, and empty means no file is selected.
std::string& selected()
{
    static std::string file;
    return file;
}

int& expectedToRun()
{
    static int n = 0;
    return n;
}

bool disabled(const ::testing::TestSuite& suite, const ::testing::TestInfo& test)
{
    // 9 is the length of "DISABLED_". gtest skips such cases by default, so they are left out of
    // the expected count.
    return std::strncmp(suite.name(), "DISABLED_", 9) == 0 || std::strncmp(test.name(), "DISABLED_", 9) == 0;
}

} // namespace

bool isTestFile(const char* path, const std::string& file)
{
    const std::size_t n = std::strlen(path);
    // path must end in file, and the suffix must start at a folder boundary. With file
    // core/test_login.cpp, /b/tests/core/test_login.cpp matches but /b/xcore/test_login.cpp does
    // not.
    if (n < file.size() || path + n - file.size() != file)
        return false;
    return n == file.size() || path[n - file.size() - 1] == '/';
}

std::string testFileArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kArgument, sizeof kArgument - 1) == 0)
            return argv[i] + sizeof kArgument - 1;
    return {};
}

bool selectTestFile(const std::string& file)
{
    // Any filter other than the default "*" would be overwritten by the one set below, so the two
    // are refused together.
    if (GTEST_FLAG_GET(filter) != "*") {
        std::fprintf(stderr, "%s%s and a gtest filter: give one of them\n", kArgument, file.c_str());
        return false;
    }
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    std::map<std::string, std::string> elsewhere; // full name -> the other file
    std::vector<std::string> names;
    int toRun = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            const std::string name = std::string(suite.name()) + '.' + test.name();
            if (!isTestFile(test.file(), file)) {
                // Keeps one other file per full name; emplace leaves the first one found.
                elsewhere.emplace(name, test.file());
                continue;
            }
            names.push_back(name);
            if (!disabled(suite, test))
                ++toRun;
        }
    }
    if (names.empty()) {
        std::fprintf(stderr, "no test case of %s in this program\n", file.c_str());
        return false;
    }
    std::string filter;
    bool unique = true;
    for (const std::string& name : names) {
        // Names are joined with ':', as gtest's positive filter expects: A.x:A.y.
        filter += (filter.empty() ? "" : ":") + name;
        const auto other = elsewhere.find(name);
        if (other != elsewhere.end()) {
            std::fprintf(stderr, "%s is a case of %s and of %s: one program cannot run one without the other\n",
                         name.c_str(), file.c_str(), other->second.c_str());
            unique = false;
        }
    }
    if (!unique)
        return false;
    GTEST_FLAG_SET(filter, filter);
    selected() = file;
    expectedToRun() = toRun;
    return true;
}

bool ranSelectedFile()
{
    if (selected().empty())
        return true;
    // gtest's count of cases selected to run, compared with the non-disabled cases counted at
    // selection.
    const int ran = ::testing::UnitTest::GetInstance()->test_to_run_count();
    if (ran == expectedToRun())
        return true;
    std::fprintf(stderr, "%s has %d cases to run, the program ran %d\n", selected().c_str(), expectedToRun(), ran);
    return false;
}

bool inSelectedFile(const ::testing::TestInfo& test)
{
    return selected().empty() || isTestFile(test.file(), selected());
}

} // namespace kf::test
