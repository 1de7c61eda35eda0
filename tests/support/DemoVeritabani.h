#pragma once
#include <QString>
#include <gtest/gtest.h>

namespace kf::test {

// Seeds `dosya` with the customs stand-in's demo office, its user logging on
// as `kullanici` / `sifre`. A failure carries what the tool printed.
::testing::AssertionResult DemoVeritabaniKur(const QString& dosya, const QString& kullanici, const QString& sifre);

} // namespace kf::test
