#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include "core/helpers/EkranSigdir.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/helpers/SayiMetin.h"

namespace test_metin_yardimcilari {
using namespace kf;

TEST(TurkceBuyukHarf, HarfTablosu)
{
    const struct { char16_t girdi, beklenen; } durumlar[] = {
        {u'i', u'İ'}, {u'ı', u'I'}, {u'I', u'I'}, {u'ş', u'Ş'}, {u'ç', u'Ç'}, {u'ğ', u'Ğ'},
        {u'ö', u'Ö'}, {u'ü', u'Ü'}, {u'a', u'A'}, {u'z', u'Z'}, {u'ß', u'ß'}, {u'é', u'é'},
        {u'5', u'5'}, {u'\b', u'\b'}, {u'\r', u'\r'}, {u'İ', u'İ'},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(TurkceBuyukHarf(QChar(d.girdi)), QChar(d.beklenen)) << QString(QChar(d.girdi)).toStdString();
    EXPECT_EQ(TurkceBuyukHarfeCevir(u"istanbul ılıca şişli çağ"_qs), u"İSTANBUL ILICA ŞİŞLİ ÇAĞ"_qs);
}

TEST(MetinYardimcilari, TemizlemeVeSilme)
{
    EXPECT_EQ(MetinTemizle(u"a\r\nb'c+d:e;f\"g"_qs), u"a b c d e f\"g"_qs);
    EXPECT_EQ(TurkceKarakterTemizle(u"ÇÖÜçöüĞğİıŞş-Aa"_qs), u"COUcouGgIiSs-Aa"_qs);

    const QString uzun = QString(u"a.b, c"_qs).repeated(50); // 300 characters
    EXPECT_EQ(NoktaVirgulSil(uzun), QString(u"ab c"_qs).repeated(50));
    EXPECT_EQ(BoslukSil(uzun), QString(u"a.b,c"_qs).repeated(50));
}

TEST(MetinYardimcilari, Doldurma)
{
    EXPECT_EQ(SifirDoldur(42, 6), u"000042"_qs);
    // A number never loses a digit to the padding's width.
    EXPECT_EQ(SifirDoldur(1234567, 3), u"1234567"_qs);
    EXPECT_EQ(SifirDoldur(7, 0), u"7"_qs);
    EXPECT_EQ(BoslukDoldur(u"AB"_qs, 4), u"  AB"_qs);
    EXPECT_EQ(BoslukDoldur(u"ABCDE"_qs, 3), u"ABC"_qs);

    EXPECT_EQ(DosyaNoStrOlustur(2024, 15), u"2024/000015"_qs);
    EXPECT_EQ(DosyaNoStrOlustur(2024, 1234567), u"2024/1234567"_qs);
    EXPECT_EQ(DosyaNoStrOlustur(2024, 0), u"2024/000000"_qs);
    EXPECT_EQ(DosyaNoStrOlustur(2024, 12345678901234LL), u"2024/12345678901"_qs); // cut to 16
}

TEST(MetinYardimcilari, Guid)
{
    const QString g = GuidOlustur();
    EXPECT_TRUE(QRegularExpression(u"^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"_qs).match(g).hasMatch()) << g.toStdString();
    EXPECT_NE(g, GuidOlustur());
}

TEST(SayiMetin, TurkceYerelAyarlarla)
{
    ASSERT_EQ(QLocale().decimalPoint(), u","_qs);
    const struct { const char16_t* metin; bool sayisal; } sayisal[] = {
        {u"12,5", true}, {u"1,2,3", false}, {u"", true}, {u"-5", false},
        {u"12.5", false}, {u"007", true}, {u",", true}, {u"1 2", false},
    };
    for (const auto& d : sayisal)
        EXPECT_EQ(SayisalMi(QString::fromUtf16(d.metin)), d.sayisal) << QString::fromUtf16(d.metin).toStdString();

    EXPECT_EQ(TutaraCevir(u"1.234.567,89"_qs), Money::fromRaw(12345678900));
    EXPECT_EQ(TutaraCevir(u"-12,5"_qs), Money::fromRaw(-125000));
    EXPECT_EQ(TutaraCevir(u"0,12345"_qs), Money::fromRaw(1234));      // half to even, exactly
    EXPECT_EQ(TutaraCevir(u"0,12355"_qs), Money::fromRaw(1236));
    EXPECT_EQ(TutaraCevir(u"123456789012,34567"_qs), Money::fromRaw(1234567890123457LL));
    EXPECT_EQ(TutaraCevir(u"abc"_qs), Money());
    EXPECT_EQ(TutaraCevir(u""_qs), Money());

    EXPECT_EQ(TamSayiyaCevir(u"42"_qs), 42);
    EXPECT_EQ(TamSayiyaCevir(u"-7"_qs), -7);
    EXPECT_EQ(TamSayiyaCevir(u"4,2"_qs), 0);
    EXPECT_EQ(TamSayiyaCevir(u"99999999999"_qs), 0); // beyond a 32-bit integer

    EXPECT_EQ(OndalikAyiraciDuzelt(u"1.5 ve 2,5"_qs), u"1,5 ve 2,5"_qs);
}

TEST(EkranSigdir, CalismaAlaninaGore)
{
    // 99% of 1000 = 990; 98% of 1025 = 1004.5 -> ties to even 1004; 99% of 1050 = 1039.5 -> 1040
    EXPECT_EQ(olcuSigdir(1200, 1000, 99), 990);
    EXPECT_EQ(olcuSigdir(800, 1000, 99), 800);
    EXPECT_EQ(olcuSigdir(2000, 1025, 98), 1004);
    EXPECT_EQ(olcuSigdir(2000, 1050, 99), 1040);
    EXPECT_EQ(EkranYuksekligineSigdir(10), 10);
}

} // namespace test_metin_yardimcilari
