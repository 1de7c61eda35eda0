#pragma once
// A test program whose windows must fit a given screen runs on an offscreen
// screen of that size (the offscreen platform's own is 800 × 600). Written
// once at namespace scope of the test file, it takes effect before the
// application starts, for the whole program: every file of the folder's
// test program then runs on that screen.
//
//     KF_TEST_EKRANI(1024, 768);

namespace kf::test {

struct TestEkrani {
    TestEkrani(int genislik, int yukseklik);
};

} // namespace kf::test

#define KF_TEST_EKRANI(genislik, yukseklik) static const kf::test::TestEkrani kfTestEkrani_{genislik, yukseklik}
