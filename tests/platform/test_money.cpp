/*
 * Checks the fixed-point amount type and its nine-decimal companion. The cases cover parsing and
 * printing, half-to-even rounding at any precision, conversion from doubles, and exact arithmetic.
 * They also cover products, quotients and shares rounded once by a named mode, even and weighted
 * splits, and the errors thrown on overflow and on division by zero. The raw expectations show
 * that Money counts ten-thousandths and Decimal counts billionths. Expected values are built from
 * text, so each one is an exact decimal rather than a double.
 */
#include <gtest/gtest.h>
#include <QVariant>
#include <limits>
#include "platform/FloatAmount.h"
#include "platform/Money.h"

namespace test_money {
using kf::Money;

namespace {
// Callers pass only text that parses, because the optional is dereferenced without a check.
Money m(const char* text) { return *Money::parse(QString::fromLatin1(text)); }
}

// Halves go to the even neighbour at every precision; the inputs are exact
// binary fractions so that the half really is a half.
TEST(Rounding, HalvesGoToEven)
{
    // The results are compared with EXPECT_EQ, so roundHalfEven must return exactly the long
    // double that the expected literal produces.
    struct Case { int decimals; long double in, out; const char* what; };
    const Case cases[] = {
        {2, 0.125L, 0.12L, "R2 down to even"},
        {2, 0.375L, 0.38L, "R2 up to even"},
        {2, -0.125L, -0.12L, "R2 negative"},
        {2, 0.126L, 0.13L, "R2 above half"},
        {2, 1234.5678L, 1234.57L, "R2 plain"},
        {3, 0.0625L, 0.062L, "R3 down to even"},
        {3, 0.1875L, 0.188L, "R3 up to even"},
        {5, 0.015625L, 0.01562L, "R5 down to even"},
        {5, 0.046875L, 0.04688L, "R5 up to even"},
        {0, 0.5L, 0.0L, "W 0.5"},
        {0, 1.5L, 2.0L, "W 1.5"},
        {0, 2.5L, 2.0L, "W 2.5"},
        {0, -2.5L, -2.0L, "W -2.5"},
        {0, -3.5L, -4.0L, "W -3.5"},
        {0, 2.4999L, 2.0L, "W below half"},
        {0, 1234567.5L, 1234568.0L, "W large"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kf::roundHalfEven(c.in, c.decimals), c.out) << c.what;
}

TEST(Money, RoundedIsExactHalfToEven)
{
    struct Case { const char* in; int decimals; const char* out; };
    const Case cases[] = {
        {"1.005", 2, "1.0000"},  {"1.015", 2, "1.0200"},  {"-1.005", 2, "-1.0000"}, {"-1.015", 2, "-1.0200"},
        {"2.5", 0, "2.0000"},    {"3.5", 0, "4.0000"},    {"-2.5", 0, "-2.0000"},    {"0.0015", 3, "0.0020"},
        {"0.0025", 3, "0.0020"}, {"1.0051", 2, "1.0100"}, {"1.2345", 4, "1.2345"},
    };
    // rounded keeps the four-decimal scale, and toString(4) shows the zeros that follow the
    // rounded digit.
    for (const Case& c : cases)
        EXPECT_EQ(m(c.in).rounded(c.decimals).toString(4), QString::fromLatin1(c.out)) << c.in << " @" << c.decimals;
}

TEST(Money, ParseAndPrint)
{
    // A raw value is the amount times 10000: 99999999999999.99 becomes 999999999999999900.
    EXPECT_EQ(m("99999999999999.99").raw(), 999999999999999900LL);
    EXPECT_EQ(m("-0.01").raw(), -100);
    EXPECT_EQ(m("12").toString(), QStringLiteral("12.00"));
    EXPECT_EQ(m(" -1234.5 ").toString(), QStringLiteral("-1234.50"));
    // A leading plus sign and a missing integer part are both accepted.
    EXPECT_EQ(m("+.5").toString(1), QStringLiteral("0.5"));
    // A fifth decimal rounds the fourth, halves to even.
    EXPECT_EQ(m("1.23456").toString(4), QStringLiteral("1.2346"));
    // 1.23445 is an exact tie at four decimals, and its fourth digit 4 is already even. The digits
    // past the tie on the next line push it up to 1.2345.
    EXPECT_EQ(m("1.23445").toString(4), QStringLiteral("1.2344"));
    EXPECT_EQ(m("1.234450001").toString(4), QStringLiteral("1.2345"));
    EXPECT_EQ(m("-0.01").toString(2), QStringLiteral("-0.01"));
    EXPECT_EQ(m("0.005").toString(2), QStringLiteral("0.00"));
    EXPECT_EQ(m("0.015").toString(2), QStringLiteral("0.02"));
    // A negative amount that rounds to zero prints without a minus sign.
    EXPECT_EQ(m("-0.004").toString(2), QStringLiteral("0.00"));
    EXPECT_EQ(m("2.5").toString(0), QStringLiteral("2"));
    // Commas, exponents, extra points, trailing letters, a bare sign and a value too large for the
    // raw integer are each refused as a whole.
    for (const char* bad : {"", " ", "abc", "1,5", "1.2.3", "-", ".", "1e5", "99999999999999999999", "12a"})
        EXPECT_FALSE(Money::parse(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Money, DoublesLandOnTheNearestTenThousandth)
{
    EXPECT_EQ(Money::fromDouble(0.1).raw(), 1000);
    // fromDouble rounds to four decimals, not two, so 2.67499999… lands on 2.6750 (raw 26750).
    EXPECT_EQ(Money::fromDouble(2.675).raw(), 26750);  // the double is 2.67499999…
    EXPECT_EQ(Money::fromDouble(-1234.56789).raw(), -12345679);
    // 0.00015 is 1.5 ten-thousandths, and half-to-even gives raw 2.
    EXPECT_EQ(Money::fromDouble(0.00015L).raw(), 2);
    // Twelve integer digits and four decimals make sixteen significant digits, and the conversion
    // carries them exactly.
    EXPECT_EQ(Money::fromDouble(123456789012.3456).raw(), 1234567890123456LL);

    // A double as the decimal written into it, up to 17 significant digits.
    const struct {
        double d;
        const char* tutar;
    } yazilanlar[] = {{22337203685477.58, "22337203685477.58"}, {461168601842738.75, "461168601842738.75"},
                      {0.1, "0.1"}, {-9999999999999.99, "-9999999999999.99"}, {2.675, "2.675"},
                      {1e300, "922337203685477.5807"}};
    for (const auto& y : yazilanlar)
        EXPECT_EQ(kf::amountOfDouble(y.d), kf::Money::parse(QString::fromLatin1(y.tutar))) << y.tutar;
}

TEST(Money, ArithmeticIsExact)
{
    Money sum;
    for (int i = 0; i < 10; ++i)
        sum += Money::fromDouble(0.1);
    // Each 0.1 lands on raw 1000, so ten of them add up to exactly 1 with no drift.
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
    // Inside a QVariant the amount converts to text with four decimals and to a double.
    EXPECT_EQ(v.toString(), QStringLiteral("12.3400"));
    EXPECT_DOUBLE_EQ(v.toDouble(), 12.34);
}

namespace {
using kf::ArithmeticError;
using kf::Decimal;
using kf::Rounding;
using kf::Ties;
Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }
const Money kColumnMax = m("99999999999999.9999"); // the largest numeric(18,4)
}

// Products are exact before the one rounding the caller names: x.xx5 goes to
// the even cent, or away from zero where that is asked, for either sign.
TEST(MoneyArithmetic, ProductsRoundOnceByTheNamedMode)
{
    // A percent case applies rate/100 through percent(), and the others multiply through times().
    // Either way the single rounding is the mode r.
    struct Case { const char* amount; const char* rate; bool percent; Rounding r; const char* out; };
    const Case cases[] = {
        {"2.675", "1", false, kf::Cents, "2.68"},           // x.xx5 up to even
        {"2.665", "1", false, kf::Cents, "2.66"},           // x.xx5 down to even
        {"-2.675", "1", false, kf::Cents, "-2.68"},
        {"-2.665", "1", false, kf::Cents, "-2.66"},
        {"2.665", "1", false, kf::CentsAwayFromZero, "2.67"},
        {"-2.665", "1", false, kf::CentsAwayFromZero, "-2.67"},
        {"2.6649", "1", false, kf::CentsAwayFromZero, "2.66"},
        {"120.15", "18", true, kf::Cents, "21.63"},         // 21.627
        {"1253", "18", true, kf::WholeUnits, "226"},         // 225.54
        {"1250", "18", true, kf::WholeUnits, "225"},
        {"25", "2", true, kf::WholeUnits, "0"},              // W(0.5)
        {"75", "2", true, kf::WholeUnits, "2"},              // W(1.5)
        {"125", "2", true, kf::WholeUnits, "2"},             // W(2.5)
        {"-125", "2", true, kf::WholeUnits, "-2"},
        {"135", "20", true, kf::Cents, "27"},
        {"10000", "0.5", true, kf::FourDecimals, "50"},
        {"0.0001", "0.5", true, kf::FourDecimals, "0"},      // 0.0000005
        {"100", "30.5", false, kf::FourDecimals, "3050"},    // dollars at a rate
        {"1.2345", "0.000001", false, kf::FourDecimals, "0"},
        {"33.3333", "3", false, kf::Cents, "100"},           // 99.9999
        {"99999999999999.9999", "100", true, kf::FourDecimals, "99999999999999.9999"},
        {"99999999999999.9999", "18", true, kf::Cents, "18000000000000"},
        {"99999999999999.9999", "0.5", false, kf::FourDecimals, "50000000000000"}, // …99995 to even
        {"-99999999999999.9999", "1.5", false, kf::FourDecimals, "-149999999999999.9998"},
    };
    for (const Case& c : cases) {
        const Money a = m(c.amount);
        const Money got = c.percent ? a.percent(dec(c.rate), c.r) : a.times(dec(c.rate), c.r);
        EXPECT_EQ(got, m(c.out)) << c.amount << (c.percent ? " % " : " x ") << c.rate << " -> " << got.toString(4).toStdString();
    }
}

TEST(MoneyArithmetic, QuotientsAndShares)
{
    // A discount of 20 on a base of 150 is 13.333 %, and back again 20.00.
    const Decimal rate = Money::percentOf(m("20"), m("150"), kf::Thousandths);
    // 20 / 150 * 100 = 13.3333…, which is 13.333 at thousandths.
    EXPECT_EQ(rate, dec("13.333"));
    // 150 * 13.333% = 19.9995, which rounds to the cent as 20.00, so the rate survives the round
    // trip.
    EXPECT_EQ(m("150").percent(rate, kf::Cents), m("20"));
    EXPECT_EQ(Money::percentOf(m("100"), m("150"), kf::HundredThousandths), dec("66.66667"));
    EXPECT_EQ(Money::percentOf(m("-1"), m("8"), kf::Cents), dec("-12.5"));
    EXPECT_EQ(Money::percentOf(m("-1"), m("16"), kf::Cents), dec("-6.25"));
    // 1 / -16 gives -6.25%. At one decimal that is a tie, which goes to even -6.2.
    EXPECT_EQ(Money::percentOf(m("1"), m("-16"), kf::Rounding{1, Ties::ToEven}), dec("-6.2"));
    EXPECT_EQ(Money::ratio(m("1"), m("3"), kf::Rounding{9, Ties::ToEven}), dec("0.333333333"));
    // Shares of an excess among rows, the product taken before dividing.
    EXPECT_EQ(m("100").share(m("100"), m("300"), kf::Cents), m("33.33"));
    EXPECT_EQ(m("100").share(m("200"), m("300"), kf::Cents), m("66.67"));
    // The maximum squared is far past qint64. Because this case passes, share must hold its
    // intermediate product in something wider.
    EXPECT_EQ(kColumnMax.share(kColumnMax, kColumnMax, kf::FourDecimals), kColumnMax);
    // Lira to dollars at an exchange rate.
    EXPECT_EQ(m("915000").dividedBy(dec("30.5"), kf::FourDecimals), m("30000"));
    EXPECT_EQ(m("1").dividedBy(dec("3"), kf::FourDecimals), m("0.3333"));
    // -0.00005 is a tie at four decimals and goes to even zero.
    EXPECT_EQ(m("-0.00005").rounded(kf::FourDecimals), m("-0.0000"));
    EXPECT_EQ(m("2.5").rounded(kf::WholeUnits), m("2"));
    EXPECT_EQ(m("-2.5").rounded(Rounding{0, Ties::AwayFromZero}), m("-3"));
}

TEST(MoneyArithmetic, SplitsAddUpToTheWhole)
{
    // Each part is 100/3 rounded to the cent, and the last part takes whatever remains so that the
    // parts sum to the whole.
    const QList<Money> thirds = m("100").splitEvenly(3, kf::Cents);
    EXPECT_EQ(thirds, (QList<Money>{m("33.33"), m("33.33"), m("33.34")}));
    const QList<Money> negative = m("-100").splitEvenly(3, kf::Cents);
    EXPECT_EQ(negative, (QList<Money>{m("-33.33"), m("-33.33"), m("-33.34")}));
    // 10/4 = 2.5 rounds to even 2 in whole units, so the last part gets 10 - 6 = 4.
    EXPECT_EQ(m("10").splitEvenly(4, kf::WholeUnits), (QList<Money>{m("2"), m("2"), m("2"), m("4")}));
    EXPECT_EQ(m("5").splitEvenly(1, kf::Cents), QList<Money>{m("5")});
    // Zero parts give an empty list.
    EXPECT_TRUE(m("5").splitEvenly(0, kf::Cents).isEmpty());

    // 15 * 100 / 150 = 10, and the last part takes the remaining 5.
    EXPECT_EQ(m("15").splitByWeights({m("100"), m("50")}, kf::Cents), (QList<Money>{m("10"), m("5")}));
    EXPECT_EQ(m("100").splitByWeights({m("1"), m("1"), m("1")}, kf::Cents),
              (QList<Money>{m("33.33"), m("33.33"), m("33.34")}));
    // No proportion when the weights cancel out: the last part takes it all.
    EXPECT_EQ(m("10").splitByWeights({m("5"), m("-5")}, kf::Cents), (QList<Money>{m("0"), m("10")}));
    // The weights sum to 7, and each share of the maximum is rounded. The last part absorbs the
    // rounding, so the sum below is exact.
    const QList<Money> big = kColumnMax.splitByWeights({m("1"), m("2"), m("4")}, kf::Cents);
    Money sum;
    for (Money p : big)
        sum += p;
    EXPECT_EQ(sum, kColumnMax);
}

TEST(MoneyArithmetic, OverflowAndDivisionByZeroThrow)
{
    // fromRaw sets the ten-thousandths count directly, here qint64's maximum.
    const Money int64Max = Money::fromRaw(std::numeric_limits<qint64>::max());
    EXPECT_THROW(int64Max + Money::fromRaw(1), ArithmeticError);
    // -max - 2 is one below qint64's minimum.
    EXPECT_THROW(-int64Max - Money::fromRaw(2), ArithmeticError);
    // The minimum has no positive counterpart in qint64, so negating it overflows.
    EXPECT_THROW(-Money::fromRaw(std::numeric_limits<qint64>::min()), ArithmeticError);
    // The maximum's raw value is about 1e18. Nine times that (about 9.0e18) still fits under
    // qint64's 9.22e18, but ten times does not.
    EXPECT_THROW(kColumnMax * 10, ArithmeticError);
    EXPECT_NO_THROW(kColumnMax * 9);
    EXPECT_THROW(kColumnMax.times(dec("10"), kf::FourDecimals), ArithmeticError);
    // 1000% is a factor of ten, and dividing by 0.01 on the next line is a factor of a hundred.
    // Both overflow just as * 10 does.
    EXPECT_THROW(kColumnMax.percent(dec("1000"), kf::FourDecimals), ArithmeticError);
    EXPECT_THROW(kColumnMax.dividedBy(dec("0.01"), kf::FourDecimals), ArithmeticError);
    // The ratio is 1e18 * 100%, far more than a Decimal can hold.
    EXPECT_THROW(Money::percentOf(kColumnMax, m("0.0001"), kf::Cents), ArithmeticError);
    // A default Decimal is zero, just as a default Money is zero.
    EXPECT_THROW(m("1").dividedBy(Decimal(), kf::Cents), ArithmeticError);
    EXPECT_THROW(m("1").share(m("1"), Money(), kf::Cents), ArithmeticError);
    // A try block is used instead of EXPECT_THROW so that the error's kind and text can be
    // checked.
    try {
        (void)Money::ratio(m("1"), Money(), kf::Cents);
        ADD_FAILURE() << "no throw";
    } catch (const ArithmeticError& e) {
        EXPECT_EQ(e.kind(), ArithmeticError::Kind::DivisionByZero);
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"HATA: "));
    }
}

TEST(DecimalValue, ParsePrintAndConvert)
{
    EXPECT_EQ(dec("13.333").toString(), QStringLiteral("13.333"));
    EXPECT_EQ(dec("20").toString(), QStringLiteral("20"));
    EXPECT_EQ(dec("-0.000125").toString(), QStringLiteral("-0.000125"));
    EXPECT_EQ(dec("30.5").toString(4), QStringLiteral("30.5000"));
    // 0.0000000015 is 1.5 billionths, so raw 2. The next line's 2.5 billionths also goes to even
    // 2.
    EXPECT_EQ(dec("0.0000000015").raw(), 2);   // a tenth decimal rounds the ninth, to even
    EXPECT_EQ(dec("0.0000000025").raw(), 2);
    EXPECT_EQ(Decimal::fromDouble(13.333).toString(), QStringLiteral("13.333"));
    // The double sum 0.30000000000000004 becomes 0.3 at nine decimals.
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2).toString(), QStringLiteral("0.3"));
    EXPECT_EQ(Decimal::fromMoney(m("-18.5")), dec("-18.5"));
    // toMoney rounds to four decimals with ties to even: 2.00005 becomes 2.0000, and 2.00015
    // becomes 2.0002.
    EXPECT_EQ(dec("2.00005").toMoney(), m("2"));
    EXPECT_EQ(dec("2.00015").toMoney(), m("2.0002"));
    EXPECT_EQ(dec("66.666666").rounded(kf::HundredThousandths), dec("66.66667"));
    EXPECT_EQ(dec("100") - dec("12.5"), dec("87.5"));
    EXPECT_LT(dec("99.99999"), dec("100"));
    // At nine decimals, qint64 holds at most about 9223372036 whole units, so ten integer digits
    // are refused. The same limit makes fromDouble(1e10) throw.
    for (const char* bad : {"", "x", "1,5", "--1", "1e3", "9999999999"})
        EXPECT_FALSE(Decimal::parse(QString::fromLatin1(bad)).has_value()) << bad;
    EXPECT_THROW(Decimal::fromDouble(1e10), ArithmeticError);
    EXPECT_THROW(Decimal::fromInt(9) + Decimal::fromRaw(std::numeric_limits<qint64>::max()), ArithmeticError);
}

} // namespace test_money
