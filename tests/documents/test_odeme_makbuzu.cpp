// The payment voucher and its payment lines driven offscreen: the last
// updater written only when a line operation changed the voucher, a line
// keeping only its own kind's fields, the saves of a voucher opened as new,
// the demo office's vouchers and the screenshots.
#include "MakbuzTestDb.h"

#include "DemoVeritabani.h"
#include "GezginDenetimi.h"
#include "documents/voucher/TfrmOdemeMakbuzu.h"
#include "documents/voucher/TfrmOdemeMakbuzuDetail.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QLineEdit>
#include <QApplication>
#include <gtest/gtest.h>

namespace test_odeme_makbuzu {
using namespace kf;
using namespace kf::test;

namespace {

class OdemeMakbuzu : public MakbuzTest {
public:
    std::unique_ptr<TfrmOdemeMakbuzu> ac(bool yeni, qint64 id = 0)
    {
        listeAc(*dm().AQOdemeMakbuzu, "FTODEMEMAKBUZUID", id);
        dm().YeniOdemeMakbuzu = yeni;
        auto f = std::make_unique<TfrmOdemeMakbuzu>(dm());
        ayarla(*f);
        return f;
    }

    qint64 makbuz(std::initializer_list<const char*> tutarlar)
    {
        const qint64 id = ekle("FTODEMEMAKBUZU", {{"TARIHI", "2024-06-01 00:00:00"},
                                                  {"ADRESID", firma},
                                                  {"TUTAR", "0.00"},
                                                  {"OLUSTURAN", "MEHMET"}});
        Money toplam;
        for (const char* t : tutarlar) {
            ekle("FTODEMEMAKBUZUDETAIL", {{"FTODEMEMAKBUZUID", id}, {"ODEMETURU", 0}, {"TUTAR", t}});
            toplam += *Money::parse(QString::fromLatin1(t));
        }
        db().exec(QStringLiteral("UPDATE FTODEMEMAKBUZU SET TUTAR = :T WHERE FTODEMEMAKBUZUID = :I"),
                  {{"T", QVariant::fromValue(toplam)}, {"I", id}});
        return id;
    }

    QVariant guncelleyen() { return deger("SELECT SONGUNCELLEYEN FROM FTODEMEMAKBUZU"); }
    QString tutar() { return tutarDegeri("SELECT TUTAR FROM FTODEMEMAKBUZU"); }
};

// Which line operations count as a change of the voucher.
TEST_F(OdemeMakbuzu, UpdaterIsWrittenOnlyWhenTheLinesChangedTheVoucher)
{
    struct Durum {
        const char* ad;
        std::function<void(TfrmOdemeMakbuzu&, OdemeMakbuzu&)> islem;
        const char* tutar;
        bool guncelleyenYazilir;
    };
    const Durum durumlar[] = {
        {"line window opened and closed", [](TfrmOdemeMakbuzu& f, OdemeMakbuzu&) {
             f.Pencereler.SatirGir = [&f](bool yeni) { TfrmOdemeMakbuzuDetail d(*DM1, yeni, &f); d.reject(); };
             f.SatirDuzenle();
         }, "150.00", false},
        {"delete declined", [](TfrmOdemeMakbuzu& f, OdemeMakbuzu& t) {
             t.mesajlar.expectQuestion(QStringLiteral("Kayıt silinsin mi?"), false);
             f.SatirSil();
         }, "150.00", false},
        {"amount changed", [](TfrmOdemeMakbuzu& f, OdemeMakbuzu&) {
             f.Pencereler.SatirGir = [&f](bool yeni) {
                 TfrmOdemeMakbuzuDetail d(*DM1, yeni, &f);
                 yazdir(d.Alan("TUTAR"), "60,00");
                 ASSERT_TRUE(d.Kaydet());
             };
             f.SatirDuzenle(); // the current line, the first
         }, "110.00", true},
        {"last lines deleted", [](TfrmOdemeMakbuzu& f, OdemeMakbuzu& t) {
             for (int i = 0; i < 2; ++i) {
                 t.mesajlar.expectQuestion(QStringLiteral("Kayıt silinsin mi?"), true);
                 f.SatirSil();
             }
         }, "0.00", true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        db().exec(QStringLiteral("DELETE FROM FTODEMEMAKBUZUDETAIL"));
        db().exec(QStringLiteral("DELETE FROM FTODEMEMAKBUZU"));
        auto f = ac(false, makbuz({"100.00", "50.00"}));
        d.islem(*f, *this);
        EXPECT_EQ(tutar(), d.tutar);
        EXPECT_EQ(!guncelleyen().isNull(), d.guncelleyenYazilir);
        f->close();
    }
}

// The voucher's date as the transfer's: refused at once, kept as typed, and
// the save stores nothing while it is no date (never today in its place).
TEST_F(OdemeMakbuzu, ABadDateIsRefusedAtOnceAndNeverReplaced)
{
    auto f = ac(true);
    f->show();
    f->activateWindow();
    QApplication::processEvents();
    auto* tarih = qobject_cast<QLineEdit*>(f->fieldWidget(QStringLiteral("TARIHI")));
    ASSERT_TRUE(tarih);
    tarih->setFocus();
    tarih->selectAll();
    QTest::keyClicks(tarih, QStringLiteral("31.02.2026"));
    QTest::keyClick(tarih, Qt::Key_Tab);
    ASSERT_FALSE(mesajlar.shown().isEmpty());
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: '31.02.2026' geçerli bir tarih değil."));
    EXPECT_EQ(QApplication::focusWidget(), tarih);
    EXPECT_EQ(tarih->text(), QStringLiteral("31.02.2026"));
    EXPECT_FALSE(f->Kaydet());
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: '31.02.2026' geçerli bir tarih değil."));
    EXPECT_EQ(deger("SELECT COUNT(*) FROM FTODEMEMAKBUZU").toInt(), 0);
    f->reject();
}

TEST_F(OdemeMakbuzu, ALineKeepsOnlyItsOwnKindsFields)
{
    auto f = ac(false, makbuz({}));
    f->Pencereler.SatirGir = [&](bool yeni) {
        TfrmOdemeMakbuzuDetail d(dm(), yeni, f.get());
        EXPECT_TRUE(d.Alan("NAKITMAKBUZNO")->isEnabled());
        EXPECT_FALSE(d.Alan("BHBANKAADI")->isEnabled());
        yazdir(d.Alan("NAKITMAKBUZNO"), "n-1");
        tikla(d, "RadioGroupTurGrubu", 2);
        yazdir(d.Alan("CEKNO"), "c-9");
        tikla(d, "RadioGroupTurGrubu", 1);
        EXPECT_FALSE(d.Alan("CEKNO")->isEnabled());
        EXPECT_TRUE(d.Alan("BHBANKAHESAPNO")->isEnabled());
        d.BankaSecimi = [] { return SecilenBanka{QStringLiteral("İŞ BANKASI"), QStringLiteral("TR55")}; };
        d.BankaSec();
        yazdir(d.Alan("TUTAR"), "75,5");
        ASSERT_TRUE(d.Kaydet());
    };
    f->SatirYeni();
    Dataset& s = *dm().AQOdemeMakbuzuDetail;
    ASSERT_EQ(s.recordCount(), 1);
    EXPECT_EQ(s.field("ODEMETURU").asInteger(), 1);
    EXPECT_EQ(s.field("BHBANKAADI").asString(), QStringLiteral("İŞ BANKASI"));
    EXPECT_EQ(s.field("BHBANKAHESAPNO").asString(), "TR55");
    EXPECT_TRUE(deger("SELECT NAKITMAKBUZNO FROM FTODEMEMAKBUZUDETAIL").isNull());
    EXPECT_TRUE(deger("SELECT CEKNO FROM FTODEMEMAKBUZUDETAIL").isNull());
    EXPECT_EQ(s.field("ODEMETURUSTR").asString(), "BANKA");
    EXPECT_EQ(tutar(), "75.50");
    EXPECT_FALSE(guncelleyen().isNull());
}

TEST_F(OdemeMakbuzu, NewVoucherSavedTwiceWritesNoUpdaterAndDatesToday)
{
    auto f = ac(true);
    EXPECT_FALSE(f->BtnSatirYeni->isEnabled());
    dm().AQOdemeMakbuzu->field("TARIHI").clear();
    f->Pencereler.FirmaSec = [&](const QString&) { return QString::number(firma); };
    f->FirmaSec();
    EXPECT_EQ(f->EditFirmaAdi->text(), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    EXPECT_EQ(f->EditVergiNo->text(), "1234567890");
    ASSERT_TRUE(f->Kaydet());
    ASSERT_TRUE(f->Kaydet());
    EXPECT_TRUE(f->Kaydedildi);
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("Ödeme makbuzu kaydedildi."));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTODEMEMAKBUZU"), 1);
    EXPECT_TRUE(guncelleyen().isNull());
    EXPECT_EQ(deger("SELECT TARIHI FROM FTODEMEMAKBUZU").toString().left(10), kBugun.toString(Qt::ISODate));
    EXPECT_EQ(deger("SELECT OLUSTURAN FROM FTODEMEMAKBUZU").toString(), "AYSE");
    EXPECT_TRUE(f->BtnSatirYeni->isEnabled());
    f->FirmaTemizle();
    EXPECT_TRUE(f->EditFirmaAdi->text().isEmpty());
    // Closing drops the unsaved clear without asking.
    f->reject();
    EXPECT_EQ(sayi("SELECT ADRESID FROM FTODEMEMAKBUZU"), firma);
}

// The line grid's navigator is off with the grid until the voucher is
// stored, and then walks the lines.
// F4 on the firm's button picks the firm; on a field without a pick list it
// does nothing.
TEST_F(OdemeMakbuzu, F4PicksTheFirmOnlyFromItsButton)
{
    auto f = ac(true);
    f4FirmaDugmesi(*f, f->Alan(QStringLiteral("TARIHI")));
    EXPECT_EQ(f->EditFirmaAdi->text(), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
}

TEST_F(OdemeMakbuzu, TheLineGridHasItsNavigator)
{
    {
        auto f = ac(true);
        ASSERT_TRUE(f->NavigatorSatirlar);
        EXPECT_FALSE(f->NavigatorSatirlar->isEnabled());
        f->reject();
    }
    auto f = ac(false, makbuz({"10.00", "20.00", "30.00"}));
    f->show();
    EXPECT_TRUE(f->NavigatorSatirlar->isEnabled());
    GezginiDene(f->NavigatorSatirlar, *dm().AQOdemeMakbuzuDetail, f->GridSatirlar);
    f->reject();
}

TEST_F(OdemeMakbuzu, StoredVoucherSaveWritesTheUpdater)
{
    auto f = ac(false, makbuz({"10.00"}));
    EXPECT_EQ(f->EditFirmaAdi->text(), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    ASSERT_TRUE(f->Kaydet());
    EXPECT_EQ(guncelleyen().toString(), "AYSE");
}

TEST_F(OdemeMakbuzu, ScreenAndLineWindowFitTheScreen)
{
    auto f = ac(false, makbuz({"10.00", "20.00"}));
    EXPECT_EQ(ekranGoruntusu(*f, QStringLiteral("TfrmOdemeMakbuzu")), "");
    TfrmOdemeMakbuzuDetail d(dm(), false, f.get());
    EXPECT_EQ(ekranGoruntusu(d, QStringLiteral("TfrmOdemeMakbuzuDetail")), "");
    d.reject();
}

using OdemeMakbuzuDemo = MakbuzDemo;

TEST_F(OdemeMakbuzuDemo, DemoVouchersOfEveryLineKindOpenAndSave)
{
    TDM1& dm = this->dm();
    EXPECT_EQ(ofis.db().scalar(QStringLiteral("SELECT COUNT(DISTINCT ODEMETURU) FROM FTODEMEMAKBUZUDETAIL")).toInt(), 3);
    Dataset& l = *dm.AQOdemeMakbuzu;
    l.open();
    ASSERT_GT(l.recordCount(), 0);
    EXPECT_TRUE(sonHaftadaVar(l, "TARIHI"));
    l.first();
    dm.YeniOdemeMakbuzu = false;
    TfrmOdemeMakbuzu f(dm);
    EXPECT_GT(dm.AQOdemeMakbuzuDetail->recordCount(), 0);
    EXPECT_TRUE(f.Kaydet());
}

} // namespace
} // namespace test_odeme_makbuzu
