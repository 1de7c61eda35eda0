#include "ChildProcess.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace kf::test {

namespace {

constexpr char kArgument[] = "--kf-child-process=";

std::map<std::string, ChildBody>& bodies()
{
    static std::map<std::string, ChildBody> b;
    return b;
}

} // namespace

bool registerChildProcess(const char* name, ChildBody body)
{
    if (!bodies().emplace(name, body).second) {
        std::fprintf(stderr, "child process body %s defined twice\n", name);
        std::abort();
    }
    return true;
}

QStringList childProcessArguments(const char* name)
{
    return {QString::fromLatin1(kArgument) + QString::fromLatin1(name)};
}

std::optional<int> runChildProcess(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kArgument, sizeof kArgument - 1) != 0)
            continue;
        const std::string name = argv[i] + sizeof kArgument - 1;
        const auto body = bodies().find(name);
        if (body == bodies().end()) {
            std::fprintf(stderr, "no child process body %s in this program\n", name.c_str());
            return 2;
        }
        try {
            body->second();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "child process body " << name << " threw: " << e.what();
        }
        // Assertions outside a test case land in the program's own result.
        return ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 1 : 0;
    }
    return std::nullopt;
}

} // namespace kf::test
