// The debit-note screen driven offscreen: layouts, a new note's values and
// states, the save and the closing question, lines and the total, the firm
// and the code names, and bad input.
#include "DekontEkraniTestDb.h"
#include "GezginDenetimi.h"

#include "documents/debitnote/DekontKomutlari.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "documents/shared/BelgeYazimi.h"
#include "platform/ui/CommandTable.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace test_dekont_ekrani {
using namespace kf;

namespace {

class DekontEkraniTesti : public test::DekontEkraniTest {
protected:
    int havuz() { return deger(QStringLiteral("SELECT FTDEKONTBASLANGICNO FROM FTSABIT")).toInt(); }
    qint64 dekontSayisi() { return sayi(QStringLiteral("SELECT COUNT(*) FROM FTDEKONT")); }
    static bool acik(TfrmDekont& f, const char* ad)
    {
        QObject* o = f.findChild<QObject*>(QString::fromLatin1(ad));
        EXPECT_NE(o, nullptr) << ad;
        if (auto* w = qobject_cast<QWidget*>(o))
            return w->isEnabled();
        if (auto* a = qobject_cast<QAction*>(o))
            return a->isEnabled();
        return false;
    }
    static QAbstractButton* dugme(TfrmDekont& f, const char* ad)
    {
        auto* b = f.Bilesen<QAbstractButton>(QString::fromLatin1(ad));
        EXPECT_NE(b, nullptr) << ad;
        return b;
    }
};

// A line window that appends or edits the current line with the values it is
// given and stores it as the line window does, with the note's total.
struct SatirPenceresi {
    TDM1& dm;
    QString ad = QStringLiteral("ARDİYE");
    QString tutar = QStringLiteral("10.00");
    int acilis = 0;
    ScreenRegistration kayit{QString::fromLatin1(kDekontDetayEkrani), [this](QWidget*, QVariantMap&) {
                                 ++acilis;
                                 Dataset& d = *dm.AQDekontDetay;
                                 if (dm.YeniDekontDetay) {
                                     d.append();
                                     d.field(QStringLiteral("FTDEKONTID"))
                                         .setValue(dm.AQDekont->field(QStringLiteral("FTDEKONTID")).value());
                                 } else {
                                     d.edit();
                                 }
                                 d.field(QStringLiteral("FTBELGEADI")).setString(ad);
                                 d.field(QStringLiteral("FTTUTAR")).setValue(tutar);
                                 BelgeYazimi(dm, kDekontBelgesi, *dm.AQDekont, LastUpdate::Always, Clock()).run([&] { d.post(); });
                                 return 1;
                             }};
};

TEST_F(DekontEkraniTesti, EachLayoutShowsItsCustomsFields)
{
    struct Durum {
        int tur;
        std::vector<const char*> var;
        std::vector<const char*> yok;
        const char* tasimaBasligi;
    };
    const Durum durumlar[] = {
        {0, {"FTDFATURANO", "FTDTESCILNO", "FTDPROJEADI", "DBGridProjeKodu", "BitBtnKelvoDosya"},
         {"FTDCIFKIYMETI", "FTDGETIRENVASITA", "FTDCINSI", "FTDKONSIMENTONO", "FTDISLEM"}, nullptr},
        {1, {"FTDCIFKIYMETI", "FTDCINSI", "FTDGETIRENVASITA", "FTDITHALATCIIHRACATCI", "FTDKONSIMENTONO"},
         {"FTDISLEM", "FTDPROJEADI", "DBGridProjeKodu"}, "Getiren Vasıtanın Adı:"},
        {2, {"FTDCINSI", "FTDISLEM", "FTDREFERANSIMIZ", "FTDGELDIGIGITTIGIULKE", "FTDALICI", "FTDTESLIMSEKLI"},
         {"FTDKONSIMENTONO", "FTDPROJEADI"}, "Taşıma Detayı:"},
        {3, {"FTDCIFKIYMETI", "FTDMIKTARI", "FTDKAPADETI", "FTDFATURATUTARI", "FTDFATURADK"},
         {"FTDCINSI", "FTDGETIRENVASITA", "FTDITHALATCIIHRACATCI", "FTDISLEM", "FTDPROJEADI"}, nullptr},
        {4, {"FTDISLEM", "FTDALICI", "FTDGETIRENVASITA"}, {"FTDKONSIMENTONO", "DBGridProjeKodu"}, "Taşıma Detayı:"},
    };
    for (const Durum& d : durumlar) {
        ayar("FTDEKONTTIPI", d.tur);
        auto f = kayitliAc(dekontEkle());
        ASSERT_TRUE(f->opened()) << d.tur;
        EXPECT_EQ(f->DekontTuru(), d.tur);
        EXPECT_EQ(dm().Sabit.DekontTuru, d.tur);
        for (const char* s : d.var)
            EXPECT_TRUE(f->fieldWidget(QString::fromLatin1(s))) << d.tur << " lacks " << s;
        for (const char* s : d.yok)
            EXPECT_FALSE(f->fieldWidget(QString::fromLatin1(s))) << d.tur << " shows " << s;
        if (d.tasimaBasligi) {
            EXPECT_EQ(f->Bilesen<QLabel>("LabelDBFTDGETIRENVASITA")->text(), QString::fromUtf8(d.tasimaBasligi));
        }
        // Every layout: header, lines, names of the codes it shows.
        for (const char* s : {"FTDSIRANO", "FTDTARIH", "FTDADI", "FTDCADDE", "FTDDEKONTPATH", "FTDTOPLAMTUTAR"})
            EXPECT_TRUE(f->fieldWidget(QString::fromLatin1(s))) << d.tur << " lacks " << s;
        EXPECT_EQ(f->Bilesen<QLineEdit>("EditGumrukAdi")->text(), QStringLiteral("İSTANBUL GÜMRÜĞÜ"));
        if (auto* ulke = f->Bilesen<QLineEdit>("EditUlkeAdi")) {
            EXPECT_EQ(ulke->text(), QStringLiteral("ALMANYA"));
        }
        kapat(*f);
    }
}

TEST_F(DekontEkraniTesti, NewNoteStartsWithItsDefaultsAndCommandsWaitForTheFirstSave)
{
    ayar("FTDEKONTBASLANGICNO", 5);
    ayar("FTDEFAULTFATURA", 1);
    ayar("EFATURAHARFGRUBU", "EFA");
    ayar("FTDEKONTTIPI", 0);
    dekontEkle({{"FTDSIRANO", 5}, {"FTDTARIH", QDateTime(QDate::currentDate(), QTime(0, 0))}});
    SatirPenceresi satir{dm()};
    CommandRegistration<DekontKomutlari> yaz(DekontKomutAnahtari{DekontKomutu::Yaz, 0}, [](kf::DekontEkrani&) {});
    CommandRegistration<DekontKomutlari> ustYazi2(DekontKomutAnahtari{DekontKomutu::UstYazi2}, [](kf::DekontEkrani&) {});

    auto f = yeniAc();
    ASSERT_TRUE(f->opened());
    goster(*f);
    EXPECT_EQ(alan(*f, "FTDSIRANO"), "6");
    EXPECT_EQ(f->Dekont().field("FTDTARIH").asDateTime().date(), QDate::currentDate());
    EXPECT_EQ(alan(*f, "FTDLIRATURU"), "1");
    EXPECT_EQ(alan(*f, "FTDFATURASERI"), "EFA");
    EXPECT_EQ(alan(*f, "FTDFATURAYIL"), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(alan(*f, "FTDOLUSTURAN"), "AYSE");
    EXPECT_EQ(f->Bilesen<QLabel>("LabelParaBirimi")->text(), "TRY");
    EXPECT_EQ(f->StatusBar1->findChild<QLabel*>("DurumPaneli0")->text().left(16), "Oluşturan: AYSE ");
    for (const char* ad : {"BitBtnYeni", "ActionSil", "AdvGlowButtonYaz", "DBGridProjeKodu", "BitBtnKodEkle",
                           "BitBtnUstYazi2", "BitBtnKelvoDosya"})
        EXPECT_FALSE(acik(*f, ad)) << ad;
    EXPECT_TRUE(acik(*f, "BitBtnKaydet"));
    // The project name is a field of the note itself: typed before the first save, stored with it.
    auto* projeAdi = qobject_cast<QLineEdit*>(f->fieldWidget(QStringLiteral("FTDPROJEADI")));
    ASSERT_TRUE(projeAdi);
    EXPECT_TRUE(projeAdi->isEnabled());
    EXPECT_FALSE(projeAdi->isReadOnly());
    projeAdi->setFocus();
    QTest::keyClicks(projeAdi, QStringLiteral("MODEL A"));
    QTest::keyClick(projeAdi, Qt::Key_Tab);

    // A number typed in is only a proposal: the save takes the pool's, and says so.
    f->Dekont().field("FTDSIRANO").setInteger(99);
    f->BitBtnKaydet->click();
    EXPECT_EQ(mesajlar.shown(), (QStringList{QStringLiteral("BİLGİ: Belge, ekrandaki 99 numarası yerine numara "
                                                            "havuzunun sıradaki numarası 6 ile kaydedildi."),
                                             QStringLiteral("Dekont bilgileri kaydedildi!")}));
    EXPECT_EQ(alan(*f, "FTDSIRANO"), "6");
    EXPECT_EQ(havuz(), 7);
    EXPECT_FALSE(dm().YeniDekont);
    EXPECT_TRUE(f->Dekont().isEditing());
    EXPECT_TRUE(f->Detay().isOpen());
    EXPECT_EQ(deger(QStringLiteral("SELECT FTDPROJEADI FROM FTDEKONT WHERE FTDSIRANO = 6")).toString(),
              QStringLiteral("MODEL A"));
    for (const char* ad : {"BitBtnYeni", "ActionSil", "AdvGlowButtonYaz", "DBGridProjeKodu", "BitBtnKodEkle",
                           "BitBtnUstYazi2", "BitBtnKelvoDosya"})
        EXPECT_TRUE(acik(*f, ad)) << ad;
    // Commands nobody provides stay off.
    EXPECT_FALSE(acik(*f, "AdvGlowButtonOngoruntu"));
    EXPECT_FALSE(acik(*f, "BitBtnUstYazi"));

    // A second save keeps the number and the pool.
    f->BitBtnKaydet->click();
    EXPECT_EQ(alan(*f, "FTDSIRANO"), "6");
    EXPECT_EQ(havuz(), 7);
    kapat(*f);
    EXPECT_EQ(dekontSayisi(), 2);
}

TEST_F(DekontEkraniTesti, ClosingAsksOnlyAboutChangesAndYesStoresANewNoteForGood)
{
    ayar("FTDEKONTBASLANGICNO", 5);
    struct Durum { const char* ad; bool yeni; bool degisti; std::optional<bool> cevap; int eklenen; int havuz; };
    const Durum durumlar[] = {
        {"new, No", true, true, false, 0, 5},
        {"new, Yes", true, true, true, 1, 6},
        {"stored, unchanged", false, false, std::nullopt, 0, 6},
        {"stored, Yes", false, true, true, 0, 6},
    };
    const qint64 kayitli = dekontEkle({{"FTDSIRANO", 2}});
    for (const Durum& d : durumlar) {
        const qint64 once = dekontSayisi();
        auto f = d.yeni ? yeniAc() : kayitliAc(kayitli);
        goster(*f);
        if (d.degisti)
            f->Dekont().field("FTDCADDE").setString(QStringLiteral("YENİ ADRES"));
        if (d.cevap)
            mesajlar.expectQuestion(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?"), *d.cevap);
        f->BitBtnKapat->click();
        EXPECT_FALSE(f->isVisible()) << d.ad;
        EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty()) << d.ad;
        EXPECT_EQ(dekontSayisi(), once + d.eklenen) << d.ad;
        EXPECT_EQ(havuz(), d.havuz) << d.ad;
        EXPECT_FALSE(dm().AQDekont->isEditing()) << d.ad;
        EXPECT_FALSE(dm().AQDekontDetay->isOpen()) << d.ad;
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT FTDCADDE FROM FTDEKONT WHERE FTDEKONTID = %1").arg(kayitli)).toString(),
              QStringLiteral("YENİ ADRES"));
    // The note stored by Yes took the number 5 from the pool.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTDEKONT WHERE FTDSIRANO = 5")), 1);
}

TEST_F(DekontEkraniTesti, LinesChangeTheTotalAndLayoutThreeTakesSixThroughNew)
{
    ayar("FTDEKONTTIPI", 3);
    const qint64 id = dekontEkle();
    for (int i = 0; i < 6; ++i)
        satirEkle(id, QStringLiteral("KALEM %1").arg(i), QStringLiteral("100.00"), QStringLiteral("18.00"), i == 5);
    SatirPenceresi satir{dm()};
    auto f = kayitliAc(id);
    goster(*f);
    ASSERT_EQ(f->Detay().recordCount(), 6);

    f->ActionYeni->trigger();
    EXPECT_EQ(satir.acilis, 0);
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("Dekont formatınız en fazla 6 kalem dekont detay bilgisi "
                                                           "girişine müsade etmektedir! Daha fazla giriş yapılamaz.")});

    // Editing still works, and the total follows the line window.
    f->Detay().first();
    satir.tutar = QStringLiteral("50.00");
    dugme(*f, "BitBtnGuncelle")->click();
    EXPECT_EQ(satir.acilis, 1);
    EXPECT_EQ(f->Dekont().field("FTDTOPLAMTUTAR").asMoney(), *Money::parse(u"540.00"));
    EXPECT_EQ(deger(QStringLiteral("SELECT FTDTOPLAMTUTAR FROM FTDEKONT")).toString().left(3), "540");

    // Delete asks; Cancel keeps the line.
    mesajlar.expectQuestion(QStringLiteral("Dekonta ait belgeyi silmek istiyor musunuz?"), false);
    dugme(*f, "BitBtnSil")->click();
    EXPECT_EQ(f->Detay().recordCount(), 6);
    mesajlar.expectQuestion(QStringLiteral("Dekonta ait belgeyi silmek istiyor musunuz?"), true);
    f->ActionSil->trigger();
    EXPECT_EQ(f->Detay().recordCount(), 5);
    EXPECT_EQ(f->Dekont().field("FTDTOPLAMTUTAR").asMoney(), *Money::parse(u"472.00"));
    EXPECT_EQ(alan(*f, "FTDGUNCELLEYEN"), "AYSE");
    // Stamped by the screen's clock, not the machine's.
    EXPECT_EQ(f->Dekont().field("FTDGUNCELLEMEZAMANI").asDateTime(), QDateTime(QDate(2024, 6, 15), QTime(10, 30)));

    // Below six the new-line command opens the window again.
    f->ActionYeni->trigger();
    EXPECT_EQ(satir.acilis, 2);
    EXPECT_EQ(f->Detay().recordCount(), 6);
    EXPECT_EQ(f->Dekont().field("FTDTOPLAMTUTAR").asMoney(), *Money::parse(u"522.00"));
    kapat(*f);
}

TEST_F(DekontEkraniTesti, TheLineListHasItsNavigator)
{
    const qint64 id = dekontEkle();
    for (int i = 0; i < 3; ++i)
        satirEkle(id, QStringLiteral("KALEM %1").arg(i), QStringLiteral("100.00"));
    auto f = kayitliAc(id);
    goster(*f);
    test::GezginiDene(f->findChild<RecordNavigator*>(QStringLiteral("DBNavigatorDetay")), f->Detay(), f->DBGridDetay);
    kapat(*f);
}

// Tabbing through the header passes "İptal" by (a space bar there would void
// the note), while a click still ticks it; the country's ">" says what it does.
TEST_F(DekontEkraniTesti, TabPassesByVoidAndTheCountryButtonHasItsHint)
{
    ayar("FTDEKONTTIPI", 2);
    auto f = kayitliAc(dekontEkle());
    goster(*f);
    f->activateWindow();
    QCoreApplication::processEvents();
    QWidget* kapali = f->fieldWidget(QStringLiteral("FTDKAPALI"));
    QWidget* iptal = f->fieldWidget(QStringLiteral("FTDIPTAL"));
    ASSERT_TRUE(kapali && iptal);
    kapali->setFocus();
    QTest::keyClick(kapali, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), iptal);
    EXPECT_NE(QApplication::focusWidget(), kapali);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), kapali);
    QTest::mouseClick(iptal, Qt::LeftButton, {}, QPoint(8, iptal->height() / 2));
    EXPECT_TRUE(f->Dekont().field("FTDIPTAL").asBoolean());
    EXPECT_EQ(dugme(*f, "ButtonUlke")->toolTip(), QStringLiteral("Listeden seç"));
    kapat(*f);
}

TEST_F(DekontEkraniTesti, LineCommandsWaitForTheLineWindow)
{
    auto f = kayitliAc(dekontEkle());
    goster(*f);
    EXPECT_FALSE(acik(*f, "BitBtnYeni"));
    {
        SatirPenceresi satir{dm()};
        EXPECT_TRUE(acik(*f, "BitBtnYeni"));
        EXPECT_TRUE(acik(*f, "ActionDegistir"));
    }
    EXPECT_FALSE(acik(*f, "ActionDegistir"));
    kapat(*f);
}

TEST_F(DekontEkraniTesti, FirmPickCopiesTheAddressClearAndCancelledPick)
{
    auto f = yeniAc();
    goster(*f);
    secimCevabi = QString::number(firmaId);
    dugme(*f, "ButtonFirmaSec")->click();
    EXPECT_EQ(alan(*f, "FTDFIRMA"), QString::number(firmaId));
    EXPECT_EQ(alan(*f, "FTDADI"), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    EXPECT_EQ(alan(*f, "FTDILILCE"), QStringLiteral("KONAK / İZMİR"));
    EXPECT_EQ(f->Adres.VergiNo, "1234567890");

    // A cancelled pick keeps the firm and reads its address again over edits.
    f->Dekont().field("FTDCADDE").setString(QStringLiteral("ELLE YAZILAN"));
    secimCevabi.clear();
    dugme(*f, "ButtonFirmaSec")->click();
    EXPECT_EQ(alan(*f, "FTDFIRMA"), QString::number(firmaId));
    EXPECT_EQ(alan(*f, "FTDCADDE"), QStringLiteral("LİMAN CAD. NO:5"));

    dugme(*f, "ButtonFirmaTemizle")->click();
    EXPECT_EQ(alan(*f, "FTDFIRMA"), "0");
    for (const char* s : {"FTDADI", "FTDCADDE", "FTDPOSTAKODU", "FTDILILCE", "FTDVERGIDAIRESI", "FTDVERGINO"})
        EXPECT_EQ(alan(*f, s), QString()) << s;

    // A cancelled pick with no firm copies nothing.
    dugme(*f, "ButtonFirmaSec")->click();
    EXPECT_EQ(alan(*f, "FTDADI"), QString());
    EXPECT_EQ(secimler.size(), 3);
    kapat(*f);
}

TEST_F(DekontEkraniTesti, CodePicksF4AndTheNamesBesideThem)
{
    ayar("FTDEKONTTIPI", 2);
    ekle("GUMRUKLER", {{"KODU", "350100"}, {"ADI", QStringLiteral("İZMİR GÜMRÜĞÜ")}});
    auto f = kayitliAc(dekontEkle({{"FTDGETIRENVASITA", QStringLiteral("GEMİ")}}));
    goster(*f);
    secimCevabi = QStringLiteral("350100");
    dugme(*f, "ButtonGumruk")->click();
    EXPECT_EQ(alan(*f, "FTDGUMRUGU"), "350100");
    EXPECT_EQ(f->Bilesen<QLineEdit>("EditGumrukAdi")->text(), QStringLiteral("İZMİR GÜMRÜĞÜ"));

    // F4 in the country code runs the country's pick list.
    secimCevabi = QStringLiteral("052");
    f->AlanWidget("FTDGELDIGIGITTIGIULKE")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->SecimTusu());
    EXPECT_EQ(secimler.back(), "ButtonUlke");
    EXPECT_EQ(f->Bilesen<QLineEdit>("EditUlkeAdi")->text(), QStringLiteral("TÜRKİYE"));
    // F4 where no pick list belongs does nothing.
    f->AlanWidget("FTDALICI")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->SecimTusu());
    kapat(*f);
}

TEST_F(DekontEkraniTesti, TodayButtonAsksBeforeOverwritingADate)
{
    auto f = kayitliAc(dekontEkle());
    goster(*f);
    mesajlar.expectQuestion(QStringLiteral("Tarih bilgisi üzerine günün tarihi yeniden yazılsın mı?"), false);
    dugme(*f, "SpeedButtonTarih")->click();
    EXPECT_EQ(f->Dekont().field("FTDTARIH").asDateTime().date(), QDate(2024, 3, 5));
    mesajlar.expectQuestion(QStringLiteral("Tarih bilgisi üzerine günün tarihi yeniden yazılsın mı?"), true);
    dugme(*f, "SpeedButtonTarih")->click();
    EXPECT_EQ(f->Dekont().field("FTDTARIH").asDateTime().date(), QDate(2024, 6, 15));
    // An empty registration date takes today without a question.
    dugme(*f, "SpeedButtonTescilTarihi")->click();
    EXPECT_EQ(f->Dekont().field("FTDTESCILTARIHI").asDateTime().date(), QDate(2024, 6, 15));
    kapat(*f);
}

TEST_F(DekontEkraniTesti, BadDateIsRefusedAndLosesNothing)
{
    auto f = kayitliAc(dekontEkle());
    goster(*f);
    f->Dekont().field("FTDCADDE").setString(QStringLiteral("YAZILAN ADRES"));
    auto* tarih = qobject_cast<QLineEdit*>(f->AlanWidget("FTDTARIH"));
    ASSERT_TRUE(tarih);
    tarih->setFocus();
    tarih->selectAll();
    QTest::keyClicks(tarih, QStringLiteral("31.02.2024"));
    f->AlanWidget("FTDCADDE")->setFocus();
    QCoreApplication::processEvents();
    ASSERT_FALSE(mesajlar.shown().isEmpty());
    EXPECT_TRUE(mesajlar.shown().front().startsWith(QStringLiteral("HATA: "))) << mesajlar.shown().front().toStdString();
    EXPECT_EQ(f->Dekont().field("FTDTARIH").asDateTime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(alan(*f, "FTDCADDE"), QStringLiteral("YAZILAN ADRES"));
    kapat(*f);
}

// An invoice named with its year by a number of ten digits would print as an
// e-invoice number of 17 characters: the save refuses it on its field.
TEST_F(DekontEkraniTesti, TenDigitInvoiceNumberWithAYearIsRefusedOnItsField)
{
    ayar("FTDEKONTTIPI", 3);
    auto f = kayitliAc(dekontEkle());
    goster(*f);
    auto* no = qobject_cast<QLineEdit*>(f->AlanWidget("FTDFATURANO"));
    ASSERT_TRUE(no);
    f->Dekont().field("FTDFATURAYIL").setInteger(2024);
    no->setFocus();
    no->selectAll();
    QTest::keyClicks(no, QStringLiteral("1000000000"));
    f->AlanWidget("FTDADI")->setFocus();
    QCoreApplication::processEvents();
    mesajlar.clear();
    EXPECT_FALSE(f->Kaydet());
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().front().startsWith(QStringLiteral("HATA: Yılıyla verilen fatura numarası")));
    EXPECT_TRUE(no->hasFocus());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTDEKONT WHERE FTDFATURANO = 1000000000")), 0);
    f->Dekont().field("FTDFATURANO").setInteger(999999999);
    EXPECT_TRUE(f->Kaydet());
    kapat(*f);
}

// A number (or a year) changed by hand so that another note of the year
// holds the number is refused on the number's field; nothing is stored.
TEST_F(DekontEkraniTesti, ANumberAnotherNoteOfTheYearHoldsIsRefusedOnItsField)
{
    dekontEkle({{"FTDSIRANO", 12}});
    dekontEkle({{"FTDSIRANO", 13}, {"FTDTARIH", "2023-03-05 00:00:00"}});
    auto f = kayitliAc(dekontEkle({{"FTDSIRANO", 13}}));
    goster(*f);
    QWidget* no = f->AlanWidget("FTDSIRANO");
    ASSERT_TRUE(no);
    const struct {
        int no;
        int yil;
        const char* mesaj; // nullptr: saved
    } durumlar[] = {
        {12, 2024, "HATA: 12 numarası 2024 yılında başka bir dekontta kayıtlı! Lütfen başka bir numara giriniz."},
        {13, 2023, "HATA: 13 numarası 2023 yılında başka bir dekontta kayıtlı! Lütfen başka bir numara giriniz."},
        {12, 2023, nullptr},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.no);
        f->Dekont().field("FTDSIRANO").setInteger(d.no);
        f->Dekont().field("FTDTARIH").setDateTime(QDateTime(QDate(d.yil, 7, 1), QTime(0, 0)));
        f->AlanWidget("FTDADI")->setFocus();
        mesajlar.clear();
        EXPECT_EQ(f->Kaydet(), !d.mesaj);
        if (d.mesaj) {
            EXPECT_EQ(mesajlar.shown(), QStringList{QString::fromUtf8(d.mesaj)});
            EXPECT_TRUE(no->hasFocus());
        }
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTDEKONT WHERE FTDSIRANO = 12")), 2);
    kapat(*f);
}

// A pool with no number left says so when a new note opens, and its save
// says the same again, storing nothing.
TEST_F(DekontEkraniTesti, AnExhaustedPoolSaysTheSameAtOpeningAndOnSaving)
{
    ayar("FTDEKONTBASLANGICNO", 2147483647);
    // The screen numbers by the year of its own clock when it opens: every year it may be.
    for (int yil = QDate::currentDate().year() - 1; yil <= QDate::currentDate().year() + 1; ++yil)
        dekontEkle({{"FTDSIRANO", 2147483647}, {"FTDTARIH", QStringLiteral("%1-01-01 00:00:00").arg(yil)}});
    const qint64 once = dekontSayisi();
    auto f = yeniAc();
    ASSERT_EQ(mesajlar.shown().size(), 1);
    const QString acilista = mesajlar.shown().front();
    EXPECT_TRUE(acilista.startsWith(QStringLiteral("HATA: Dekont havuzunda "))) << acilista.toStdString();
    EXPECT_TRUE(acilista.endsWith(QStringLiteral("son numaraya (2147483647) kadar boş numara kalmadı!")))
        << acilista.toStdString();
    ASSERT_TRUE(f->opened());
    EXPECT_TRUE(f->Dekont().field("FTDSIRANO").isNull()) << "no number shown that the note could not have";
    goster(*f);
    mesajlar.clear();
    EXPECT_FALSE(f->Kaydet());
    EXPECT_EQ(mesajlar.shown(), QStringList{acilista});
    EXPECT_EQ(dekontSayisi(), once);
    EXPECT_EQ(havuz(), 2147483647);
    kapat(*f);
}

TEST_F(DekontEkraniTesti, TypedTextBecomesTurkishCapitals)
{
    ayar("FTDEKONTTIPI", 2);
    auto f = kayitliAc(dekontEkle());
    goster(*f);
    auto* e = qobject_cast<QLineEdit*>(f->AlanWidget("FTDCADDE"));
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, QStringLiteral("istiklal cad. 5"));
    EXPECT_EQ(alan(*f, "FTDCADDE"), QStringLiteral("İSTİKLAL CAD. 5"));
    kapat(*f);
}

TEST_F(DekontEkraniTesti, StoredNoteOpensOnItsRowWithLinesAndSideLists)
{
    const qint64 id = dekontEkle({{"FTDSIRANO", 42}});
    satirEkle(id, QStringLiteral("GÜMRÜK VERGİSİ"), QStringLiteral("250.00"));
    ekle("FTDPROJEKODU", {{"FTDEKONTID", id}, {"KODU", "PRJ-7"}});
    ekle("FTDFIRMAREFERANS", {{"FTDEKONTID", id}, {"FIRMAREFERANSNO", "PO-99"}});
    dekontEkle({{"FTDSIRANO", 43}});
    auto f = kayitliAc(id);
    goster(*f);
    EXPECT_EQ(alan(*f, "FTDSIRANO"), "42");
    EXPECT_EQ(f->Detay().recordCount(), 1);
    EXPECT_EQ(dm().AQDProjeKodu->recordCount(), 1);
    EXPECT_EQ(dm().AQFtdFirmaReferans->recordCount(), 1);
    EXPECT_TRUE(f->Kaydedildi());
    kapat(*f);
    // An empty list opens nothing.
    db().exec(QStringLiteral("DELETE FROM FTDEKONTDETAIL"));
    db().exec(QStringLiteral("DELETE FROM FTDPROJEKODU"));
    db().exec(QStringLiteral("DELETE FROM FTDFIRMAREFERANS"));
    db().exec(QStringLiteral("DELETE FROM FTDEKONT"));
    listeyiAc();
    dm().YeniDekont = false;
    TfrmDekont bos(dm());
    EXPECT_FALSE(bos.opened());
    EXPECT_EQ(bos.exec(), QDialog::Rejected);
}

} // namespace
} // namespace test_dekont_ekrani
