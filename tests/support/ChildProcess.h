#pragma once
// A body that a test runs as a process of its own (another workstation, a
// program killed at a chosen moment). It is no test case: the test program
// runs it instead of its cases when its parent starts it with
// childProcessArguments(), so the program's own run neither skips nor hides
// it. Its gtest assertions count: the process ends with 0 when none failed,
// else 1.
//
//     KF_CHILD_PROCESS(PressesSend) { ... }
//
//     p.start(QCoreApplication::applicationFilePath(), kf::test::childProcessArguments("PressesSend"));

#include <QStringList>
#include <optional>

namespace kf::test {

using ChildBody = void (*)();

// Called by KF_CHILD_PROCESS at start-up; a name given twice stops the program.
bool registerChildProcess(const char* name, ChildBody body);

// This test program's arguments that run the body `name` instead of the cases.
QStringList childProcessArguments(const char* name);

// kf_test_main: the body's exit code when the arguments name one.
std::optional<int> runChildProcess(int argc, char** argv);

} // namespace kf::test

#define KF_CHILD_PROCESS(name)                                                                               \
    static void kfChildProcess_##name();                                                                     \
    [[maybe_unused]] static const bool kfChildProcessRegistered_##name =                                     \
        ::kf::test::registerChildProcess(#name, &kfChildProcess_##name);                                     \
    static void kfChildProcess_##name()
