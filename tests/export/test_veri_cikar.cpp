// The export dialog: its checks with their messages and focus, the packages
// in the export and backup folders, the reference warning of a controlled
// firm and its list file, the upload to a local FTP server, the closing
// messages, and where the folders and the FTP server come from.
#include "FtpSunucusu.h"
#include "LookupFixture.h"
#include "PaketOrnekleri.h"

#include "export/dialog/TfrmVeriCikar.h"
#include "export/packages/VeriPaketi.h"
#include "export/rules/PaketDosyalari.h"
#include "export/rules/ReferansListesi.h"
#include "platform/Transaction.h"
#include "platform/ui/Messages.h"
#include "SchemaTestDb.h"
#include "SenkronGozcusu.h"
#include "TestBackEnd.h"

#include <QApplication>
#include <QCheckBox>
#include "platform/ui/DateEdit.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>

namespace test_veri_cikar {
using namespace kf;
using namespace kf::test;

namespace {

const QString kSoru = QStringLiteral("Veri çıkarma işlemini onaylıyor musunuz?");
const QString kFt = QStringLiteral("FT_CAGDISTIC.A.S._01032024_31032024.xml");
const QString kDk = QStringLiteral("DK_CAGDISTIC.A.S._01032024_31032024.xml");

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList dosyalar(const QString& klasor)
{
    return QDir(klasor).entryList(QDir::Files, QDir::Name);
}

class VeriCikarTest : public LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        o = PaketOrnekleriniYaz(db());
        QDir(klasor().path()).mkpath(QStringLiteral("cikis"));
        QDir(klasor().path()).mkpath(QStringLiteral("yedek"));
        cikis = klasor().filePath(QStringLiteral("cikis")) + u'/';
        yedek = klasor().filePath(QStringLiteral("yedek")) + u'/';
        if (sayi(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")) == 0)
            ekle(QStringLiteral("FTSABIT"), {{QStringLiteral("FTFATURATIPI"), 0}});
        sabitler({{"FTEXPORTFOLDER", cikis}, {"FTYEDEKLENSIN", 1}, {"FTEXPORTFOLDER2", yedek}, {"FTFTPOTO", 0},
                  {"FTEXPHATALIDEVAM", 0}, {"FTFTPHOSTNAME", QStringLiteral("127.0.0.1")}, {"FTFTPPORT", 21},
                  {"FTFTPUSER", QStringLiteral("ftpci")}, {"FTFTPPASSWORD", QStringLiteral("dogru")},
                  {"FTFTPDIR", QStringLiteral("gelen")}});
        QFile::remove(ReferansListesiDosyasi());
    }

    void sabitler(const std::map<const char*, QVariant>& degerler)
    {
        for (const auto& [kolon, deger] : degerler)
            db().exec(QStringLiteral("UPDATE FTSABIT SET %1 = :D").arg(QLatin1String(kolon)), {{QStringLiteral("D"), deger}});
    }

    qint64 kontroluFirma(qint64 firma, const QVariantMap& degerler = {})
    {
        QVariantMap v = degerler;
        v.insert(QStringLiteral("FIRMAID"), firma);
        return ekle(QStringLiteral("PROJEFIRMAKONTROL"), v);
    }

    // The dialog with the firm chosen and the period of the samples.
    std::unique_ptr<TfrmVeriCikar> ekran(qint64 firma)
    {
        auto f = std::make_unique<TfrmVeriCikar>(dm());
        f->FirmaSecimi = [firma](const QString&) { return QString::number(firma); };
        f->DosyaAc = [this](const QString& d) {
            acilan = d;
            return acilabilir;
        };
        f->show();
        f->Button1Click();
        f->DateTimePicker1->setDate(o.ilkGun);
        f->DateTimePicker2->setDate(o.sonGun);
        return f;
    }

    // "&Rapor Hazırla" answered OK (and a second question as told); the messages shown besides the questions.
    QStringList calistir(TfrmVeriCikar& f, bool tamam = true, const QString& ikinciSoru = {}, bool ikinciCevap = false)
    {
        mesajlar.clear();
        mesajlar.expectQuestion(kSoru, tamam);
        if (!ikinciSoru.isEmpty())
            mesajlar.expectQuestion(ikinciSoru, ikinciCevap);
        f.BitBtn1->click();
        QStringList m = mesajlar.shown();
        m.removeAll(kSoru);
        m.removeAll(ikinciSoru);
        return m;
    }

    PaketOrnekleri o;
    QString cikis, yedek;
    ScriptedMessages mesajlar;
    QString acilan;
    bool acilabilir = true;
};

// A whole date typed over the shown one is the period the packages are written for.
TEST_F(VeriCikarTest, ADateTypedOverTheShownOneIsThePeriod)
{
    auto f = ekran(o.firma);
    QApplication::setActiveWindow(f.get());
    f->DateTimePicker1->setFocus();
    QTest::keyClick(f->DateTimePicker1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->DateTimePicker1, QStringLiteral("02.03.2024"));
    EXPECT_EQ(f->Istek().ilkGun, QDate(2024, 3, 2));
    EXPECT_FALSE(f->DateTimePicker1->hasInvalidText());
}

TEST_F(VeriCikarTest, ChecksStopWithMessageAndFocus)
{
    const struct {
        const char* ad;
        std::function<void(TfrmVeriCikar&)> bozan;
        const char* mesaj;
        const char* odak;
    } durumlar[] = {
        {"period reversed", [](TfrmVeriCikar& f) { f.DateTimePicker1->setDate(QDate(2024, 4, 1)); },
         "HATA: Başlangıç tarihi, bitiş tarihinden büyük olamaz!", "DateTimePicker1"},
        // A day typed over the shown one that no calendar has, or an emptied box.
        {"no such day",
         [](TfrmVeriCikar& f) {
             f.DateTimePicker2->setFocus();
             QTest::keyClick(f.DateTimePicker2, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(f.DateTimePicker2, QStringLiteral("31.02.2024"));
         },
         "HATA: '31.02.2024' geçerli bir tarih değil.", "DateTimePicker2"},
        {"first day emptied",
         [](TfrmVeriCikar& f) {
             f.DateTimePicker1->setFocus();
             QTest::keyClick(f.DateTimePicker1, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(f.DateTimePicker1, Qt::Key_Delete);
         },
         "HATA: Başlangıç tarihi girilmemiş!", "DateTimePicker1"},
        {"no firm", [](TfrmVeriCikar& f) { f.Button2->click(); },
         "HATA: Firma seçimi yapılmamış! Lütfen firma seçimi yapın.", "Button1"},
        {"no kind",
         [](TfrmVeriCikar& f) {
             f.ChkFaturalar->setChecked(false);
             f.ChkDekontlar->setChecked(false);
         },
         "HATA: Çıkarılacak veri türleri seçilmemiş! Lütfen veri türlerini seçiniz.", "ChkFaturalar"},
        {"export folder missing", [this](TfrmVeriCikar& f) { f.Edit2->setText(cikis + QStringLiteral("yok/")); },
         "HATA: Veri çıkarılacak ana dizin hatalı! Lütfen kontrol edin.", "Edit2"},
        {"export folder empty", [](TfrmVeriCikar& f) { f.Edit2->clear(); },
         "HATA: Veri çıkarılacak ana dizin hatalı! Lütfen kontrol edin.", "Edit2"},
        {"backup folder missing", [](TfrmVeriCikar& f) { f.Edit3->setText(QStringLiteral("/yok/yedek/")); },
         "HATA: Veri çıkarılacak yedek dizin hatalı! Lütfen kontrol edin.", "Edit3"},
        {"port not a number",
         [](TfrmVeriCikar& f) {
             f.ChkOtomatikFTP->setChecked(true);
             f.EditFTPPort->setText(QStringLiteral("21a"));
         },
         "HATA: \"FTP Sunucu PORT:\" alanına 1 ile 65535 arasında bir sayı giriniz!", "EditFTPPort"},
        // A line break would end the command it rides in and start one of its own.
        {"password with a line end",
         [](TfrmVeriCikar& f) {
             f.ChkOtomatikFTP->setChecked(true);
             f.EditFTPPassword->setText(QStringLiteral("dogru\r\nDELE gelen/FT_A.xml"));
         },
         "HATA: \"FTP Kullanıcı Şifre:\" alanında satır sonu, sekme ya da başka bir kontrol karakteri olamaz! Lütfen alanı yeniden yazın.",
         "EditFTPPassword"},
        {"NUL in the server",
         [](TfrmVeriCikar& f) {
             f.ChkOtomatikFTP->setChecked(true);
             f.EditFTPHostName->setText(QStringLiteral("127.0.0.1") + QChar(0));
         },
         "HATA: \"FTP Sunucu Adı/IP:\" alanında satır sonu, sekme ya da başka bir kontrol karakteri olamaz! Lütfen alanı yeniden yazın.",
         "EditFTPHostName"},
        // A tab or an escape is no part of a name: the server would only refuse the login.
        {"tab in the user",
         [](TfrmVeriCikar& f) {
             f.ChkOtomatikFTP->setChecked(true);
             f.EditFTPUser->setText(QStringLiteral("ftpci\t"));
         },
         "HATA: \"FTP Kullanıcı Adı:\" alanında satır sonu, sekme ya da başka bir kontrol karakteri olamaz! Lütfen alanı yeniden yazın.",
         "EditFTPUser"},
        {"escape in the folder",
         [](TfrmVeriCikar& f) {
             f.ChkOtomatikFTP->setChecked(true);
             f.EditFTPFolder->setText(QStringLiteral("gelen\x1B[2J"));
         },
         "HATA: \"FTP Klasör:\" alanında satır sonu, sekme ya da başka bir kontrol karakteri olamaz! Lütfen alanı yeniden yazın.",
         "EditFTPFolder"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto f = ekran(o.firma);
        d.bozan(*f);
        f->BitBtn1->setFocus();
        mesajlar.clear();
        f->BitBtn1->click();
        EXPECT_EQ(mesajlar.shown(), QStringList{QString::fromUtf8(d.mesaj)});
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()); // no question was asked
        ASSERT_NE(f->focusWidget(), nullptr);
        EXPECT_EQ(f->focusWidget()->objectName(), QString::fromLatin1(d.odak));
    }
    // The backup folder counts only when it is asked for.
    auto f = ekran(o.firma);
    f->ChkYedeklensin->setChecked(false);
    f->Edit3->setText(QStringLiteral("/yok/yedek/"));
    EXPECT_EQ(calistir(*f), QStringList{QStringLiteral("BİLGİ: Toplam 5 adet FATURA ve 3 adet DEKONT çıkarılmıştır.")});
    EXPECT_TRUE(dosyalar(yedek).isEmpty());
    EXPECT_TRUE(dosyalar(cikis).size() == 2);
}

TEST_F(VeriCikarTest, WritesBothPackagesAndBackupsAndReplacesThem)
{
    auto f = ekran(o.firma);
    // Cancelled at the question: nothing is written.
    EXPECT_TRUE(calistir(*f, false).isEmpty());
    EXPECT_TRUE(dosyalar(cikis).isEmpty());

    EXPECT_EQ(calistir(*f), QStringList{QStringLiteral("BİLGİ: Toplam 5 adet FATURA ve 3 adet DEKONT çıkarılmıştır.")});
    EXPECT_EQ(dosyalar(cikis), (QStringList{kDk, kFt}));
    EXPECT_EQ(dosyalar(yedek), (QStringList{kDk, kFt}));
    const QByteArray ft = oku(cikis + kFt);
    EXPECT_EQ(oku(yedek + kFt), ft);
    EXPECT_EQ(guidsuz(ft), guidsuz(VeriPaketiOlustur(o.firma, o.ilkGun, o.sonGun, PaketTuru::Fatura).xml));
    EXPECT_EQ(guidsuz(oku(cikis + kDk)),
              guidsuz(VeriPaketiOlustur(o.firma, o.ilkGun, o.sonGun, PaketTuru::Dekont).xml));
    EXPECT_EQ(f->ProgressBar1->value(), 0);

    // The same firm and period again: the files are replaced with new GUIDs;
    // a folder typed without its separator is joined with one.
    QString ilkGuid, ikinciGuid;
    guidsuz(ft, &ilkGuid);
    f->Edit2->setText(cikis.chopped(1));
    calistir(*f);
    EXPECT_EQ(dosyalar(cikis), (QStringList{kDk, kFt}));
    EXPECT_EQ(guidsuz(oku(cikis + kFt), &ikinciGuid), guidsuz(ft));
    EXPECT_NE(ilkGuid, ikinciGuid);
    EXPECT_EQ(oku(yedek + kFt), oku(cikis + kFt));
    EXPECT_TRUE(QDir(klasor().path()).entryList({QStringLiteral("cikis*.xml")}, QDir::Files).isEmpty());
}

TEST_F(VeriCikarTest, DebitNotesOnlyAndEmptyPeriod)
{
    const qint64 firma = ekle(QStringLiteral("ADRES"), {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("YALNIZ DEKONT")}});
    ekle(QStringLiteral("FTDEKONT"), {{"FTDFIRMA", firma}, {"FTDTARIH", QDateTime(QDate(2024, 3, 31), QTime(0, 0))},
                                      {"FTDSIRANO", 40}, {"FTDIPTAL", 0}});
    auto f = ekran(firma);
    f->ChkYedeklensin->setChecked(false);
    EXPECT_EQ(calistir(*f), QStringList{QStringLiteral("BİLGİ: Toplam 0 adet FATURA ve 1 adet DEKONT çıkarılmıştır.")});
    const QString ft = QStringLiteral("FT_YALNIZDEKONT_01032024_31032024.xml");
    EXPECT_EQ(dosyalar(cikis), (QStringList{QStringLiteral("DK_YALNIZDEKONT_01032024_31032024.xml"), ft}));
    EXPECT_FALSE(oku(cikis + ft).contains("<faturalar>"));
    EXPECT_TRUE(oku(cikis + ft).endsWith("</referans_guid></fatura_paket>"));

    // A period without documents writes nothing.
    QDir(cikis).removeRecursively();
    QDir().mkpath(cikis);
    f->DateTimePicker1->setDate(QDate(2023, 1, 1));
    f->DateTimePicker2->setDate(QDate(2023, 1, 31));
    f->BitBtn1->setFocus();
    EXPECT_EQ(calistir(*f), QStringList{QStringLiteral("HATA: Çıkarılacak veri bulunamadı!")});
    EXPECT_EQ(f->focusWidget(), f->DateTimePicker1);
    EXPECT_TRUE(dosyalar(cikis).isEmpty());
}

TEST_F(VeriCikarTest, ControlledFirmReferenceWarning)
{
    kontroluFirma(o.firma, {{"EXPORTFOLDER", cikis}, {"YEDEKLENSIN", 0}});
    const QByteArray liste = QByteArray("\xEF\xBB\xBF") + "Fatura(lar):\rC-3, A-8, A-9, B-1, \rDekont(lar):\r3, 12, \r\n";
    const QString uyari = QStringLiteral("UYARI: \"ÇAĞ DIŞ TİC. A.Ş.\" proje ilişkilendirmede kontrole tabi bir "
                                         "firmadır.\rFatura(lar):\rC-3, A-8, A-9, B-1, \rDekont(lar):\r3, 12, \r");

    // The export may not go on: the warning, the list, no package.
    auto f = ekran(o.firma);
    EXPECT_EQ(calistir(*f), QStringList{uyari + QStringLiteral("Yukarıdaki belgelerde FİRMA REFERANS bilgileri "
                                                               "girilmemiştir! Lütfen bilgileri tamamlayınız.")});
    EXPECT_EQ(oku(ReferansListesiDosyasi()), liste);
    EXPECT_TRUE(dosyalar(cikis).isEmpty());

    // It may go on: Cancel leaves only the list, OK exports.
    QFile::remove(ReferansListesiDosyasi());
    sabitler({{"FTEXPHATALIDEVAM", 1}});
    f = ekran(o.firma);
    const QString soru =
        uyari + QStringLiteral("Yukarıdaki belgelerde FİRMA REFERANS bilgileri girilmemiştir! Yinede devam etmek istiyor musunuz?");
    EXPECT_TRUE(calistir(*f, true, soru, false).isEmpty());
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
    EXPECT_TRUE(mesajlar.unexpected().isEmpty());
    EXPECT_EQ(oku(ReferansListesiDosyasi()), liste);
    EXPECT_TRUE(dosyalar(cikis).isEmpty());
    EXPECT_EQ(calistir(*f, true, soru, true), QStringList{QStringLiteral("BİLGİ: Toplam 5 adet FATURA ve 3 adet DEKONT çıkarılmıştır.")});
    EXPECT_EQ(dosyalar(cikis), (QStringList{kDk, kFt}));

    // "Referans Hatalıları Göster" opens the list with the desktop's viewer.
    mesajlar.clear();
    f->BitBtn5->click();
    EXPECT_EQ(acilan, ReferansListesiDosyasi());
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    acilabilir = false;
    f->BitBtn5->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: FirmaReferansHatalilar.txt açılamadı!")});
    QFile::remove(ReferansListesiDosyasi());
    mesajlar.clear();
    f->BitBtn5->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: FirmaReferansHatalilar.txt dosyası bulunamadı!")});
}

TEST_F(VeriCikarTest, ControlledFirmAllReferencedNoWarning)
{
    const qint64 firma = ekle(QStringLiteral("ADRES"), {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("TAM FİRMA")}});
    const qint64 fatura = ekle(QStringLiteral("FTFATURA"),
                               {{"FTADRESID", firma}, {"FTFATURATARIHI", QDateTime(QDate(2024, 3, 31), QTime(23, 59))},
                                {"FTFATURASERI", "T"}, {"FTFATURANO", 1}, {"FTIPTAL", 0}});
    ekle(QStringLiteral("FTFIRMAREFERANS"), {{"FTFATURAID", fatura}, {"FIRMAREFERANSNO", "R-1"}});
    const qint64 dekont = ekle(QStringLiteral("FTDEKONT"), {{"FTDFIRMA", firma}, {"FTDTARIH", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
                                                            {"FTDSIRANO", 9}, {"FTDIPTAL", 0}});
    ekle(QStringLiteral("FTDFIRMAREFERANS"), {{"FTDEKONTID", dekont}, {"FIRMAREFERANSNO", "R-2"}});
    kontroluFirma(firma, {{"EXPORTFOLDER", cikis}});
    QFile eski(ReferansListesiDosyasi());
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("ESKI LISTE\r\n");
    eski.close();

    auto f = ekran(firma);
    EXPECT_EQ(calistir(*f), QStringList{QStringLiteral("BİLGİ: Toplam 1 adet FATURA ve 1 adet DEKONT çıkarılmıştır.")});
    EXPECT_EQ(oku(ReferansListesiDosyasi()), QByteArray("ESKI LISTE\r\n"));
}

// A firm name longer than its box shows its beginning, as it is read.
TEST_F(VeriCikarTest, ALongFirmNameShowsItsBeginning)
{
    const QString uzun = QStringLiteral("ÇAĞDAŞ ULUSLARARASI TAŞIMACILIK AYAN GÜMRÜK MÜŞAVİRLİĞİ VE DIŞ TİCARET A.Ş.");
    db().exec(QStringLiteral("UPDATE ADRES SET ADI = :A WHERE ADRESID = :I"), {{"A", uzun}, {"I", o.firma}});
    auto f = ekran(o.firma);
    ASSERT_EQ(f->Edit1->text(), uzun);
    ASSERT_GT(f->Edit1->fontMetrics().horizontalAdvance(uzun), f->Edit1->width());
    EXPECT_EQ(f->Edit1->cursorPosition(), 0);
}

// Folders and FTP fields: the settings row, a controlled firm's own row.
TEST_F(VeriCikarTest, FirmChoiceFillsFoldersAndFtp)
{
    sabitler({{"FTFTPOTO", 1}, {"FTYEDEKLENSIN", 0}});
    TfrmVeriCikar f(dm());
    // Before a firm: the folders, no FTP fields.
    EXPECT_EQ(f.Edit2->text(), cikis);
    EXPECT_FALSE(f.ChkYedeklensin->isChecked());
    EXPECT_TRUE(f.ChkOtomatikFTP->isChecked());
    EXPECT_TRUE(f.EditFTPHostName->text().isEmpty());
    EXPECT_EQ(f.EditFTPPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.DateTimePicker1->date(), QDate::currentDate());
    EXPECT_EQ(f.ProgressBar1->maximum(), 10);

    qint64 secilen = o.firma;
    f.FirmaSecimi = [&](const QString&) { return QString::number(secilen); };
    f.ChkOtomatikFTP->setChecked(false);
    f.Button1Click();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("ÇAĞ DIŞ TİC. A.Ş."));
    EXPECT_EQ(f.EditFTPHostName->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(f.EditFTPPort->text(), QStringLiteral("21"));
    EXPECT_EQ(f.EditFTPFolder->text(), QStringLiteral("gelen"));
    EXPECT_FALSE(f.ChkOtomatikFTP->isChecked()); // kept as it was

    // A controlled firm: its first row, whatever its own-FTP flag says about the fields.
    kontroluFirma(o.firma, {{"EXPORTFOLDER", QStringLiteral("/firma/")}, {"YEDEKLENSIN", 1},
                            {"EXPORTFOLDER2", QStringLiteral("/firma/yedek/")}, {"FIRMAYAOZELFTPVAR", 0},
                            {"FTPHOSTNAME", QStringLiteral("ftp.firma")}, {"FTPUSER", QStringLiteral("firma")},
                            {"FTPPASSWORD", QStringLiteral("s")}, {"FTPDIR", QStringLiteral("ic")}});
    kontroluFirma(o.firma, {{"EXPORTFOLDER", QStringLiteral("/ikinci/")}, {"FIRMAYAOZELFTPVAR", 1}});
    f.ChkOtomatikFTP->setChecked(true);
    f.Button1Click();
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("/firma/"));
    EXPECT_TRUE(f.ChkYedeklensin->isChecked());
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("/firma/yedek/"));
    EXPECT_EQ(f.EditFTPHostName->text(), QStringLiteral("ftp.firma"));
    EXPECT_EQ(f.EditFTPPort->text(), QStringLiteral("0")); // no port stored
    EXPECT_EQ(f.EditFTPUser->text(), QStringLiteral("firma"));
    EXPECT_EQ(f.EditFTPPassword->text(), QStringLiteral("s"));
    EXPECT_EQ(f.EditFTPFolder->text(), QStringLiteral("ic"));
    EXPECT_FALSE(f.ChkOtomatikFTP->isChecked());

    // "X" forgets the firm only; no firm chosen empties the folders and FTP fields.
    f.Button2Click();
    EXPECT_EQ(f.FirmaKodu, 0);
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("/firma/"));
    secilen = 0;
    f.ChkOtomatikFTP->setChecked(true);
    f.Button1Click();
    EXPECT_TRUE(f.Edit2->text().isEmpty());
    EXPECT_TRUE(f.Edit3->text().isEmpty());
    EXPECT_TRUE(f.EditFTPHostName->text().isEmpty());
    EXPECT_TRUE(f.EditFTPPort->text().isEmpty());
    EXPECT_FALSE(f.ChkYedeklensin->isChecked());
    EXPECT_FALSE(f.ChkOtomatikFTP->isChecked());

    // The folder pickers keep the chosen folder with its separator; F4 runs the focused field's picker.
    f.KlasorSec = [](QWidget*, const QString&) { return QStringLiteral("/secilen/klasor/Test.xml"); };
    f.show();
    f.Edit3->setFocus();
    f.Action2Execute();
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("/secilen/klasor/"));
    EXPECT_TRUE(f.Edit2->text().isEmpty());
    f.BitBtn3->click();
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("/secilen/klasor/"));
}

class VeriCikarFtpTest : public VeriCikarTest {
protected:
    QString kok() const { return klasor().filePath(QStringLiteral("ftp")); }
    std::unique_ptr<TfrmVeriCikar> ftpEkrani(const FtpSunucusu& s, qint64 firma)
    {
        auto f = ekran(firma);
        f->ChkOtomatikFTP->setChecked(true);
        f->EditFTPPort->setText(QString::number(s.port()));
        return f;
    }
};

TEST_F(VeriCikarFtpTest, UploadsTheFilesJustWritten)
{
    FtpSunucusu sunucu(kok());
    ASSERT_TRUE(sunucu.hazir());
    auto f = ftpEkrani(sunucu, o.firma);
    f->ChkFaturalar->setChecked(false);
    EXPECT_EQ(calistir(*f), QStringList{QStringLiteral("BİLGİ: Toplam 0 adet FATURA ve 3 adet DEKONT çıkarılmış ve "
                                                        "sunucuya FTP ile gönderilmiştir.")});
    EXPECT_EQ(dosyalar(kok() + QStringLiteral("/gelen")), QStringList{kDk});
    EXPECT_EQ(oku(kok() + QStringLiteral("/gelen/") + kDk), oku(cikis + kDk));
    EXPECT_EQ(f->ProgressBar1->maximum(), QFileInfo(cikis + kDk).size());
    EXPECT_EQ(f->ProgressBar1->value(), 0);
    EXPECT_EQ(f->Label5->text(), QStringLiteral("İşlem Durumu"));

    // Both again, into the server's root: replaced there and locally, not appended.
    f->ChkFaturalar->setChecked(true);
    f->EditFTPFolder->clear();
    EXPECT_EQ(calistir(*f), QStringList{QStringLiteral("BİLGİ: Toplam 5 adet FATURA ve 3 adet DEKONT çıkarılmış ve "
                                                        "sunucuya FTP ile gönderilmiştir.")});
    EXPECT_EQ(dosyalar(kok()), (QStringList{kDk, kFt}));
    EXPECT_EQ(oku(kok() + u'/' + kFt), oku(cikis + kFt));
    const QByteArray ilk = oku(kok() + u'/' + kDk);
    calistir(*f);
    EXPECT_EQ(oku(kok() + u'/' + kDk), oku(cikis + kDk));
    EXPECT_EQ(oku(kok() + u'/' + kDk).size(), ilk.size());
    EXPECT_NE(oku(kok() + u'/' + kDk), ilk); // a new GUID
    EXPECT_EQ(f->ProgressBar1->maximum(), QFileInfo(cikis + kFt).size() + QFileInfo(cikis + kDk).size());
}

TEST_F(VeriCikarFtpTest, FailedUploadKeepsLocalFilesAndSaysSo)
{
    FtpSunucusu sunucu(kok(), QStringLiteral("Gizli7Isaret"));
    ASSERT_TRUE(sunucu.hazir());
    const QString hata = QStringLiteral("HATA: Dosya oluşturma yada FTP gönderimi sırasında hata oluştu! Klaör "
                                        "haklarınızı ve FTP ayarlarınızı kontrol ederek lütfen tekrar deneyin.");
    const struct {
        const char* ad;
        const char* sifre;
        const char* klasor;
        bool kapali;
    } durumlar[] = {{"wrong password", "Gizli7IsaretX", "gelen", false},
                    {"missing folder", "Gizli7Isaret", "olmayan", false},
                    {"closed port", "Gizli7Isaret", "gelen", true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto f = ftpEkrani(sunucu, o.firma);
        f->EditFTPPassword->setText(QString::fromLatin1(d.sifre));
        f->EditFTPFolder->setText(QString::fromLatin1(d.klasor));
        if (d.kapali)
            f->EditFTPPort->setText(QString::number(FtpSunucusu::kapaliPort()));
        const QStringList m = calistir(*f);
        EXPECT_EQ(m, QStringList{hata});
        EXPECT_FALSE(m.join(u' ').contains(QStringLiteral("Gizli7Isaret")));
        EXPECT_EQ(dosyalar(cikis), (QStringList{kDk, kFt}));
        EXPECT_EQ(dosyalar(yedek), (QStringList{kDk, kFt}));
        EXPECT_TRUE(dosyalar(kok() + QStringLiteral("/gelen")).isEmpty());
        EXPECT_TRUE(f->BitBtn1->isEnabled());
    }
}

// The packages are the documents as they stood at the click. Another desk
// saves between two groups of the invoice package: a new invoice and debit
// note, a change to an invoice already written and to one not yet read, a
// deletion of an invoice, of a debit note and of an invoice's firm reference
// not yet read, and the firm renamed. Neither package, nor its file's name,
// nor the closing counts change; the next export shows what the desk saved.
TEST_F(VeriCikarTest, PackagesAreTheDocumentsOfTheClick)
{
    if (sqlServerRun()) {
        // The server's moment reads under snapshot isolation, which lets the
        // other desk save while it reads: the stand-in's file in write-ahead
        // mode reads so.
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(klasor().filePath(QStringLiteral("kf.db")).toUtf8().constData(), &h), SQLITE_OK);
        sqlite3_exec(h, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
    PaketBelgeGrubunuAyarla(2);
    const auto geriKoy = qScopeGuard([] { PaketBelgeGrubunuAyarla(100); });
    const auto baskaMasa = [&] {
        std::unique_ptr<Connection> masa = db().openAnother();
        ASSERT_TRUE(masa);
        Transaction t(*masa, true);
        const auto id = [&](const char* sql) { return masa->scalar(QString::fromUtf8(sql)).toLongLong(); };
        kayitEkle(*masa, QStringLiteral("FTFATURA"),
                  {{"FTADRESID", o.firma}, {"FTFATURATARIHI", QDateTime(QDate(2024, 3, 20), QTime(10, 0))},
                   {"FTFATURASERI", "D"}, {"FTFATURANO", 1}, {"FTIPTAL", 0}});
        kayitEkle(*masa, QStringLiteral("FTDEKONT"),
                  {{"FTDFIRMA", o.firma}, {"FTDTARIH", QDateTime(QDate(2024, 3, 20), QTime(0, 0))}, {"FTDSIRANO", 99},
                   {"FTDIPTAL", 0}});
        const qint64 a7 = id("SELECT FTFATURAID FROM FTFATURA WHERE FTFATURASERI = 'A' AND FTFATURANO = 7");
        masa->exec(QStringLiteral("UPDATE FTFATURA SET FTTOPLAMTUTAR = 777 WHERE FTFATURASERI = 'C' AND FTFATURANO = 3"));
        masa->exec(QStringLiteral("UPDATE FTFATURA SET FTTOPLAMTUTAR = 888 WHERE FTFATURASERI = 'A' AND FTFATURANO = 9"));
        masa->exec(QStringLiteral("DELETE FROM FTFIRMAREFERANS WHERE FTFATURAID = :ID"), {{QStringLiteral("ID"), a7}});
        masa->exec(QStringLiteral("DELETE FROM FTFATURA WHERE FTFATURASERI = 'B' AND FTFATURANO = 1"));
        masa->exec(QStringLiteral("DELETE FROM FTDEKONT WHERE FTDSIRANO = 12"));
        masa->exec(QStringLiteral("UPDATE FTDEKONT SET FTDTOPLAMTUTAR = 5 WHERE FTDSIRANO = 3"));
        masa->exec(QStringLiteral("UPDATE ADRES SET ADI = 'YENİ UNVAN' WHERE ADRESID = :ID"), {{QStringLiteral("ID"), o.firma}});
        t.commit();
    };
    // The message, and each file's name with its package.
    const auto disari = [&](bool masaKaydeder) {
        QDir(cikis).removeRecursively();
        QDir().mkpath(cikis);
        auto f = ekran(o.firma);
        f->ChkYedeklensin->setChecked(false);
        bool kaydetti = false;
        QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, [&](int belge) {
            // The first group of invoices (two) is written.
            if (masaKaydeder && !kaydetti && belge == 2) {
                kaydetti = true;
                baskaMasa();
            }
        });
        QStringList sonuc = calistir(*f);
        EXPECT_EQ(kaydetti, masaKaydeder);
        for (const QString& ad : dosyalar(cikis))
            sonuc << ad << QString::fromUtf8(guidsuz(oku(cikis + ad)));
        return sonuc;
    };
    const QStringList once = disari(false);
    ASSERT_EQ(once.value(0), QStringLiteral("BİLGİ: Toplam 5 adet FATURA ve 3 adet DEKONT çıkarılmıştır."));
    ASSERT_EQ(once.size(), 5);
    const QStringList arada = disari(true);
    EXPECT_EQ(arada.value(0), once[0]);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(arada.value(i).toStdString(), once[i].toStdString()) << "the packages are the documents of the click";
    const QStringList sonra = disari(false);
    EXPECT_EQ(sonra.value(1), QStringLiteral("DK_YENIUNVAN_01032024_31032024.xml"));
    EXPECT_TRUE(sonra.value(2).contains(QLatin1String("<dekont_sira_no>99</dekont_sira_no>"))) << "the next export shows what the desk saved";
    EXPECT_TRUE(sonra.value(4).contains(QLatin1String("<fatura_seri>D</fatura_seri>")));
}

// A package that cannot be saved (a folder holds its name): the error, the
// debit-note package is not built, and no temporary file is left behind.
TEST_F(VeriCikarTest, UnsavablePackageReportsError)
{
    auto f = ekran(o.firma);
    QDir(cikis).mkdir(kFt);
    EXPECT_EQ(calistir(*f), QStringList{QStringLiteral("HATA: Dosya oluşturma sırasında hata oluştu! Hedef klasöre yazma "
                                                        "haklarınızı kontrol ederek lütfen tekrar deneyin.")});
    EXPECT_TRUE(dosyalar(cikis).isEmpty());
    EXPECT_TRUE(dosyalar(yedek).isEmpty());
}

// Each package and its backup copy is synced beside the window, whose
// events go on turning; a sync the disk failed ends the run with the error
// and leaves the earlier files as they were.
TEST_F(VeriCikarTest, PackagesAreSyncedAwayFromTheWindowAndAFailedSyncIsSaid)
{
    auto f = ekran(o.firma);
    {
        SenkronGozcusu senkron;
        calistir(*f);
        const auto kayitlar = senkron.kayitlar();
        ASSERT_EQ(kayitlar.size(), 4u); // two packages, two copies
        for (const auto& k : kayitlar) {
            EXPECT_FALSE(k.pencereninIsi) << k.yol.toStdString();
            EXPECT_TRUE(k.olaylarDondu) << k.yol.toStdString();
        }
    }
    const QByteArray ft = oku(cikis + kFt);
    SenkronGozcusu senkron(EIO);
    EXPECT_EQ(calistir(*f), QStringList{QStringLiteral("HATA: Dosya oluşturma sırasında hata oluştu! Hedef klasöre yazma "
                                                        "haklarınızı kontrol ederek lütfen tekrar deneyin.")});
    EXPECT_EQ(dosyalar(cikis), (QStringList{kDk, kFt}));
    EXPECT_EQ(oku(cikis + kFt), ft);
    EXPECT_EQ(oku(yedek + kFt), ft);
}

// The packages are written into their files as they are built: a database
// error half-way through the invoice package ends the run with its message,
// and the files of the earlier run stay whole, with nothing half-written beside them.
TEST_F(VeriCikarTest, DatabaseErrorMidPackageKeepsEarlierFiles)
{
    auto f = ekran(o.firma);
    calistir(*f);
    const QByteArray ft = oku(cikis + kFt), dk = oku(cikis + kDk);
    ASSERT_TRUE(ft.contains("<navlun>"));
    db().exec(QStringLiteral("DROP TABLE NAVLUN"));
    const QStringList m = calistir(*f);
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("HATA"))) << m[0].toStdString();
    EXPECT_EQ(dosyalar(cikis), (QStringList{kDk, kFt}));
    EXPECT_EQ(oku(cikis + kFt), ft);
    EXPECT_EQ(oku(cikis + kDk), dk);
    EXPECT_EQ(oku(yedek + kFt), ft);
}

TEST_F(VeriCikarTest, ScreenFitsAndShows)
{
    auto f = ekran(o.firma);
    f->adjustSize();
    EXPECT_LE(f->frameGeometry().width(), 1024);
    EXPECT_LE(f->frameGeometry().height(), 768);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Veri Çıkar"));
    f->grab().save(QStringLiteral(KF_BINARY_DIR "/TfrmVeriCikar.png"));
}

} // namespace
} // namespace test_veri_cikar
