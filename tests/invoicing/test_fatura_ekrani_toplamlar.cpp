// The invoice screen's totals: fields entered and left, a free row filled from
// the service-item chooser, the maximum-fee command and the calculation log.

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "FaturaEkraniTestDb.h"
#include "ParaYazdir.h"
#include "invoicing/dialogs/TfrmHesapAciklama.h"
#include "invoicing/screen/AzamiUcretKomutu.h"

namespace test_fatura_ekrani_toplamlar {
using namespace kf;

namespace {

Money m(const char* t) { return *Money::parse(QString::fromLatin1(t)); }

class FaturaToplamEkrani : public test::FaturaEkraniTest {
protected:
    std::unique_ptr<TfrmFatura> tip4(QVariantMap ek = {})
    {
        QVariantMap d{{"FTSERBEST1STR", "GÜMRÜK"}, {"FTSERBEST1KODU", "İTH-1"}, {"FTSERBEST1DEGER", 800},
                      {"FTSERBEST2STR", "EK HİZMET"}, {"FTSERBEST2KODU", "İTH-13"}, {"FTSERBEST2DEGER", 400},
                      {"FTONTOPLAMTUTAR", 1200}, {"FTTOPLAMTUTAR", 1440}, {"FTKDVTUTARI", 240}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            d.insert(it.key(), it.value());
        auto f = kayitliAc(faturaEkle(0, 3, d));
        goster(*f);
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        return f;
    }
    Money para(TfrmFatura& f, const char* sutun) { return f.Fatura().field(QString::fromLatin1(sutun)).asMoney(); }
    void odaklan(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(FaturaToplamEkrani, LeavingAChangedRowRecomputesAndAnUnchangedOneDoesNot)
{
    auto f = tip4();
    QWidget* satir1 = f->AlanWidget("FTSERBEST1DEGER");
    QWidget* satir2 = f->AlanWidget("FTSERBEST2DEGER");
    ASSERT_TRUE(satir1 && satir2);
    odaklan(satir1);
    ASSERT_TRUE(satir1->hasFocus());
    f->Fatura().field("FTTOPLAMTUTAR").setMoney(m("1")); // only a recomputation puts it right
    odaklan(satir2);
    ASSERT_TRUE(satir2->hasFocus());
    EXPECT_EQ(para(*f, "FTTOPLAMTUTAR"), m("1"));

    f->Fatura().field("FTSERBEST2DEGER").setMoney(m("500")); // what the edit hands to the row
    odaklan(satir1);
    EXPECT_EQ(para(*f, "FTONTOPLAMTUTAR"), m("1300"));
    EXPECT_EQ(para(*f, "FTKDVTUTARI"), m("260"));
    EXPECT_EQ(para(*f, "FTTOPLAMTUTAR"), m("1560"));

    // A command may run an exit handler directly: it compares with the last entry's snapshot.
    f->Fatura().field("FTSERBEST1DEGER").setMoney(m("900"));
    f->ToplamAlaniCikildi(ToplamAlani::SerbestSatir);
    EXPECT_EQ(para(*f, "FTTOPLAMTUTAR"), m("1680"));
}

TEST_F(FaturaToplamEkrani, RowPickButtonFillsTheRowFromTheChooser)
{
    auto f = tip4();
    QStringList acilan;
    f->KalemPencereleri.secim = [&](const QString& firma) {
        acilan << firma;
        DM1->SecilenFaturaKalemAdi = QStringLiteral("MÜŞAVİRLİK ÜCRETİ");
        DM1->SecilenFaturaKalemKodu = QStringLiteral("M1");
        DM1->SecilenFaturaKalemUcret = m("250");
    };
    f->KalemPencereleri.onay = [] { return 0; };
    const SerbestSatirWidgetlari* s3 = f->SerbestSatir(3);
    ASSERT_TRUE(s3 && s3->secim);
    QTest::mouseClick(s3->secim, Qt::LeftButton);
    EXPECT_EQ(acilan, QStringList{QString::number(firmaId)});
    EXPECT_EQ(f->Fatura().field("FTSERBEST3STR").asString(), QStringLiteral("MÜŞAVİRLİK ÜCRETİ"));
    EXPECT_EQ(f->Fatura().field("FTSERBEST3KODU").asString(), QStringLiteral("M1"));
    EXPECT_TRUE(f->Fatura().field("FTSERBEST3TC").asBoolean());
    EXPECT_EQ(para(*f, "FTONTOPLAMTUTAR"), m("1450"));
    EXPECT_TRUE(s3->aciklama->isReadOnly()) << "a text from the catalogue is locked";
}

TEST_F(FaturaToplamEkrani, MaximumFeeCommand)
{
    FaturaKomutKaydi kayit(FaturaKomutu::AzamiUcretKontrol, &ATAzamicretKontrol1Click);
    DM1->Sabit.SBT_AzamiUcret = m("1000");
    auto f = tip4({{"FTSERBEST3STR", "DİĞER"}, {"FTSERBEST3DEGER", 300}});
    ASSERT_TRUE(f->AzamiUcretKontrolMenu->isEnabled());
    EXPECT_EQ(f->AzamiUcretKontrolMenu->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    mesajlar.expectQuestion(QStringLiteral("Yapılacak İskonto Tutarı: 200 "), true);
    f->AzamiUcretKontrolMenu->trigger();
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("İşlem tamamlandı"));
    EXPECT_EQ(para(*f, "FTSERBEST2DEGER"), m("200"));
    EXPECT_EQ(f->Fatura().field("FTILGI").asString(), QStringLiteral("İNDİRİM: 200"));
    EXPECT_EQ(para(*f, "FTONTOPLAMTUTAR"), m("1300"));

    auto tip3 = kayitliAc(faturaEkle(0, 2));
    tip3->AzamiUcretKontrolMenu->trigger();
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: Bu özellik sadece Fatura Tip 4,5,6,7 için kullanılabilir"));
}

TEST_F(FaturaToplamEkrani, HesapLogShowsTheInvoicesLog)
{
    auto f = tip4({{"HESAPACIKLAMA", "------ o ------\r\nKural 1\r\n"}});
    QString gorulen;
    QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<TfrmHesapAciklama*>(QApplication::activeModalWidget());
        if (!p)
            return;
        gorulen = p->memo()->toPlainText();
        p->kapatDugmesi()->click();
    });
    f->AdvGlowButton5->setEnabled(true);
    QTest::mouseClick(f->AdvGlowButton5, Qt::LeftButton);
    EXPECT_EQ(gorulen, QStringLiteral("------ o ------\nKural 1\n"));
}

// The rows that add up to a layout's sum take a minus (a row below zero is a
// discount line); the other amounts, rates and the invoice discount do not.
// No amount takes a third decimal.
TEST_F(FaturaToplamEkrani, AMinusOnlyInTheRowsOfTheSumAndNeverAThirdDecimal)
{
    struct Durum { int yerlesim; const char* sutun; bool eksiOlur; };
    const Durum durumlar[] = {
        {0, "FTKOMISYONTUTARI", false}, {2, "FTKOMISYONTUTARI", true}, {2, "FTPULTUTAR", true},
        {2, "FTSERBEST4DEGER", true},   {3, "FTSERBEST1DEGER", true},  {3, "FTTOPLAMISKONTO", false},
        {3, "FTKDV", false}, {5, "FTMSFORAN", false},    {6, "FTSERBEST5DEGER", true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.yerlesim) + " " + d.sutun);
        auto f = kayitliAc(faturaEkle(0, d.yerlesim));
        goster(*f);
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        auto* e = qobject_cast<QLineEdit*>(f->AlanWidget(QString::fromLatin1(d.sutun)));
        ASSERT_TRUE(e);
        odaklan(e);
        e->clear();
        QTest::keyClicks(e, QStringLiteral("-12,345"));
        EXPECT_EQ(para(*f, d.sutun), d.eksiOlur ? m("-12.34") : m("12.34"));
    }
}

// An amount stored below zero where none can be typed shows as it is, and
// entering and leaving it changes nothing.
TEST_F(FaturaToplamEkrani, AStoredNegativeCommissionShowsAndStays)
{
    auto f = kayitliAc(faturaEkle(0, 0, {{"FTKOMISYONTUTARI", "-50.00"}}));
    goster(*f);
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    auto* komisyon = qobject_cast<QLineEdit*>(f->AlanWidget(QStringLiteral("FTKOMISYONTUTARI")));
    ASSERT_TRUE(komisyon);
    EXPECT_EQ(komisyon->text(), QStringLiteral("-50,00"));
    odaklan(komisyon);
    QTest::keyClick(komisyon, Qt::Key_End);
    QTest::keyClicks(komisyon, QStringLiteral("5"));
    odaklan(f->AlanWidget(QStringLiteral("FTKDV")));
    EXPECT_EQ(komisyon->text(), QStringLiteral("-50,00"));
    EXPECT_EQ(para(*f, "FTKOMISYONTUTARI"), m("-50"));
    EXPECT_EQ(para(*f, "FTTOPLAMTUTAR"), m("1200")) << "the commission did not change: nothing recomputed";
}

} // namespace test_fatura_ekrani_toplamlar
