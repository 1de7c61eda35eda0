/*
 * Checks the conversion between amounts and locale text under the Turkish locale. The locale
 * writes a dot between thousands and a comma before the decimals, and it drops the sign of an
 * amount that rounds to zero. Reading takes group dots wherever they stand, rounds the fifth
 * decimal half to even, and refuses anything else. largestMoney gives a column's largest amount
 * and never goes past what Money holds.
 */
#include <gtest/gtest.h>
#include "platform/MoneyText.h"

namespace test_money_text {
using namespace kf;

namespace {
const QLocale tr(QLocale::Turkish, QLocale::Turkey);
Money m(const char* c) { return *Money::parse(QString::fromLatin1(c)); }
} // namespace

TEST(MoneyText, AmountsAreWrittenWithTheLocalesSeparatorsAtTheGivenDecimals)
{
    struct Case { const char* amount; int decimals; const char* text; };
    const Case cases[] = {
        {"1234.56", 2, "1.234,56"},  {"1234.5", 2, "1.234,50"},   {"0", 2, "0,00"},
        {"-0.004", 2, "0,00"},       {"-1234567.891", 2, "-1.234.567,89"}, {"999", 0, "999"},
        {"1000", 0, "1.000"},        {"12.345", 2, "12,34"},      {"922337203685477.5807", 4, "922.337.203.685.477,5807"},
    };
    // -0.004 prints "0,00" without a sign, and 12.345 at two decimals is a tie that goes to even
    // "12,34".
    for (const Case& c : cases)
        EXPECT_EQ(moneyToLocaleText(m(c.amount), c.decimals, tr), QString::fromLatin1(c.text)) << c.amount;
    EXPECT_EQ(moneyToLocaleText(m("1234.5"), 2, QLocale::c()), QStringLiteral("1,234.50"));
}

TEST(MoneyText, TypedTextIsReadExactlyOrRefused)
{
    struct Case { const char* text; const char* amount; };
    // "1.2.3,4" reads as 123.4 because group dots are dropped wherever they stand. A dot after the
    // decimal comma, as in "1,23.4", is refused.
    const Case cases[] = {
        {"1.234,5", "1234.5"}, {"1234,5", "1234.5"}, {" -0,01 ", "-0.01"}, {"+12", "12"},
        {"1.2.3,4", "123.4"},  {"0,00005", "0.0000"}, {"0,00015", "0.0002"},
        {"", nullptr}, {"-", nullptr}, {"1,2,3", nullptr}, {"12a", nullptr}, {"1,23.4", nullptr},
        {"1e5", nullptr}, {"99999999999999999999", nullptr},
    };
    for (const Case& c : cases) {
        const auto got = moneyFromLocaleText(QString::fromUtf8(c.text), tr);
        if (c.amount) {
            ASSERT_TRUE(got) << c.text;
            EXPECT_EQ(*got, m(c.amount)) << c.text;
        } else {
            EXPECT_FALSE(got) << c.text;
        }
    }
}

TEST(MoneyText, LargestAmountOfAColumnStopsAtWhatMoneyHolds)
{
    struct Case { int precision, scale; const char* text; };
    // Precision 6 with scale 2 leaves four integer digits. From precision 17, and at precision 0,
    // the limit is Money's own. At scale 0 that limit shows as 922337203685477, so the .5807 is
    // cut off rather than rounded up.
    const Case cases[] = {
        {6, 2, "9.999,99"},          {5, 0, "99.999"},   {16, 2, "99.999.999.999.999,99"},
        {17, 2, "922.337.203.685.477,58"}, {18, 2, "922.337.203.685.477,58"}, {0, 2, "922.337.203.685.477,58"},
        {18, 4, "99.999.999.999.999,9999"}, {19, 4, "922.337.203.685.477,5807"}, {18, 0, "922.337.203.685.477"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moneyToLocaleText(largestMoney(c.precision, c.scale), c.scale, tr), QString::fromLatin1(c.text))
            << c.precision << ',' << c.scale;
}

} // namespace test_money_text
