#pragma once
// One test file's cases out of a folder's test program. Every tests/<folder>
// is one program; ctest runs it once per file of the folder, each run an
// entry of its own that names its file:
//
//     tests_core --kf-test-file=core/test_login.cpp
//
// The cases a file defines are those whose gtest location (TestInfo::file())
// is that file. Without the argument the program runs all its cases.

#include <gtest/gtest.h>
#include <string>

namespace kf::test {

// The file named by --kf-test-file=, else "".
std::string testFileArgument(int argc, char** argv);

// Sets gtest's filter to exactly the cases of `file` (call after
// InitGoogleTest). Returns false, having said why on stderr, when the program
// has no case in that file, when a case of it has a full name that a case of
// another file also has (the filter could not tell them apart), or when a
// filter was given as well.
bool selectTestFile(const std::string& file);

// After RUN_ALL_TESTS: false, having said why, when the run did not run
// exactly the selected file's cases (every one that is not disabled).
bool ranSelectedFile();

// Whether `path`, as the compiler named a file (absolute, or relative to the
// build folder), is `file` as --kf-test-file names it (<folder>/<name>.cpp).
bool isTestFile(const char* path, const std::string& file);

// True without a selected file, else whether `test` is one of its cases.
bool inSelectedFile(const ::testing::TestInfo& test);

} // namespace kf::test
