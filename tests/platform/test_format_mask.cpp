#include <gtest/gtest.h>
#include "platform/FormatMask.h"

namespace test_format_mask {
namespace {
struct Case { const char* mask; long double value; const char* expected; };
}

TEST(FormatMask, TurkishSeparatorsOptionalAndRequiredDigits)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const Case cases[] = {
        {"###,###,###,##0.00", 1234567.891L, "1.234.567,89"},
        {"###,###,###,##0.00", 0, "0,00"},
        {"###,###,###,##0.00", -0.004L, "0,00"},
        {"###,###,###,##0.00", -1234.5L, "-1.234,50"},
        {"###,###,###,###.##", 1234.5L, "1.234,5"},
        {"###,###,###,###.##", 0, ""},
        {"###,###,###,###.##", 12.005L, "12,01"},
        {"0.0000", 1.5L, "1,5000"},
        {"#,##0.00;(#,##0.00);Sıfır", -3, "(3,00)"},
        {"#,##0.00;(#,##0.00);Sıfır", 0, "Sıfır"},
        {"%0", 45, "%45"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kf::formatMask(QString::fromUtf8(c.mask), c.value, tr), QString::fromUtf8(c.expected)) << c.mask;
}

} // namespace test_format_mask
