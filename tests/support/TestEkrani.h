#pragma once
// A test file whose windows must fit a given screen runs on an offscreen
// screen of that size (the offscreen platform's own is 800 × 600). Written
// once at namespace scope of the test file, it takes effect before the
// application starts, for that file's cases only (a folder's program runs one
// file's cases per entry, support/TestFileSelection.h):
//
//     KF_TEST_EKRANI(1024, 768);

#include <string>

namespace kf::test {

struct TestEkrani {
    TestEkrani(int genislik, int yukseklik, const char* dosya);
};

// kf_test_main, before the application starts: the screen of the file whose
// cases this run runs (`dosya`, as --kf-test-file names it; "" for all).
void testEkraniniKur(const std::string& dosya);

} // namespace kf::test

#define KF_TEST_EKRANI(genislik, yukseklik)                                                                  \
    static const kf::test::TestEkrani kfTestEkrani_{genislik, yukseklik, __FILE__}
