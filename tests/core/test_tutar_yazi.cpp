#include <gtest/gtest.h>

#include "core/helpers/TutarYazi.h"

namespace test_tutar_yazi {
using namespace kf;

namespace {
Money tl(const char* metin) { return *Money::parse(QString::fromLatin1(metin)); }
}

TEST(TutarYazi, TamSayilar)
{
    const struct { qint64 sayi; const char16_t* yazi; } durumlar[] = {
        {0, u""}, {7, u"YEDİ"}, {10, u"ON"}, {100, u"YÜZ"}, {101, u"YÜZBİR"}, {1000, u"BİN"},
        {1100, u"BİNYÜZ"}, {1234, u"BİNİKİYÜZOTUZDÖRT"}, {2000, u"İKİBİN"}, {10000, u"ONBİN"},
        {11000, u"ONBİRBİN"}, {100000, u"YÜZBİN"}, {101000, u"YÜZBİRBİN"}, {1000000, u"BİRMİLYON"},
        {1001000, u"BİRMİLYONBİN"}, {2000001, u"İKİMİLYONBİR"}, {1000000000, u"BİRMİLYAR"},
        {1000000000000, u"BİRTRİLYON"}, {999999999999999, u"DOKUZYÜZDOKSANDOKUZTRİLYONDOKUZYÜZDOKSANDOKUZMİLYARDOKUZYÜZDOKSANDOKUZMİLYONDOKUZYÜZDOKSANDOKUZBİNDOKUZYÜZDOKSANDOKUZ"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SayiYazi(d.sayi), QString::fromUtf16(d.yazi)) << d.sayi;

    EXPECT_EQ(TutarYazi(true, Money::fromInt(1000)), u"BİN TL'dır."_qs);
    EXPECT_EQ(TutarYazi(false, Money::fromInt(1000)), u"BİN"_qs);
    EXPECT_EQ(TutarYazi(true, Money()), u" TL'dır."_qs);
}

TEST(TutarYazi, DovizVeKurus)
{
    const struct { bool ekle; const char* kod; const char* tutar; const char16_t* yazi; } durumlar[] = {
        {true, "TRY", "1234.56", u"BİNİKİYÜZOTUZDÖRT  TL  ve ELLİALTI  Kr dir"},
        {true, "YTL", "1234.56", u"BİNİKİYÜZOTUZDÖRT  TL  ve ELLİALTI  Kr dir"},
        {true, "USD", "1234.56", u"BİNİKİYÜZOTUZDÖRT  USD  ve ELLİALTI  Cent dir"},
        {true, "EUR", "1234.56", u"BİNİKİYÜZOTUZDÖRT  EUR  ve ELLİALTI  EuroCent dir"},
        {false, "USD", "12.05", u"ONİKİ ,  BEŞ"},
        {false, "EUR", "12.10", u"ONİKİ ,  ON"},
        {true, "GBP", "12.05", u"ONİKİ dir"},
        {false, "GBP", "12.05", u"ONİKİ"},
        {true, "TRY", "0", u"  TL  dir"},
        {true, "TRY", "1000", u"BİN  TL  dir"},
        {true, "USD", "1001000.07", u"BİRMİLYONBİN  USD  ve YEDİ  Cent dir"},
        // cents rounded half to even
        {false, "TRY", "3.125", u"ÜÇ ,  ONİKİ"},
        {false, "TRY", "3.135", u"ÜÇ ,  ONDÖRT"},
        {false, "TRY", "3.1251", u"ÜÇ ,  ONÜÇ"},
        // a fraction that rounds to a whole unit carries into the whole part
        {true, "TRY", "0.995", u"BİR  TL  dir"},
        {false, "USD", "9.999", u"ON"},
        {false, "USD", "0.985", u" ,  DOKSANSEKİZ"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(TutarYaziDoviz(d.ekle, QString::fromLatin1(d.kod), tl(d.tutar)), QString::fromUtf16(d.yazi))
            << d.kod << " " << d.tutar << " " << d.ekle;
}

TEST(TutarYazi, Eksi)
{
    EXPECT_EQ(SayiYazi(-15), u"EKSİONBEŞ"_qs);
    EXPECT_EQ(TutarYaziDoviz(false, u"TRY"_qs, tl("-2.50")), u"EKSİİKİ ,  ELLİ"_qs);
    EXPECT_FALSE(SayiYazi(std::numeric_limits<qint64>::min()).isEmpty());
}

} // namespace test_tutar_yazi
