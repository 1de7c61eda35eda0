#include <gtest/gtest.h>
#include "platform/Version.h"

TEST(Version, ProgramName) { EXPECT_EQ(kf::programAdi(), QStringLiteral("KelvoFatura")); }
