// Kinds 5, 6 and 7 on the report screen, as a user runs them: the statement
// and the balance list previewed from "&Rapor Hazırla", the buttons and the
// progress panel of the balance list, and a picture of the screen.
#include "CariOrnekleri.h"
#include "DbFixture.h"
#include "OnizlemeKaydi.h"

#include "core/DM1.h"
#include "platform/ui/Messages.h"
#include "reports/screen/TfrmRaporlar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include "platform/ui/DateEdit.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace test_cari_rapor_ekrani {
using namespace kf;
using namespace kf::test;

namespace {

class CariRaporEkrani : public DbFixture {
protected:
    ScriptedMessages mesajlar;
    CariOrnekleri o;
    OnizlemeKaydi onizleme;
    const QStringList& onizlemeler = onizleme.basliklar;
    const QStringList& sonMetinler = onizleme.sonSayfa;

    void SetUp() override
    {
        DbFixture::SetUp();
        o = CariOrnekleriniYaz(db());
        dm().Kullanici.KullaniciId = 4;
    }
    void hazirla(TfrmRaporlar& f, int tur)
    {
        f.setRaporTuru(tur);
        f.DateTimePicker1->setDate(o.ilk);
        f.DateTimePicker2->setDate(o.son);
    }
};

TEST_F(CariRaporEkrani, StatementKindsPreviewAndLeaveNoRows)
{
    TfrmRaporlar f(dm());
    f.show();
    for (int tur : {5, 6}) {
        EXPECT_TRUE(f.RadioGroup1Items->button(tur)->isEnabled());
        hazirla(f, tur);
        f.SecilenFirma = 0;
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.shown().value(0), QStringLiteral("HATA: Firma seçimi yapılmamış! Rapor alınamaz...")) << tur;
        mesajlar.clear();
        f.SecilenFirma = o.firmaA;
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
        EXPECT_TRUE(sonMetinler.contains(QStringLiteral("1.442,50"))) << tur;
    }
    EXPECT_EQ(onizlemeler, (QStringList{"Cari Hareket Dökümü", "Cari Hareket Dökümü"}));
    EXPECT_TRUE(f.RaporAcik(QStringLiteral("QrpCariHareket")));
    EXPECT_TRUE(f.RaporAcik(QStringLiteral("QrpCariHareketDetay")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTCARIHAREKET")).toInt(), 0);
}

TEST_F(CariRaporEkrani, BalanceListRunsWithTheButtonsBackOn)
{
    TfrmRaporlar f(dm());
    f.resize(f.size());
    f.show();
    hazirla(f, 7);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(onizlemeler, QStringList{"Tüm Firmalar Borç Alacak Bakiye Listesi"});
    EXPECT_TRUE(sonMetinler.contains(QStringLiteral("GENEL TOPLAM:")));
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_TRUE(f.BitBtn2->isEnabled());
    EXPECT_EQ(f.lblMax->text(), QStringLiteral("- -"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTCARIGENEL WHERE FTCGUSERID = 4")).toInt(), 3);

    // The screen as a person sees it, within 1024 × 768.
    EXPECT_LE(f.frameGeometry().width(), 1024);
    EXPECT_LE(f.frameGeometry().height(), 768);
    f.grab().save(QStringLiteral(KF_BINARY_DIR "/raporlar/TfrmRaporlar_cari.png"));
}

} // namespace
} // namespace test_cari_rapor_ekrani
