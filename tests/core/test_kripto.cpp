#include "core/login/Kripto.h"
#include "core/login/LoginAyarlari.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace test_kripto {
using namespace kf;

namespace {
const QString kAnahtar = QStringLiteral("160452");
}

TEST(Kripto, RoundTripWithRandomPrefix)
{
    for (const QString& sifre : {QStringLiteral("GIZLI"), QStringLiteral("A b~!{}0123456789"),
                                 QString(), QStringLiteral("X")}) {
        const QString a = MetinSifrele(sifre, kAnahtar, true);
        const QString b = MetinSifrele(sifre, kAnahtar, true);
        EXPECT_EQ(a.size(), sifre.size() + 9);
        EXPECT_NE(a, b) << "the random prefix must make two encipherings differ";
        if (!sifre.isEmpty()) {
            EXPECT_FALSE(a.endsWith(sifre)) << "text must not stay in clear";
        }
        EXPECT_EQ(MetinSifrele(a, kAnahtar, false), sifre);
        EXPECT_EQ(MetinSifrele(b, kAnahtar, false), sifre);
    }
}

TEST(Kripto, CoreIsItsOwnInverseAndDependsOnKeyAndStart)
{
    const QString metin = QStringLiteral("PAROLA 123 ~ zz");
    const QString c = MetinDonustur(metin, kAnahtar);
    EXPECT_EQ(MetinDonustur(c, kAnahtar), metin);
    EXPECT_NE(MetinDonustur(metin, QStringLiteral("160453")), c);
    KriptoBaslangic baska;
    baska.durum ^= 1;
    EXPECT_NE(MetinDonustur(metin, kAnahtar, baska), c);
    EXPECT_EQ(MetinDonustur(MetinDonustur(metin, kAnahtar, baska), kAnahtar, baska), metin);
    for (QChar ch : c)
        EXPECT_TRUE(ch.unicode() >= 32 && ch.unicode() <= 126);
}

// Worked by hand from the step rules with start state 0, counter 0, empty key:
// 'A' (65): S=0, f=0, r=Mod95(0-33)=62 -> '^' (94); n=1; S=0+((94^65)&255)+1=32
// 'A': S=32, f=0, -> '^'; n=2; S=64+31+2=97
// 'A': S=97, f=1, r=Mod95(1-33)=63 -> '_' (95); n=3; S=194+30+3=227
TEST(Kripto, StepRulesByHand)
{
    EXPECT_EQ(MetinDonustur(QStringLiteral("AAA"), QString(), KriptoBaslangic{0, 0}), QStringLiteral("^^_"));
    // The counter wraps to 0 when it reaches 20857: starting at 20856 the
    // first step adds 0 to the state (S=31), so the third character stays '^'.
    EXPECT_EQ(MetinDonustur(QStringLiteral("AAA"), QString(), KriptoBaslangic{0, 20856}), QStringLiteral("^^^"));
    // Top bits fold back in: S=0x20000000 becomes 0 ^ 1 = 1 -> f=0
    EXPECT_EQ(MetinDonustur(QStringLiteral("A"), QString(), KriptoBaslangic{0x20000000u, 0}), QStringLiteral("^"));
}

TEST(Kripto, NonPrintablePassThroughWithoutAdvancingState)
{
    const QString duz = QStringLiteral("AB\nğCD");
    const QString ciplak = QStringLiteral("ABCD");
    const QString c = MetinDonustur(duz, kAnahtar);
    const QString cc = MetinDonustur(ciplak, kAnahtar);
    EXPECT_EQ(c.at(2), QLatin1Char('\n'));
    EXPECT_EQ(c.at(3), QChar(0x011F));
    EXPECT_EQ(c.left(2) + c.mid(4), cc);
    // A non-printable character in the key is skipped as well.
    EXPECT_EQ(MetinDonustur(ciplak, QStringLiteral("16\t0452")), cc);

    const QString s = MetinSifrele(duz, kAnahtar, true);
    EXPECT_EQ(MetinSifrele(s, kAnahtar, false), duz);
}

TEST(Kripto, ShortTextsDecipherToEmpty)
{
    for (const QString& t : {QString(), QStringLiteral("1"), QStringLiteral("123456789")})
        EXPECT_EQ(MetinSifrele(t, kAnahtar, false), QString()) << t.toStdString();
    EXPECT_EQ(MetinSifrele(QStringLiteral("1234567890"), kAnahtar, false).size(), 1);
}

TEST(Kripto, PrefixIsNineDigits)
{
    for (int i = 0; i < 20; ++i) {
        const QString p = RastgeleOnEk();
        ASSERT_EQ(p.size(), 9);
        bool ok = false;
        const qlonglong v = p.toLongLong(&ok);
        EXPECT_TRUE(ok);
        EXPECT_GE(v, 0);
    }
}

TEST(LoginAyarlari, DefaultsAndOverridesFromConfigFile)
{
    const QString dosya = LoginAyarlari::ayarDosyasi();
    QFile::remove(dosya);
    LoginAyarlari v = LoginAyarlari::oku();
    EXPECT_EQ(v.anahtar, QStringLiteral("160452"));
    EXPECT_EQ(v.pamServisi, QStringLiteral("login"));
    EXPECT_EQ(v.kripto.durum, KriptoBaslangic{}.durum);

    const QString sifreli = KullaniciSifresiSifrele(QStringLiteral("ABC"));
    EXPECT_EQ(MetinSifrele(sifreli, QStringLiteral("160452"), false), QStringLiteral("ABC"));

    QDir().mkpath(QFileInfo(dosya).path());
    {
        QSettings s(dosya, QSettings::IniFormat);
        s.setValue(QStringLiteral("Login/Key"), QStringLiteral("999999"));
        s.setValue(QStringLiteral("Login/CipherState"), QStringLiteral("0x10"));
        s.setValue(QStringLiteral("Login/CipherCounter"), QStringLiteral("7"));
        s.setValue(QStringLiteral("Login/PamService"), QStringLiteral("kelvo"));
        s.setValue(QStringLiteral("Login/PamUserFormat"), QStringLiteral("%u@%d"));
    }
    v = LoginAyarlari::oku();
    EXPECT_EQ(v.anahtar, QStringLiteral("999999"));
    EXPECT_EQ(v.kripto.durum, 16u);
    EXPECT_EQ(v.kripto.sayac, 7u);
    EXPECT_EQ(v.pamServisi, QStringLiteral("kelvo"));
    const QString yeni = KullaniciSifresiSifrele(QStringLiteral("ABC"));
    EXPECT_EQ(MetinSifrele(yeni, QStringLiteral("999999"), false, KriptoBaslangic{16, 7}), QStringLiteral("ABC"));
    EXPECT_EQ(KullaniciSifresiCoz(yeni), QStringLiteral("ABC"));
    QFile::remove(dosya);
}

TEST(LoginAyarlari, DomainAccountName)
{
    const QString ters = QStringLiteral("%d\\%u");
    EXPECT_EQ(DomainKullaniciAdi(ters, QStringLiteral("OFIS"), QStringLiteral("ALI")), QStringLiteral("OFIS\\ALI"));
    EXPECT_EQ(DomainKullaniciAdi(QStringLiteral("%u@%d"), QStringLiteral(" ofis.local "), QStringLiteral("ali")),
              QStringLiteral("ali@ofis.local"));
    EXPECT_EQ(DomainKullaniciAdi(ters, QString(), QStringLiteral("ALI")), QStringLiteral("ALI"));
}

} // namespace test_kripto
