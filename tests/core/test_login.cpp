#include "Bekle.h"
#include "core/DM1.h"
#include "TestBackEnd.h"
#include "core/login/DomainLogon.h"
#include "core/login/IlkKullanici.h"
#include "core/login/LoginAyarlari.h"
#include "core/login/TfrmLogon.h"
#include "platform/Connection.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "SchemaTestDb.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace test_login {
using namespace kf;

namespace {

struct Kullanici {
    const char* logon;
    const char* ad;
    const char* sifre;
    int superUser;
    int faturaUser;
    int giderPusulasi;
    int silebilir;
    int windows;
    const char* domain;
};

const Kullanici kKullanicilar[] = {
    {"MEHMET", "Mehmet Yılmaz", "SERDAR", 0, 1, 1, 0, 0, ""},
    {"HASAN", "Hasan Kaya", "PAROLA", 0, 0, 0, 0, 0, ""},
    {"PATRON", "Büyük Patron", "PATRON", 1, 0, 0, 1, 0, ""},
    {"DOMAINCI", "Alan Kullanıcı", "", 0, 1, 0, 1, 1, "OFIS"},
    {"DOMAINSIZ", "Yetkisiz Alan", "", 0, 0, 0, 0, 1, "OFIS"},
    {"ALİ", "Ali Veli", "", 1, 1, 0, 0, 1, "OFIS"},
};

// The program's database with KULLANICI seeded with passwords enciphered as the customs application keeps
// them; the domain check and the system's user name are scripted.
class LoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto c = test::openProgramDb(dir_);
        int id = 40;
        for (const Kullanici& k : kKullanicilar)
            c->exec("INSERT INTO KULLANICI (KULLANICIID, LOGONADI, ADISOYADI, SIFRE, SUPERUSER, GIDERPUSULASIACIK, "
                    "WINDOWSYETKILENDIRME, DOMAINADI, FATURAUSER, FATURASILEBILIR) "
                    "VALUES (:ID,:L,:A,:S,:SU,:GP,:W,:D,:FU,:FS)",
                    {{"ID", ++id}, {"L", k.logon}, {"A", QString::fromUtf8(k.ad)},
                     {"S", KullaniciSifresiSifrele(k.sifre)}, {"SU", k.superUser}, {"GP", k.giderPusulasi},
                     {"W", k.windows}, {"D", k.domain}, {"FU", k.faturaUser}, {"FS", k.silebilir}});
        dm_ = std::make_unique<TDM1>(std::move(c));
        ortam_.windowsKullaniciAdi = [this] { return windowsAdi_; };
        ortam_.domainLogon = [this](const QString& d, const QString& u, const QString& p, QString& hata) {
            domainCagrilari_ << d + "|" + u + "|" + p;
            if (p == "alan-sifresi")
                return true;
            hata = "Authentication failure";
            return false;
        };
    }

    std::unique_ptr<TfrmLogon> ekran()
    {
        auto f = std::make_unique<TfrmLogon>(nullptr, ortam_);
        f->show();
        QApplication::setActiveWindow(f.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get(), kf::test::kAskiMs));
        return f;
    }

    static void gir(TfrmLogon& f, const QString& ad, const QString& sifre)
    {
        f.kullaniciEdit()->clear();
        QTest::keyClicks(f.kullaniciEdit(), ad);
        f.sifreEdit()->clear();
        QTest::keyClicks(f.sifreEdit(), sifre);
        QTest::mouseClick(f.tamamDugmesi(), Qt::LeftButton);
    }

    QTemporaryDir dir_;
    std::unique_ptr<TDM1> dm_;
    ScriptedMessages mesajlar_;
    LogonOrtami ortam_;
    QString windowsAdi_;
    QStringList domainCagrilari_;
};

} // namespace

TEST_F(LoginTest, ScreenTextsAndLowerCaseTypingLogsIn)
{
    DM1->LOKASYONADI = "İSTANBUL ŞUBE";
    auto f = ekran();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("KelvoFatura Kullanıcı Girişi"));
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f->lokasyonEtiketi()->text(), QStringLiteral("İSTANBUL ŞUBE"));
    EXPECT_EQ(f->sifreEdit()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f->tamamDugmesi()->isDefault());

    gir(*f, "mehmet", "serdar");
    EXPECT_EQ(f->kullaniciEdit()->text(), "MEHMET");
    EXPECT_TRUE(mesajlar_.shown().isEmpty()) << mesajlar_.shown().join('|').toStdString();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(DM1->Kullanici.LogonOK);
    EXPECT_EQ(DM1->Kullanici.KullaniciId, 41);
    EXPECT_EQ(DM1->Kullanici.KullaniciLOGON, "MEHMET");
    EXPECT_EQ(DM1->Kullanici.KullaniciADI, QStringLiteral("Mehmet Yılmaz"));
    EXPECT_EQ(DM1->Kullanici.SuperKullanici, 0);
    EXPECT_TRUE(DM1->Kullanici.GiderPusulasiAcik);
    EXPECT_FALSE(DM1->Kullanici.FaturaSilebilir);
}

TEST_F(LoginTest, RefusalsKeepTheScreenAndMoveTheFocus)
{
    auto f = ekran();
    struct Durum { QString ad, sifre, mesaj; QWidget* odak; };
    const Durum durumlar[] = {
        {"   ", "x", "HATA: Kullanıcı adı boş geçilemez!", f->kullaniciEdit()},
        {"KIMSE", "x", "HATA: Bu isimde bir kullanıcı tanımlı değil!", f->kullaniciEdit()},
        {"MEHMET", "yanlis", "HATA: Hatalı şifre girişi!", f->sifreEdit()},
        {"HASAN", "parola", "HATA: Bu kullanıcının KelvoFatura programını kullanma yetkisi yoktur!", f->sifreEdit()},
        {"MEHMET", "", "HATA: Hatalı şifre girişi!", f->sifreEdit()},
    };
    for (const Durum& d : durumlar) {
        mesajlar_.clear();
        gir(*f, d.ad, d.sifre);
        EXPECT_EQ(mesajlar_.shown(), QStringList{d.mesaj}) << d.ad.toStdString();
        EXPECT_EQ(f->focusWidget(), d.odak) << d.ad.toStdString();
        EXPECT_TRUE(f->isVisible());
    }
    EXPECT_FALSE(DM1->Kullanici.LogonOK);
    EXPECT_EQ(DM1->Kullanici.KullaniciId, 0);

    // Five presses are spent: the sixth closes without looking at the entries.
    mesajlar_.clear();
    gir(*f, "MEHMET", "SERDAR");
    EXPECT_EQ(mesajlar_.shown(), QStringList{"HATA: Kullanıcı adı ve şifre deneme hakkınız dolmuştur..."});
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(DM1->Kullanici.LogonOK);
    EXPECT_TRUE(mesajlar_.unexpected().isEmpty());
}

TEST_F(LoginTest, SuperUserWithoutInvoiceRightAndCancel)
{
    {
        auto f = ekran();
        QTest::mouseClick(f->vazgecDugmesi(), Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(DM1->Kullanici.LogonOK);
    }
    auto f = ekran();
    gir(*f, "patron", "patron");
    EXPECT_TRUE(DM1->Kullanici.LogonOK);
    EXPECT_EQ(DM1->Kullanici.SuperKullanici, 1);
    EXPECT_TRUE(DM1->Kullanici.FaturaSilebilir);
}

TEST_F(LoginTest, DomainUsersAreCheckedBySystemLogon)
{
    auto f = ekran();
    gir(*f, "DOMAINCI", "yanlis");
    EXPECT_EQ(mesajlar_.shown(),
              QStringList{"HATA: Authentication failure (Windows Etki Alanı: OFIS)"});
    EXPECT_EQ(f->focusWidget(), f->sifreEdit());
    // The password goes to the system as typed, not upper-cased.
    EXPECT_EQ(domainCagrilari_, QStringList{"OFIS|DOMAINCI|yanlis"});

    mesajlar_.clear();
    gir(*f, "DOMAINSIZ", "alan-sifresi");
    EXPECT_EQ(mesajlar_.shown(),
              QStringList{"HATA: Bu kullanıcının KelvoFatura programını kullanma yetkisi yoktur!"});

    mesajlar_.clear();
    gir(*f, "DOMAINCI", "alan-sifresi");
    EXPECT_TRUE(mesajlar_.shown().isEmpty());
    EXPECT_TRUE(DM1->Kullanici.LogonOK);
    EXPECT_EQ(DM1->Kullanici.KullaniciLOGON, "DOMAINCI");
}

TEST_F(LoginTest, DomainUserNameLockedUnlessSuperUser)
{
    DM1->DOMAINUSERKULLANILACAK = true;
    windowsAdi_ = "hasan";
    {
        auto f = ekran();
        EXPECT_EQ(f->kullaniciEdit()->text(), "HASAN");
        EXPECT_TRUE(f->kullaniciKilitli());
        EXPECT_TRUE(f->kullaniciEdit()->isReadOnly());
        EXPECT_FALSE(f->kullaniciEdit()->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(f->kullaniciEdit()->palette().color(QPalette::Base),
                  f->kullaniciEdit()->palette().color(QPalette::ToolTipBase));
        EXPECT_EQ(f->focusWidget(), f->sifreEdit());

        QTest::keyClick(f.get(), Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_FALSE(f->kullaniciKilitli());
        EXPECT_FALSE(f->kullaniciEdit()->isReadOnly());
        EXPECT_TRUE(f->kullaniciEdit()->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(f->focusWidget(), f->kullaniciEdit());
    }
    {
        windowsAdi_ = "baskasi";  // not in KULLANICI: locked as well
        auto f = ekran();
        EXPECT_TRUE(f->kullaniciKilitli());
    }
    {
        windowsAdi_ = "patron";
        auto f = ekran();
        EXPECT_EQ(f->kullaniciEdit()->text(), "PATRON");
        EXPECT_FALSE(f->kullaniciKilitli());
        EXPECT_FALSE(f->kullaniciEdit()->isReadOnly());
        EXPECT_EQ(f->focusWidget(), f->sifreEdit());
    }
    {
        // The system's "ali" is the stored "ALİ" (Turkish upper case), a super user.
        windowsAdi_ = "ali";
        auto f = ekran();
        EXPECT_EQ(f->kullaniciEdit()->text(), QStringLiteral("ALİ"));
        EXPECT_FALSE(f->kullaniciKilitli());
    }
    {
        DM1->DOMAINUSERKULLANILACAK = false;
        auto f = ekran();
        EXPECT_TRUE(f->kullaniciEdit()->text().isEmpty());
        EXPECT_FALSE(f->kullaniciKilitli());
    }
}

TEST(DomainHesapAdi, TypedUpperCaseBackToTheAccountsSpelling)
{
    const QStringList hesaplar{"alı", "OFIS\\ışık"};
    auto var = [&](const QString& h) { return hesaplar.contains(h); };
    const struct { const char* bicim; const char* domain; const char* yazilan; bool kucuk; const char* hesap; } durumlar[] = {
        {"%u", "", "ALİ", true, "ali"},
        {"%u", "", "ALI", true, "alı"},             // such an account exists
        {"%u", "", "VELI", true, "veli"},           // "velı" does not: system names are ASCII
        {"%d\\%u", "OFIS", "IŞIK", true, "OFIS\\ışık"},
        {"%u@%d", "ofis.local", "IŞIK", true, "işik@ofis.local"},
        {"%u", "", "ÇİĞDEM", true, "çiğdem"},
        {"%u", "", "ALİ", false, "ALİ"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(DomainHesapAdi(QString::fromUtf8(d.bicim), QString::fromUtf8(d.domain), QString::fromUtf8(d.yazilan),
                                 d.kucuk, var),
                  QString::fromUtf8(d.hesap))
            << d.yazilan;
}

TEST_F(LoginTest, WithNoUserAtAllTheLoginSaysHowToMakeTheFirst)
{
    KF_SKIP_ON_SQLSERVER("the first user's command names the embedded database file");
    DM1->ADOConnection1->exec("DELETE FROM KULLANICI");
    auto f = ekran();
    gir(*f, "demo", "x");
    ASSERT_EQ(mesajlar_.shown().size(), 1);
    const QString m = mesajlar_.shown()[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral("HATA: Veritabanında hiç kullanıcı tanımlı değil!"))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(IlkKullaniciKomutu(DM1->ADOConnection1->db().databaseName()))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("/kelvofatura-yonetim ilk-kullanici --db ")
                           + DM1->ADOConnection1->db().databaseName() + QStringLiteral(" --kullanici KULLANICIADI")))
        << m.toStdString();
    EXPECT_FALSE(DM1->Kullanici.LogonOK);
    EXPECT_TRUE(f->isVisible());
}

// The administrator's first user logs in with full rights; made again, the
// same name takes the new password.
TEST_F(LoginTest, FirstUserMadeByTheAdministratorLogsIn)
{
    Connection& c = *DM1->ADOConnection1;
    c.exec("DELETE FROM KULLANICI");
    const KullaniciEklemesi ilk = TamYetkiliKullaniciEkle(c, QStringLiteral("yonetici"), QStringLiteral("gizli"));
    EXPECT_EQ(ilk.kullaniciAdi, QStringLiteral("YONETİCİ"));
    EXPECT_TRUE(ilk.yeniKullanici);
    EXPECT_FALSE(TamYetkiliKullaniciEkle(c, QStringLiteral("YONETİCİ"), QStringLiteral("yeni")).yeniKullanici);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM KULLANICI").toInt(), 1);
    for (const char* ad : {"", "ÇOKUZUNKULLANICI"})
        EXPECT_THROW(TamYetkiliKullaniciEkle(c, QString::fromUtf8(ad), QStringLiteral("x")), UserError) << ad;

    auto f = ekran();
    gir(*f, QStringLiteral("yonetici"), "yeni");
    EXPECT_TRUE(mesajlar_.shown().isEmpty()) << mesajlar_.shown().join('|').toStdString();
    EXPECT_TRUE(DM1->Kullanici.LogonOK);
    EXPECT_EQ(DM1->Kullanici.SuperKullanici, 1);
    EXPECT_TRUE(DM1->Kullanici.FaturaSilebilir);
}

} // namespace test_login
