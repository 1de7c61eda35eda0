#include "GeciciHesap.h"
#include "SchemaTestDb.h"
#include "core/DM1.h"
#include "core/helpers/MetinYardimcilari.h"
#include "core/login/DomainLogon.h"
#include "core/login/TfrmLogon.h"
#include "platform/ui/Messages.h"
#include "core/login/LoginAyarlari.h"
#include "platform/PamLogon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace test_login_pam {
using namespace kf;

namespace {

// A throw-away local account and a PAM service of its own that checks it with
// pam_unix (without the failure delay). Needs root.
class PamLogonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::rootOlarak())
            GTEST_SKIP() << "a real PAM check needs root to create an account and a PAM service";
        // An "i" in the name: the login turns it into "İ" as it is typed.
        hesap = std::make_unique<test::GeciciHesap>(QStringLiteral("kfi"));
        ASSERT_TRUE(hesap->hata.isEmpty()) << hesap->hata.toStdString();
        hesap_ = hesap->ad;
        ASSERT_TRUE(hesap->sifreVer(QStringLiteral("Dogru.Sifre1")));
        servis_ = QStringLiteral("kelvofatura-test-") + QString::number(getpid());
        servisDosyasi_ = QStringLiteral("/etc/pam.d/") + servis_;
        QFile f(servisDosyasi_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("auth    required pam_unix.so nodelay\n"
                "account required pam_unix.so\n");
    }

    void TearDown() override
    {
        if (!servisDosyasi_.isEmpty())
            QFile::remove(servisDosyasi_);
        QFile::remove(LoginAyarlari::ayarDosyasi());
    }

    std::unique_ptr<test::GeciciHesap> hesap;
    QString hesap_, servis_, servisDosyasi_;
};

} // namespace

TEST_F(PamLogonTest, RightPasswordAcceptedWrongRefusedWithPamText)
{
    QString hata;
    EXPECT_TRUE(PamLogonCheck(servis_, hesap_, QStringLiteral("Dogru.Sifre1"), hata)) << hata.toStdString();

    hata.clear();
    EXPECT_FALSE(PamLogonCheck(servis_, hesap_, QStringLiteral("yanlis"), hata));
    EXPECT_EQ(hata, QStringLiteral("Authentication failure"));

    hata.clear();
    EXPECT_FALSE(PamLogonCheck(servis_, hesap_ + QStringLiteral("x"), QStringLiteral("Dogru.Sifre1"), hata));
    EXPECT_FALSE(hata.isEmpty());
}

TEST_F(PamLogonTest, DomainLogonUsesConfiguredServiceAndNameForm)
{
    const QString dosya = LoginAyarlari::ayarDosyasi();
    QDir().mkpath(QFileInfo(dosya).path());
    {
        QSettings s(dosya, QSettings::IniFormat);
        s.setValue(QStringLiteral("Login/PamService"), servis_);
        s.setValue(QStringLiteral("Login/PamUserFormat"), QStringLiteral("%u"));
    }
    QString hata;
    EXPECT_TRUE(DomainLogonCheck(QStringLiteral("OFIS"), hesap_, QStringLiteral("Dogru.Sifre1"), hata))
        << hata.toStdString();
    EXPECT_FALSE(DomainLogonCheck(QStringLiteral("OFIS"), hesap_, QStringLiteral("Yanlis"), hata));
    EXPECT_EQ(hata, QStringLiteral("Authentication failure"));
}

TEST_F(PamLogonTest, AccountWithAnITypedInLowerCaseLogsInThroughTheScreen)
{
    const QString dosya = LoginAyarlari::ayarDosyasi();
    QDir().mkpath(QFileInfo(dosya).path());
    {
        QSettings s(dosya, QSettings::IniFormat);
        s.setValue(QStringLiteral("Login/PamService"), servis_);
        s.setValue(QStringLiteral("Login/PamUserFormat"), QStringLiteral("%u"));
    }
    // The edit stores "kfi…" as "KFİ…"; an office may also have keyed the name in as "KFI…".
    const QString turkce = TurkceBuyukHarfeCevir(hesap_);
    const QString ascii = hesap_.toUpper();
    QTemporaryDir dir;
    auto c = test::openProgramDb(dir);
    for (const QString& ad : {turkce, ascii})
        c->exec(QStringLiteral("INSERT INTO KULLANICI (LOGONADI, ADISOYADI, SUPERUSER, FATURAUSER, "
                               "WINDOWSYETKILENDIRME, DOMAINADI) VALUES (:L, 'Alan', 0, 1, 1, '')"),
                {{QStringLiteral("L"), ad}});
    TDM1 dm(std::move(c));
    ScriptedMessages mesajlar;
    for (const QString& yazilan : {hesap_, ascii}) {
        dm.Kullanici.LogonOK = false;
        TfrmLogon f(nullptr, LogonOrtami::sistem());
        f.show();
        QTest::keyClicks(f.kullaniciEdit(), yazilan);
        QTest::keyClicks(f.sifreEdit(), QStringLiteral("Dogru.Sifre1"));
        f.tamamDugmesi()->click();
        EXPECT_TRUE(dm.Kullanici.LogonOK) << yazilan.toStdString() << ": " << mesajlar.shown().join('|').toStdString();
        EXPECT_EQ(dm.Kullanici.KullaniciLOGON, yazilan == hesap_ ? turkce : ascii);
    }
}

TEST(CurrentWindowsUserName, IsTheProcessAccount)
{
    const passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(CurrentWindowsUserName(), QString::fromLocal8Bit(pw->pw_name));
}

} // namespace test_login_pam
