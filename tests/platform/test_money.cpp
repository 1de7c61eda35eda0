#include <gtest/gtest.h>
#include <QVariant>
#include "platform/Money.h"

using kf::Money;

namespace {
Money m(const char* text) { return *Money::parse(QString::fromLatin1(text)); }
}

// Halves go to the even neighbour at every precision; the inputs are exact
// binary fractions so that the half really is a half.
TEST(Rounding, HalvesGoToEven)
{
    struct Case { long double (*fn)(long double); long double in, out; const char* what; };
    const Case cases[] = {
        {kf::R2, 0.125L, 0.12L, "R2 down to even"},
        {kf::R2, 0.375L, 0.38L, "R2 up to even"},
        {kf::R2, -0.125L, -0.12L, "R2 negative"},
        {kf::R2, 0.126L, 0.13L, "R2 above half"},
        {kf::R2, 1234.5678L, 1234.57L, "R2 plain"},
        {kf::R3, 0.0625L, 0.062L, "R3 down to even"},
        {kf::R3, 0.1875L, 0.188L, "R3 up to even"},
        {kf::R5, 0.015625L, 0.01562L, "R5 down to even"},
        {kf::R5, 0.046875L, 0.04688L, "R5 up to even"},
        {kf::W, 0.5L, 0.0L, "W 0.5"},
        {kf::W, 1.5L, 2.0L, "W 1.5"},
        {kf::W, 2.5L, 2.0L, "W 2.5"},
        {kf::W, -2.5L, -2.0L, "W -2.5"},
        {kf::W, -3.5L, -4.0L, "W -3.5"},
        {kf::W, 2.4999L, 2.0L, "W below half"},
        {kf::W, 1234567.5L, 1234568.0L, "W large"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fn(c.in), c.out) << c.what;
}

TEST(Money, RoundedIsExactHalfToEven)
{
    struct Case { const char* in; int decimals; const char* out; };
    const Case cases[] = {
        {"1.005", 2, "1.0000"},  {"1.015", 2, "1.0200"},  {"-1.005", 2, "-1.0000"}, {"-1.015", 2, "-1.0200"},
        {"2.5", 0, "2.0000"},    {"3.5", 0, "4.0000"},    {"-2.5", 0, "-2.0000"},    {"0.0015", 3, "0.0020"},
        {"0.0025", 3, "0.0020"}, {"1.0051", 2, "1.0100"}, {"1.2345", 4, "1.2345"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m(c.in).rounded(c.decimals).toString(4), QString::fromLatin1(c.out)) << c.in << " @" << c.decimals;
}

TEST(Money, ParseAndPrint)
{
    EXPECT_EQ(m("99999999999999.99").raw(), 999999999999999900LL);
    EXPECT_EQ(m("-0.01").raw(), -100);
    EXPECT_EQ(m("12").toString(), QStringLiteral("12.00"));
    EXPECT_EQ(m(" -1234.5 ").toString(), QStringLiteral("-1234.50"));
    EXPECT_EQ(m("+.5").toString(1), QStringLiteral("0.5"));
    // A fifth decimal rounds the fourth, halves to even.
    EXPECT_EQ(m("1.23456").toString(4), QStringLiteral("1.2346"));
    EXPECT_EQ(m("1.23445").toString(4), QStringLiteral("1.2344"));
    EXPECT_EQ(m("1.234450001").toString(4), QStringLiteral("1.2345"));
    EXPECT_EQ(m("-0.01").toString(2), QStringLiteral("-0.01"));
    EXPECT_EQ(m("0.005").toString(2), QStringLiteral("0.00"));
    EXPECT_EQ(m("0.015").toString(2), QStringLiteral("0.02"));
    EXPECT_EQ(m("-0.004").toString(2), QStringLiteral("0.00"));
    EXPECT_EQ(m("2.5").toString(0), QStringLiteral("2"));
    for (const char* bad : {"", " ", "abc", "1,5", "1.2.3", "-", ".", "1e5", "99999999999999999999", "12a"})
        EXPECT_FALSE(Money::parse(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Money, DoublesLandOnTheNearestTenThousandth)
{
    EXPECT_EQ(Money::fromDouble(0.1).raw(), 1000);
    EXPECT_EQ(Money::fromDouble(2.675).raw(), 26750);  // the double is 2.67499999…
    EXPECT_EQ(Money::fromDouble(-1234.56789).raw(), -12345679);
    EXPECT_EQ(Money::fromDouble(0.00015L).raw(), 2);
    EXPECT_EQ(Money::fromDouble(123456789012.3456).raw(), 1234567890123456LL);
}

TEST(Money, ArithmeticIsExact)
{
    Money sum;
    for (int i = 0; i < 10; ++i)
        sum += Money::fromDouble(0.1);
    EXPECT_EQ(sum, Money::fromInt(1));
    EXPECT_EQ(m("99999999999999.99") - m("0.01"), m("99999999999999.98"));
    EXPECT_EQ(-m("0.01") * 3, m("-0.03"));
    EXPECT_LT(m("-0.01"), Money());
    EXPECT_TRUE((m("0.01") - m("0.01")).isZero());
}

TEST(Money, TravelsInsideQVariant)
{
    const QVariant v = QVariant::fromValue(m("12.34"));
    EXPECT_EQ(v.value<Money>(), m("12.34"));
    EXPECT_EQ(v.toString(), QStringLiteral("12.3400"));
    EXPECT_DOUBLE_EQ(v.toDouble(), 12.34);
}
