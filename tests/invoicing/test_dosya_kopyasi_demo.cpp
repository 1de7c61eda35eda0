// As a new user of the demo office would: a new paper invoice, a customs file
// picked in the customs-file search, copied, saved and numbered. Pictures of
// the search and of the filled invoice are left in the build folder.
#include "Bekle.h"
#include "AramaEkraninda.h"

#include "core/DM1.h"
#include "core/settings/SabitleriYukle.h"
#include "invoicing/copy/TfrmKelvoDosyaArastir.h"
#include "invoicing/screen/AliciEtiketleri.h"
#include "invoicing/screen/TfrmFatura.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include "DemoVeritabani.h"
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace test_dosya_kopyasi_demo {
using namespace kf;
using kf::test::aramaEkraninda;

namespace {

const QString kResimler = QStringLiteral(KF_BINARY_DIR "/ekran");

class DemoDosyaKopyasi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ofis = std::make_unique<kf::test::DemoOfisi>(QStringLiteral("DEMO"), QStringLiteral("KZ7WQ3HA"));
        ASSERT_TRUE(ofis->kuruldu());
        dm = &ofis->dm();
        SabitleriYukle();
        dm->Kullanici.KullaniciLOGON = QStringLiteral("DEMO");
        QDir().mkpath(kResimler);
    }
    void TearDown() override
    {
        AliciEtiketSorgulariniBekle();
        QCoreApplication::processEvents();
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        ofis.reset();
    }
    Connection& db() { return *dm->ADOConnection1; }


    ScriptedMessages mesajlar;
    std::unique_ptr<kf::test::DemoOfisi> ofis;
    TDM1* dm = nullptr;
};

TEST_F(DemoDosyaKopyasi, NewInvoiceFromAFileChosenInTheSearch)
{
    const int yil = QDate::currentDate().year();
    const QVariantMap dosyaNo{{"YIL", yil}, {"NO", 6}};
    const qint64 dosyaId = db().scalar(QStringLiteral("SELECT DOSYAID FROM DOSYALAR WHERE DOSYAYIL = :YIL AND DOSYANO = :NO"),
                                       dosyaNo)
                               .toLongLong();
    ASSERT_GT(dosyaId, 0);
    const qint64 oncekiSayi = db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA")).toLongLong();

    dm->YeniFatura = true;
    dm->SecilenYeniFaturaTipi = 0;
    dm->SecilenYeniFaturaTemelTicari = 0;
    dm->SecilenFTBFirmaID.clear();
    TfrmFatura f(*dm);
    f.show();
    QCoreApplication::processEvents();

    QStringList listelenen;
    aramaEkraninda([&](TfrmKelvoDosyaArastir& a) {
        QApplication::processEvents();
        a.grab().save(kResimler + QStringLiteral("/kelvo-dosya-araştır-demo.png"));
        // Every column is on screen without scrolling sideways.
        int genislik = 0;
        for (int c = 0; c < a.DBGrid1->model()->columnCount(); ++c)
            genislik += a.DBGrid1->columnWidth(c);
        EXPECT_LE(genislik, a.DBGrid1->viewport()->width());
        // No firm and no file year yet: every file of this year, newest first.
        for (int r = 0; r < a.DBGrid1->model()->rowCount(); ++r)
            listelenen << a.DBGrid1->model()->index(r, 0).data().toString();
        // The grid shows whole names and dates, not raw values.
        const QString gonderici = a.DBGrid1->model()->index(1, 1).data().toString();
        EXPECT_FALSE(gonderici.isEmpty());
        EXPECT_FALSE(a.DBGrid1->model()->index(1, 5).data().toString().contains(u'T'));
        a.DBGrid1->selectRow(1);
        QTest::keyClick(a.DBGrid1, Qt::Key_S, Qt::AltModifier);
        // The button's mnemonic clicks after its press is drawn; a shortcut
        // that chose nothing fails the test rather than hanging it.
        if (!kf::test::bekle([&a] { return !a.isVisible(); }))
            a.reject();
    });
    // The demo has invoiced every file already: the user is asked and goes on.
    mesajlar.expectQuestion(QStringLiteral("fatura no ile bu beyanname için zaten fatura kesilmiş!"), true);
    f.Bilesen<QAbstractButton>(QStringLiteral("BitBtn4"))->click();
    ASSERT_EQ(listelenen.size(), 7);
    EXPECT_EQ(listelenen.first(), QStringLiteral("%1/000007").arg(yil));
    EXPECT_EQ(listelenen.last(), QStringLiteral("%1/000001").arg(yil));
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
    EXPECT_EQ(dm->SecilenKelvoDosyaNo, dosyaId);

    // The new invoice was stored and numbered before the copy; the copy is on screen.
    Dataset& r = f.Fatura();
    const qint64 faturaId = r.field(QStringLiteral("FTFATURAID")).asInteger();
    ASSERT_GT(faturaId, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA")).toLongLong(), oncekiSayi + 1);
    const QString numara = r.field(QStringLiteral("FTFATURANO")).asString();
    EXPECT_FALSE(numara.isEmpty());
    EXPECT_EQ(r.field(QStringLiteral("FTDOSYANO")).asInteger(), 6);
    // An export bills the sender and names the receiver.
    EXPECT_EQ(r.field(QStringLiteral("FTADRESID")).asInteger(),
              db().scalar(QStringLiteral("SELECT GONDERICIADRESID FROM DOSYALAR WHERE DOSYAID = :ID"), {{"ID", dosyaId}})
                  .toLongLong());
    EXPECT_FALSE(r.field(QStringLiteral("FTADI")).asString().isEmpty());
    EXPECT_FALSE(r.field(QStringLiteral("FTITHALATCIIHRACACATCI")).asString().isEmpty());
    EXPECT_FALSE(f.Bilesen<QLineEdit>(QStringLiteral("EditGumrukAdi"))->text().isEmpty());
    EXPECT_EQ(r.field(QStringLiteral("FTGTIPSATIR1")).asString().count(u'-'), 1); // the file's two items
    f.resize(1100, 900);
    QApplication::processEvents();
    f.grab().save(kResimler + QStringLiteral("/fatura-dosyadan-demo.png"));

    // The second save stores the copy under the same number.
    f.BitBtn2->click();
    EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
    const QVariantMap id{{"ID", faturaId}};
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FTTESCILNO FROM FTFATURA WHERE FTFATURAID = :ID"), id).toString(),
              db().scalar(QStringLiteral("SELECT TESCILNO FROM DOSYALAR WHERE DOSYAID = :ID"), {{"ID", dosyaId}}).toString());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FTFATURANO FROM FTFATURA WHERE FTFATURAID = :ID"), id).toString(), numara);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA")).toLongLong(), oncekiSayi + 1);
    EXPECT_FALSE(r.isModified());
    f.close();
}

// The form other screens open it in: one registration number, the year and firm filters hidden.
TEST_F(DemoDosyaKopyasi, SearchByRegistrationNumber)
{
    const QString tescilNo =
        db().scalar(QStringLiteral("SELECT TESCILNO FROM DOSYALAR WHERE DOSYANO = 3")).toString();
    dm->SecimYili = QDate::currentDate().year();
    dm->SecimFirma = 0;
    dm->SecimTescilNo = tescilNo;
    int satirlar = -1;
    aramaEkraninda([&](TfrmKelvoDosyaArastir& a) {
        QApplication::processEvents();
        a.grab().save(kResimler + QStringLiteral("/kelvo-dosya-araştır-tescil-demo.png"));
        satirlar = a.DBGrid1->model()->rowCount();
        EXPECT_EQ(a.DBGrid1->model()->index(0, 6).data().toString(), tescilNo);
        EXPECT_FALSE(a.ComboBoxYil->isVisible());
        QTest::keyClick(a.DBGrid1, Qt::Key_S, Qt::AltModifier);
        // The button's mnemonic clicks after its press is drawn; a shortcut
        // that chose nothing fails the test rather than hanging it.
        if (!kf::test::bekle([&a] { return !a.isVisible(); }))
            a.reject();
    });
    TfrmKelvoDosyaArastir a(*dm);
    EXPECT_EQ(a.exec(), QDialog::Accepted);
    EXPECT_EQ(satirlar, 1);
    EXPECT_EQ(dm->SecilenKelvoDosyaNo,
              db().scalar(QStringLiteral("SELECT DOSYAID FROM DOSYALAR WHERE DOSYANO = 3")).toLongLong());
}

} // namespace
} // namespace test_dosya_kopyasi_demo
