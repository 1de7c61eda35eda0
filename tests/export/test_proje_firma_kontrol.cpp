// A controlled firm's export settings: a new row and its defaults, the save
// that wants a firm, "&Kapat" dropping a new row, the folder pickers, the
// connection test against a local FTP server, and what the export dialog
// takes from the row.
#include "FtpSunucusu.h"
#include "LookupFixture.h"

#include "core/DM1.h"
#include "export/dialog/TfrmVeriCikar.h"
#include "export/firmsettings/TfrmProjeFirmaKontrolGir.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_proje_firma_kontrol {
using namespace kf;
using namespace kf::test;

namespace {

class ProjeFirmaKontrolTest : public LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        firma = ekle(QStringLiteral("ADRES"), {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("KONTROLLÜ FİRMA")}});
        dm().AQProjeFirmaKontrol->close();
        dm().AQProjeFirmaKontrol->open();
    }

    std::unique_ptr<TfrmProjeFirmaKontrolGir> ekran(bool yeni)
    {
        dm().YeniProjeFirmaKontrol = yeni;
        auto g = std::make_unique<TfrmProjeFirmaKontrolGir>(dm());
        g->FirmaSecimi = [this](const QString&) { return QString::number(firma); };
        g->show();
        return g;
    }

    static void yaz(QLineEdit* e, const QString& metin)
    {
        e->setFocus();
        e->selectAll();
        e->insert(metin);
    }

    qint64 satirSayisi() { return sayi(QStringLiteral("SELECT COUNT(*) FROM PROJEFIRMAKONTROL")); }

    qint64 firma = 0;
    ScriptedMessages mesajlar;
};

TEST_F(ProjeFirmaKontrolTest, NewRowSavesWithFirmAndFlagsOff)
{
    {
        // Without a firm the row is refused and stays in the window.
        auto g = ekran(true);
        EXPECT_EQ(g->windowTitle(), QStringLiteral("Kontrole Tabi Firma Giriş & Güncelleme (Dizin Belirleme)"));
        g->BitBtn2->setFocus();
        EXPECT_FALSE(g->BitBtn1Click());
        EXPECT_EQ(mesajlar.shown(),
                  QStringList{QStringLiteral("HATA: Firma seçimi yapılmamış! Lütfen firma seçimi yapınız.")});
        EXPECT_EQ(g->focusWidget(), g->Button1);
        EXPECT_TRUE(dm().AQProjeFirmaKontrol->isEditing());
        EXPECT_EQ(satirSayisi(), 0);
        // "&Kapat" drops the new row.
        g->BitBtn2->click();
        EXPECT_FALSE(dm().AQProjeFirmaKontrol->isEditing());
        EXPECT_EQ(satirSayisi(), 0);
    }
    {
        auto g = ekran(true);
        g->Button1->click();
        EXPECT_EQ(g->DBEdit6->text(), QStringLiteral("KONTROLLÜ FİRMA"));
        EXPECT_EQ(g->DBEdit25->echoMode(), QLineEdit::Password);
        g->BitBtn1->click();
        EXPECT_FALSE(g->isVisible());
    }
    ASSERT_EQ(satirSayisi(), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PROJEFIRMAKONTROL WHERE FIRMAID = :F AND YEDEKLENSIN = 0 AND "
                                  "FIRMAYAOZELFTPVAR = 0 AND FTPPORT IS NULL"),
                   {{QStringLiteral("F"), firma}}),
              1);

    // The export dialog: upload unticked, this row's empty FTP fields, the port "0".
    TfrmVeriCikar v(dm());
    v.ChkOtomatikFTP->setChecked(true);
    v.FirmaSecimi = [this](const QString&) { return QString::number(firma); };
    v.Button1Click();
    EXPECT_FALSE(v.ChkOtomatikFTP->isChecked());
    EXPECT_TRUE(v.EditFTPHostName->text().isEmpty());
    EXPECT_EQ(v.EditFTPPort->text(), QStringLiteral("0"));
}

TEST_F(ProjeFirmaKontrolTest, EditsTheCurrentRowAndPicksFolders)
{
    ekle(QStringLiteral("PROJEFIRMAKONTROL"), {{"FIRMAID", firma}, {"EXPORTFOLDER", QStringLiteral("/eski/")},
                                               {"YEDEKLENSIN", 0}, {"FIRMAYAOZELFTPVAR", 0}});
    dm().AQProjeFirmaKontrol->close();
    dm().AQProjeFirmaKontrol->open();
    {
        auto g = ekran(false);
        EXPECT_EQ(g->DBEdit21->text(), QStringLiteral("/eski/"));
        g->KlasorSec = [](QWidget*, const QString& k) {
            return k == QStringLiteral("/eski/") ? QStringLiteral("/yeni/dizin/Test.xml") : QStringLiteral("/yedek/Test.xml");
        };
        g->BitBtn3->click();
        g->DBEdit27->setFocus();
        g->Action2Execute(); // F4 on the backup folder
        EXPECT_EQ(g->DBEdit21->text(), QStringLiteral("/yeni/dizin/"));
        g->DBCheckBox12->click();
        g->DBCheckBox11->click();
        yaz(g->DBEdit22, QStringLiteral("ftp.ornek"));
        yaz(g->DBEdit23, QStringLiteral("2121"));
        yaz(g->DBEdit25, QStringLiteral("Şifre'1"));
        g->BitBtn1->click();
    }
    EXPECT_EQ(satirSayisi(), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PROJEFIRMAKONTROL WHERE EXPORTFOLDER = :E AND EXPORTFOLDER2 = :Y "
                                  "AND YEDEKLENSIN = 1 AND FIRMAYAOZELFTPVAR = 1 AND FTPHOSTNAME = :H AND FTPPORT = 2121 "
                                  "AND FTPPASSWORD = :P"),
                   {{QStringLiteral("E"), QStringLiteral("/yeni/dizin/")},
                    {QStringLiteral("Y"), QStringLiteral("/yedek/")},
                    {QStringLiteral("H"), QStringLiteral("ftp.ornek")},
                    {QStringLiteral("P"), QStringLiteral("Şifre'1")}}),
              1);

    // Changes closed with "&Kapat" are dropped.
    {
        auto g = ekran(false);
        g->Button2->click();
        yaz(g->DBEdit21, QStringLiteral("/atilan/"));
        g->BitBtn2->click();
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM PROJEFIRMAKONTROL WHERE FIRMAID = :F AND EXPORTFOLDER = :E"),
                   {{QStringLiteral("F"), firma}, {QStringLiteral("E"), QStringLiteral("/yeni/dizin/")}}),
              1);
}

TEST_F(ProjeFirmaKontrolTest, ConnectionTest)
{
    QTemporaryDir dir;
    FtpSunucusu sunucu(dir.filePath(QStringLiteral("ftp")));
    ASSERT_TRUE(sunucu.hazir());
    auto g = ekran(true);
    auto dene = [&](const QString& port, const char* sifre, const char* klasor) {
        yaz(g->DBEdit22, QStringLiteral("127.0.0.1"));
        yaz(g->DBEdit23, port);
        yaz(g->DBEdit24, QStringLiteral("ftpci"));
        yaz(g->DBEdit25, QString::fromLatin1(sifre));
        yaz(g->DBEdit1, QString::fromLatin1(klasor));
        mesajlar.clear();
        g->BitBtn4->click();
        return mesajlar.shown().value(0);
    };
    const QString p = QString::number(sunucu.port());
    const QString basarisiz = QStringLiteral("HATA: FTP bağlantısı başarısız! Lütfen ayarlarınızı kontrol edin.");
    // The own-FTP box is not ticked: the test uses the fields anyway.
    EXPECT_EQ(dene(p, "dogru", "gelen"), QStringLiteral("BİLGİ: FTP bağlantısı başarılı"));
    EXPECT_EQ(dene(p, "yanlis", "gelen"), basarisiz);
    EXPECT_EQ(dene(p, "dogru", "olmayan"), basarisiz);
    EXPECT_EQ(satirSayisi(), 0); // the test saves nothing

    // A password pasted with its line end is named before any try, and the
    // row is not saved with it.
    const QString sifreHatasi = QStringLiteral(
        "HATA: \"FTP Kullanıcı Şifre:\" alanında satır sonu, sekme ya da başka bir kontrol karakteri olamaz! Lütfen alanı yeniden yazın.");
    g->BitBtn4->setFocus();
    // A tab is no part of a password either: named the same way, not left
    // to end in a refused login.
    EXPECT_EQ(dene(p, "dogru\t", "gelen"), sifreHatasi);
    EXPECT_EQ(g->focusWidget(), g->DBEdit25);
    g->BitBtn4->setFocus();
    EXPECT_EQ(dene(p, "dogru\n", "gelen"), sifreHatasi);
    EXPECT_EQ(g->focusWidget(), g->DBEdit25);
    g->Button1->click();
    g->BitBtn1->setFocus();
    mesajlar.clear();
    EXPECT_FALSE(g->BitBtn1Click());
    EXPECT_EQ(mesajlar.shown(), QStringList{sifreHatasi});
    EXPECT_EQ(g->focusWidget(), g->DBEdit25);
    EXPECT_EQ(satirSayisi(), 0);
}

TEST_F(ProjeFirmaKontrolTest, ScreenFitsAndShows)
{
    auto g = ekran(true);
    g->adjustSize();
    EXPECT_LE(g->frameGeometry().width(), 1024);
    EXPECT_LE(g->frameGeometry().height(), 768);
    g->grab().save(QStringLiteral(KF_BINARY_DIR "/TfrmProjeFirmaKontrolGir.png"));
}

} // namespace
} // namespace test_proje_firma_kontrol
