// Transfers between client accounts: the text naming both firms, the save's
// checks in order with nothing stored, numbering as the highest stored number
// plus one, the currency of a new transfer, the demo and the screenshot.
#include "MakbuzTestDb.h"

#include "DemoVeritabani.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "documents/voucher/TfrmVirman.h"
#include "documents/voucher/rules/VirmanKurallari.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace test_virman {
using namespace kf;
using namespace kf::test;

namespace {

TEST(VirmanAciklamasi, NamesBothSides)
{
    const QString altmis(60, u'Ş');
    struct Durum {
        int borclu;
        QString borcluAdi;
        int alacakli;
        QString alacakliAdi;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {1, "A", 2, "B", QStringLiteral("VİRMAN: A -> B")},
        {0, "A", 2, "B", QStringLiteral("VİRMAN:  -> B")},
        {-1, "A", 0, "B", QStringLiteral("VİRMAN:  -> ")},
        {1, altmis, 2, altmis, (QStringLiteral("VİRMAN: ") + altmis + QStringLiteral(" -> ") + altmis).left(100)},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(VirmanAciklamasi(d.borclu, d.borcluAdi, d.alacakli, d.alacakliAdi), d.beklenen);
    EXPECT_EQ(VirmanAciklamasi(1, altmis, 2, altmis).size(), 100);
}

const QString kKapanisSorusu = QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?");

class Virman : public MakbuzTest {
public:
    std::unique_ptr<TfrmVirman> ac(bool yeni, qint64 id = 0)
    {
        listeAc(*dm().AQFTVirman, "FTVIRMANID", id);
        auto f = std::make_unique<TfrmVirman>(dm(), yeni);
        ayarla(*f);
        return f;
    }
    Dataset& v() { return *dm().AQFTVirman; }
};

TEST_F(Virman, ChecksStopTheSaveInOrderWithTheFocusOnTheirField)
{
    struct Durum {
        const char* ad;
        bool borclu, alacakli;
        const char* tutar;
        const char* mesaj;
        const char* odak;
    };
    const Durum durumlar[] = {
        {"nothing", false, false, nullptr, "HATA: Çıkış yapılacak firma seçimi yapılmamış! Kayıt yapılamaz.",
         "SpeedButtonCikis"},
        {"no debited firm", false, true, "10", "HATA: Çıkış yapılacak firma seçimi yapılmamış! Kayıt yapılamaz.",
         "SpeedButtonCikis"},
        {"no credited firm", true, false, "10", "HATA: Giriş yapılacak firma seçimi yapılmamış! Kayıt yapılamaz.",
         "SpeedButtonGiris"},
        {"no amount", true, true, nullptr, "HATA: Virman tutarı girilmemiş! Kayıt yapılamaz.", "DBFTVTUTAR"},
        {"amount 0", true, true, "0", "HATA: Virman tutarı girilmemiş! Kayıt yapılamaz.", "DBFTVTUTAR"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto f = ac(true);
        f->show();
        QApplication::processEvents();
        f->Pencereler.FirmaSec = [&](const QString&) { return QString::number(firma); };
        if (d.borclu)
            f->FirmaSec(true);
        if (d.alacakli)
            f->FirmaSec(false);
        if (d.tutar)
            yazdir(f->Alan("FTVTUTAR"), QString::fromLatin1(d.tutar));
        EXPECT_FALSE(f->Kaydet());
        EXPECT_EQ(mesajlar.shown().last(), QString::fromUtf8(d.mesaj));
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), d.odak);
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTVIRMAN"), 0);
        mesajlar.expectQuestion(kKapanisSorusu, false);
        f->close();
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTVIRMAN"), 0);
    }
}

TEST_F(Virman, NewTransferTakesTheNextNumberAndKeepsItLater)
{
    auto f = ac(true);
    EXPECT_EQ(v().field("FTVSIRANO").asInteger(), 1) << "empty table";
    EXPECT_EQ(v().field("FTVLIRATURU").asInteger(), 1);
    yazdir(f->Alan("FTVSIRANO"), "99");
    f->Pencereler.FirmaSec = [&](const QString&) { return QString::number(firma); };
    f->FirmaSec(true);
    f->Pencereler.FirmaSec = [&](const QString&) { return QString::number(firma2); };
    f->FirmaSec(false);
    EXPECT_EQ(v().field("FTVACIKLAMA").asString(),
              QStringLiteral("VİRMAN: ÇAĞDAŞ DIŞ TİCARET A.Ş. -> ÖZGÜR LOJİSTİK LTD."));
    EXPECT_EQ(qobject_cast<QLineEdit*>(f->Alan("FTVAKTARILANFIRMAADISTR"))->text(), QStringLiteral("ÖZGÜR LOJİSTİK LTD."));
    yazdir(f->Alan("FTVTUTAR"), "-250,00"); // accepted as it stands
    ekle("FTVIRMAN", {{"FTVSIRANO", 41}}); // another workstation's, meanwhile
    mesajlar.clear();
    ASSERT_TRUE(f->Kaydet());
    EXPECT_EQ(mesajlar.shown(),
              (QStringList{QStringLiteral("BİLGİ: Belge, ekrandaki 99 numarası yerine numara havuzunun sıradaki numarası "
                                          "42 ile kaydedildi."),
                           QStringLiteral("Bilgiler kaydedildi!")}));
    EXPECT_EQ(deger("SELECT FTVSIRANO FROM FTVIRMAN WHERE FTVTUTAR IS NOT NULL").toInt(), 42);
    yazdir(f->Alan("FTVSIRANO"), "99");
    ASSERT_TRUE(f->Kaydet());
    EXPECT_EQ(deger("SELECT FTVSIRANO FROM FTVIRMAN WHERE FTVTUTAR IS NOT NULL").toInt(), 99);
    EXPECT_EQ(deger("SELECT FTVGUNCELLEYEN FROM FTVIRMAN WHERE FTVTUTAR IS NOT NULL").toString(), "AYSE");
    f->FirmaTemizle(true);
    EXPECT_EQ(v().field("FTVACIKLAMA").asString(), QStringLiteral("VİRMAN:  -> ÖZGÜR LOJİSTİK LTD."));
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->reject();
    EXPECT_EQ(deger("SELECT FTVAKTARANFIRMAID FROM FTVIRMAN WHERE FTVTUTAR IS NOT NULL").toLongLong(), firma);
}

// A number changed by hand to another transfer's is refused on its field,
// and the row keeps its stored number.
TEST_F(Virman, ANumberAnotherTransferHoldsIsRefusedOnItsField)
{
    ekle("FTVIRMAN", {{"FTVSIRANO", 3}, {"FTVTARIH", "2023-02-01 00:00:00"}});
    auto f = ac(false, ekle("FTVIRMAN", {{"FTVSIRANO", 4}, {"FTVAKTARANFIRMAID", firma}, {"FTVAKTARILANFIRMAID", firma2},
                                         {"FTVTUTAR", "10.00"}, {"FTVTARIH", "2024-06-01 00:00:00"}}));
    f->show();
    QWidget* no = f->Alan("FTVSIRANO");
    yazdir(no, "3");
    f->Alan("FTVTUTAR")->setFocus();
    mesajlar.clear();
    EXPECT_FALSE(f->Kaydet());
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral(
                                    "HATA: 3 numarası başka bir virmanda kayıtlı! Lütfen başka bir numara giriniz.")});
    EXPECT_EQ(f->focusWidget(), no);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTVIRMAN WHERE FTVSIRANO = 3"), 1);
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->reject();
}

// A date that is none is refused when the user tabs out of it, stays as
// typed with the focus on it, and stops the save: never today in its place.
TEST_F(Virman, ABadDateIsRefusedAtOnceAndNeverReplaced)
{
    auto f = ac(true);
    f->show();
    f->activateWindow();
    QApplication::processEvents();
    f->Pencereler.FirmaSec = [&](const QString&) { return QString::number(firma); };
    f->FirmaSec(true);
    f->Pencereler.FirmaSec = [&](const QString&) { return QString::number(firma2); };
    f->FirmaSec(false);
    yazdir(f->Alan("FTVTUTAR"), "250,00");
    auto* tarih = qobject_cast<QLineEdit*>(f->Alan("FTVTARIH"));
    ASSERT_TRUE(tarih);
    tarih->setFocus();
    tarih->selectAll();
    QTest::keyClicks(tarih, QStringLiteral("31.02.2026"));
    QTest::keyClick(tarih, Qt::Key_Tab);
    ASSERT_FALSE(mesajlar.shown().isEmpty());
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: '31.02.2026' geçerli bir tarih değil."));
    EXPECT_EQ(QApplication::focusWidget(), tarih);
    EXPECT_EQ(tarih->text(), QStringLiteral("31.02.2026"));
    const qsizetype once = mesajlar.shown().size();
    EXPECT_FALSE(f->Kaydet());
    ASSERT_GT(mesajlar.shown().size(), once);
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: '31.02.2026' geçerli bir tarih değil."));
    EXPECT_EQ(QApplication::focusWidget(), tarih);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTVIRMAN"), 0);
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->reject();
}

// Escape on a changed transfer asks, as every document screen does: No drops
// the change, Yes saves it through the save's checks (one that stops keeps
// the screen open on its field); an unchanged transfer closes at once.
TEST_F(Virman, EscapeOnAChangedTransferAsksFirst)
{
    const qint64 id = ekle("FTVIRMAN", {{"FTVSIRANO", 4}, {"FTVAKTARANFIRMAID", firma}, {"FTVAKTARILANFIRMAID", firma2},
                                        {"FTVTUTAR", "10.00"}, {"FTVTARIH", "2024-06-01 00:00:00"}});
    auto tutar = [&] { return deger("SELECT FTVTUTAR FROM FTVIRMAN").toDouble(); };
    const auto ac_ = [&] {
        auto f = ac(false, id);
        f->show();
        f->activateWindow();
        QApplication::processEvents();
        return f;
    };
    const auto yaz = [](TfrmVirman& f, const char* metin) {
        auto* e = qobject_cast<QLineEdit*>(f.Alan("FTVTUTAR"));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(metin));
    };
    const auto esc = [](TfrmVirman& f) { QTest::keyClick(f.Alan("FTVTUTAR"), Qt::Key_Escape); };

    auto f = ac_();
    esc(*f);
    EXPECT_FALSE(f->isVisible()) << "unchanged: no question";

    f = ac_();
    yaz(*f, "25,00");
    mesajlar.expectQuestion(kKapanisSorusu, false);
    esc(*f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(tutar(), 10.0);

    f = ac_();
    yaz(*f, "0");
    mesajlar.expectQuestion(kKapanisSorusu, true);
    esc(*f);
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: Virman tutarı girilmemiş! Kayıt yapılamaz."));
    EXPECT_EQ(QApplication::focusWidget(), f->Alan("FTVTUTAR"));
    yaz(*f, "25,00");
    mesajlar.expectQuestion(kKapanisSorusu, true);
    esc(*f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(tutar(), 25.0);
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
}

TEST_F(Virman, OldLiraDefaultOpensAsTry)
{
    dm().Sabit.LiraTuru = 0;
    auto f = ac(true);
    EXPECT_EQ(v().field("FTVLIRATURU").asInteger(), 1);
    dm().Sabit.LiraTuru = 3;
    auto g = ac(true);
    EXPECT_EQ(v().field("FTVLIRATURU").asInteger(), 3);
}

TEST_F(Virman, ScreenFitsTheScreen)
{
    auto f = ac(true);
    EXPECT_EQ(ekranGoruntusu(*f, QStringLiteral("TfrmVirman")), "");
}

using VirmanDemo = MakbuzDemo;

TEST_F(VirmanDemo, DemoTransfersOpenAndSave)
{
    TDM1& dm = this->dm();
    Dataset& l = *dm.AQFTVirman;
    l.open();
    ASSERT_GT(l.recordCount(), 0);
    EXPECT_TRUE(sonHaftadaVar(l, "FTVTARIH"));
    // Each demo transfer's text is what the screen writes for its two firms.
    for (l.first(); !l.eof(); l.next()) {
        const int borclu = int(l.field("FTVAKTARANFIRMAID").asInteger());
        const int alacakli = int(l.field("FTVAKTARILANFIRMAID").asInteger());
        EXPECT_EQ(l.field("FTVACIKLAMA").asString(),
                  VirmanAciklamasi(borclu, FirmaAdiGetir(QString::number(borclu)), alacakli,
                                   FirmaAdiGetir(QString::number(alacakli))));
    }
    l.first();
    TfrmVirman f(dm, false);
    EXPECT_TRUE(f.Kaydet());
}

} // namespace
} // namespace test_virman
