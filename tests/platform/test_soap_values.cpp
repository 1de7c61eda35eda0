#include "platform/soap/SoapCodecs.h"
#include "platform/soap/SoapDecimal.h"
#include "integrator/SoapDecimalMoney.h"
#include <gtest/gtest.h>
#include <limits>

namespace test_soap_values {
using kf::soap::SoapDecimal;
namespace codec = kf::soap::codec;

TEST(SoapDecimal, ParsesTheDecimalFormAndKeepsItsText)
{
    const struct
    {
        const char* in;
        const char* canonical;
    } cases[] = {
        {"0", "0"},          {"12.34567", "12.34567"}, {"+1.50", "1.50"}, {"-0.00", "0.00"},
        {"007.5", "7.5"},    {".5", "0.5"},            {"5.", "5"},       {" -12.3 ", "-12.3"},
        {"123456789012345678901234.5", "123456789012345678901234.5"},
    };
    for (const auto& c : cases) {
        const auto d = SoapDecimal::parse(QString::fromLatin1(c.in));
        ASSERT_TRUE(d.has_value()) << c.in;
        EXPECT_EQ(d->text(), QString::fromLatin1(c.canonical)) << c.in;
    }
    for (const char* bad : {"", " ", "-", ".", "1e5", "1E-2", "1,5", "1.2.3", "1 2", "abc", "0x10", "NaN", "--1"})
        EXPECT_FALSE(SoapDecimal::parse(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(SoapDecimal, ComparesByValueNotByTrailingZeros)
{
    EXPECT_EQ(*SoapDecimal::parse(u"1.50"), *SoapDecimal::parse(u"1.5"));
    EXPECT_EQ(*SoapDecimal::parse(u"-0"), SoapDecimal());
    EXPECT_FALSE(*SoapDecimal::parse(u"1.5") == *SoapDecimal::parse(u"-1.5"));
    EXPECT_FALSE(*SoapDecimal::parse(u"1.05") == *SoapDecimal::parse(u"1.5"));
}

TEST(SoapDecimal, ScalesExactlyWithHalfEvenRounding)
{
    EXPECT_EQ(SoapDecimal::fromScaled(12345, 2).text(), u"123.45");
    EXPECT_EQ(SoapDecimal::fromScaled(-5, 4).text(), u"-0.0005");
    EXPECT_EQ(SoapDecimal::fromScaled(std::numeric_limits<qint64>::min(), 4).text(), u"-922337203685477.5808");
    EXPECT_EQ(SoapDecimal::fromDouble(0.1 + 0.2, 4).text(), u"0.3000");

    const struct
    {
        const char* in;
        int decimals;
        qint64 out;
    } cases[] = {
        {"1.23445", 4, 12344}, {"1.23455", 4, 12346}, {"1.234451", 4, 12345}, {"-2.5", 0, -2},
        {"-3.5", 0, -4},       {"2.50001", 0, 3},     {"7", 4, 70000},        {"-922337203685477.5808", 4, std::numeric_limits<qint64>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoapDecimal::parse(QString::fromLatin1(c.in))->toScaled(c.decimals), c.out) << c.in;
    EXPECT_FALSE(SoapDecimal::parse(u"922337203685477.5808")->toScaled(4).has_value());
    EXPECT_FALSE(SoapDecimal::parse(u"99999999999999999999")->toScaled(0).has_value());
}

TEST(SoapCodecs, IntegersAndBooleansRejectAnythingButTheirForm)
{
    EXPECT_EQ(codec::parseInt64(u" 5000000000 "), 5000000000LL);
    EXPECT_EQ(codec::parseInt64(u"-9223372036854775808"), std::numeric_limits<qint64>::min());
    EXPECT_FALSE(codec::parseInt64(u"9223372036854775808").has_value());
    EXPECT_FALSE(codec::parseInt32(u"2147483648").has_value());
    for (const char* bad : {"", "12x", "1.0", "1e3", "0x1f", "1 2"})
        EXPECT_FALSE(codec::parseInt64(QString::fromLatin1(bad)).has_value()) << bad;
    EXPECT_EQ(codec::parseBoolean(u"1"), true);
    EXPECT_EQ(codec::parseBoolean(u"false"), false);
    EXPECT_FALSE(codec::parseBoolean(u"True").has_value());
    EXPECT_FALSE(codec::parseBoolean(u"yes").has_value());
}

TEST(SoapCodecs, DateTimesKeepTheirZone)
{
    const auto local = codec::parseDateTime(u"2024-03-01T10:20:30");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(local->time(), QTime(10, 20, 30));

    const auto utc = codec::parseDateTime(u"2024-03-01T10:20:30.1234567Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->timeSpec(), Qt::UTC);
    EXPECT_EQ(utc->time(), QTime(10, 20, 30, 123));

    const auto offset = codec::parseDateTime(u"2024-03-01T10:20:30+03:00");
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->toUTC(), QDateTime(QDate(2024, 3, 1), QTime(7, 20, 30), Qt::UTC));
    EXPECT_EQ(codec::formatDateTime(*offset), u"2024-03-01T10:20:30+03:00");
    EXPECT_EQ(codec::formatDateTime(*utc), u"2024-03-01T10:20:30.123Z");

    // A local time goes out with the machine's offset, so it reads back as the same instant.
    const QDateTime now(QDate(2024, 7, 15), QTime(9, 0));
    const QString written = codec::formatDateTime(now);
    EXPECT_TRUE(written.startsWith(u"2024-07-15T09:00:00")) << written.toStdString();
    EXPECT_EQ(*codec::parseDateTime(written), now);

    EXPECT_EQ(codec::parseDateTime(u"2024-03-01T24:00:00Z"), QDateTime(QDate(2024, 3, 2), QTime(0, 0), Qt::UTC));
    for (const char* bad : {"2024-02-30T00:00:00", "2024-03-01 10:20:30", "2024-03-01T25:00:00", "2024-03-01",
                            "2024-03-01T10:20:30+15:00", "2024-03-01T10:20", "24-03-01T10:20:30", ""})
        EXPECT_FALSE(codec::parseDateTime(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(SoapCodecs, DatesTimesAndBase64)
{
    EXPECT_EQ(codec::parseDate(u"2024-02-29+03:00"), QDate(2024, 2, 29));
    EXPECT_FALSE(codec::parseDate(u"2023-02-29").has_value());
    EXPECT_EQ(codec::parseTime(u"23:59:59.5"), QTime(23, 59, 59, 500));
    EXPECT_FALSE(codec::parseTime(u"23:60:00").has_value());
    EXPECT_EQ(codec::formatTime(QTime(8, 5, 0)), u"08:05:00");

    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(codec::parseBase64(codec::formatBase64(all)), all);
    EXPECT_EQ(codec::parseBase64(u"SGVs\r\n bG8="), QByteArray("Hello"));
    EXPECT_EQ(codec::parseBase64(u""), QByteArray());
    for (const char* bad : {"SGVsbG8", "SGV$bG8=", "ş==="})
        EXPECT_FALSE(codec::parseBase64(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(SoapCodecs, XmlSafeTextDropsWhatXmlCannotCarry)
{
    // Code units, so that unpaired surrogates can be written down.
    const auto u16 = [](std::initializer_list<char16_t> units) {
        QString s;
        for (char16_t c : units)
            s.append(QChar(c));
        return s;
    };
    const struct
    {
        QString in, out;
    } cases[] = {
        {QStringLiteral("Gümrük A.Ş."), QStringLiteral("Gümrük A.Ş.")},
        {QStringLiteral("a\tb\r\nc"), QStringLiteral("a\tb\r\nc")},
        {QStringLiteral("A\x01" "B\x1F C\x0B"), QStringLiteral("AB C")},
        {u16({0, 'x', 0x7F, 0x85}), u16({'x', 0x7F, 0x85})},
        {u16({'a', 0xFFFE, 'b', 0xFFFF}), QStringLiteral("ab")},
        {u16({'a', 0xD83D, 0xDE00, 'b'}), u16({'a', 0xD83D, 0xDE00, 'b'})},
        {u16({'a', 0xD83D, 'b', 0xDE00, 0xDE00, 0xD83D}), QStringLiteral("ab")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codec::xmlSafeText(c.in), c.out) << c.in.toStdString();
}

TEST(SoapDecimal, MoneyTravelsExactly)
{
    using kf::Money;
    EXPECT_EQ(kf::soap::soapDecimal(Money::fromRaw(12345), 2).text(), u"1.23"); // 1.2345 half to even
    EXPECT_EQ(kf::soap::soapDecimal(Money::fromRaw(12355), 2).text(), u"1.24");
    EXPECT_EQ(kf::soap::soapDecimal(Money::fromRaw(-50000), 0).text(), u"-5");
    EXPECT_EQ(kf::soap::soapDecimal(Money::fromRaw(1), 4).text(), u"0.0001");
    EXPECT_EQ(kf::soap::toMoney(*SoapDecimal::parse(u"-1234.56785")), Money::fromRaw(-12345678));
    EXPECT_EQ(kf::soap::toMoney(*SoapDecimal::parse(u"92233720368547758.07")), std::nullopt);
}

} // namespace test_soap_values
