// The line window, the calculator and the expense-note transfer driven on
// their screens, with the pickers answered in their place.
#include "DekontEkraniTestDb.h"
#include "IfadeKesici.h"

#include "documents/debitnote/DekontKomutlari.h"
#include "documents/debitnote/expensenotes/TfrmGiderPusulasi.h"
#include "documents/debitnote/lines/TfrmDekontDetay.h"
#include "documents/debitnote/lines/TfrmDekontDetayKDVHesap.h"
#include "documents/debitnote/lines/TfrmMasrafTedarikciFirmaSec.h"
#include "documents/debitnotetypes/DekontBelgeEkranlariKaydi.h"
#include "platform/ui/RecordNavigator.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace test_dekont_detay_ekrani {
using namespace kf;

namespace {

Money para(const char* metin) { return *Money::parse(QString::fromLatin1(metin)); }

class DekontDetayEkrani : public test::DekontEkraniTest {
protected:
    qint64 dekontId = 0;

    // The note open in the data module as the debit-note screen leaves it.
    void notuAc(QVariantMap ek = {})
    {
        dekontId = dekontEkle(std::move(ek));
        listeyiAc(dekontId);
        dm().AQDekont->edit();
        Dataset& d = *dm().AQDekontDetay;
        d.reopen(QStringLiteral("FTDEKONTID"), dekontId);
    }

    std::unique_ptr<TfrmDekontDetay> satir(bool yeni)
    {
        dm().YeniDekontDetay = yeni;
        auto f = std::make_unique<TfrmDekontDetay>(dm());
        f->show();
        QCoreApplication::processEvents();
        return f;
    }

    static QString deger(TfrmDekontDetay& f, const char* s) { return f.Detay().field(QString::fromLatin1(s)).asString(); }
    static void oranSec(TfrmDekontDetay& f, int sira)
    {
        f.Bilesen<QButtonGroup>(QStringLiteral("RadioGroupKdvOranGrubu"))->button(sira)->click();
    }
};

TEST_F(DekontDetayEkrani, VatFollowsTheRateAndTheAmount)
{
    notuAc();
    auto f = satir(true);
    EXPECT_EQ(deger(*f, "FTKDVORANTIPI"), "-1");
    auto* kdv = qobject_cast<QLineEdit*>(f->AlanWidget("FTKDV"));
    EXPECT_FALSE(kdv->isReadOnly());
    f->Detay().field("FTTUTAR").setMoney(para("100.00"));
    oranSec(*f, 4); // "KDV 20"
    EXPECT_EQ(f->Detay().field("FTKDV").asMoney(), para("20.00"));
    EXPECT_TRUE(kdv->isReadOnly());
    f->Detay().field("FTTUTAR").setMoney(para("250.00"));
    f->TutarCikildi();
    EXPECT_EQ(f->Detay().field("FTKDV").asMoney(), para("50.00"));
    oranSec(*f, 0); // "Serbest Rakam"
    EXPECT_EQ(f->Detay().field("FTKDV").asMoney(), para("50.00"));
    EXPECT_FALSE(kdv->isReadOnly());
    f->reject();
    EXPECT_EQ(f->Detay().recordCount(), 0);
}

TEST_F(DekontDetayEkrani, CalculatorTakeOverRecomputesVatWhenTheKindChanges)
{
    notuAc();
    auto f = satir(true);
    f->Pencereler.KdvHesap = [](const QString& brut, int oran) -> std::optional<DekontDetayPencereleri::KdvHesapSonucu> {
        EXPECT_EQ(brut, QStringLiteral("100,05"));
        EXPECT_EQ(oran, 0);
        const KdvHesabi h = KdvDahildenHesapla(para("100.05"), 20);
        return DekontDetayPencereleri::KdvHesapSonucu{h.kdvsiz, h.kdv, 20};
    };
    f->Detay().field("FTTUTAR").setMoney(para("100.05"));
    f->KdvHesap();
    EXPECT_EQ(f->Detay().field("FTTUTAR").asMoney(), para("83.38"));
    EXPECT_EQ(f->Detay().field("FTKDV").asMoney(), para("16.68"));
    EXPECT_EQ(deger(*f, "FTKDVORANTIPI"), "20");
    f->reject();

    // The calculator itself: an empty or bad gross shows nothing; a good one computes.
    TfrmDekontDetayKDVHesap h;
    h.Doldur(QString(), 20);
    h.Hesapla();
    EXPECT_FALSE(h.Sonuc());
    EXPECT_TRUE(h.EditKDVsizTutar->text().isEmpty());
    h.Doldur(QStringLiteral("ABC"), 20);
    h.Hesapla();
    EXPECT_FALSE(h.Sonuc());
    h.BitBtnAktar->click();
    EXPECT_FALSE(h.AktarimOK);
    h.Doldur(QStringLiteral("120"), 20);
    h.Hesapla();
    ASSERT_TRUE(h.Sonuc());
    EXPECT_EQ(h.Sonuc()->kdvsiz, para("100"));
    EXPECT_EQ(h.EditKDVTutari->text(), QStringLiteral("20,00"));
}

TEST_F(DekontDetayEkrani, DocumentCodeFillsWithoutLockingAndBadCodesAreRefused)
{
    ekle("FTDEKONTBELGE", {{"FTDEKONTBELGENO", 12}, {"FTDEKONTBELGEADI", QStringLiteral("ARDİYE ÜCRETİ")},
                           {"FTSTANDARTUCRET", "150.00"}, {"FTDUCRETTIPI", 0}, {"FTMASRAFTIPI", "ARD"}});
    ekle("FTDEKONTBELGE", {{"FTDEKONTBELGENO", 13}, {"FTDEKONTBELGEADI", QStringLiteral("GÜMRÜK VERGİSİ")},
                           {"FTDUCRETTIPI", 1}, {"FTDBEYANNAMEVERGIKODU", "40"}});
    ekle("QVD_MASRAFTIPLERI", {{"KODU", "ARD"}, {"ADI", QStringLiteral("ARDİYE")}});
    notuAc();
    auto f = satir(true);
    for (const char* kod : {"ABC", "12,5"}) {
        f->EditBelgeKodu->setText(QString::fromLatin1(kod));
        f->BelgeKoduCikildi();
        EXPECT_EQ(mesajlar.shown().back(), QStringLiteral("HATA: Belge kodu sayısal bir değer olmalıdır!")) << kod;
    }
    const int gosterilen = int(mesajlar.shown().size());
    f->EditBelgeKodu->setText(QStringLiteral("99"));
    f->BelgeKoduCikildi();
    EXPECT_EQ(deger(*f, "FTBELGEADI"), QString());
    EXPECT_EQ(mesajlar.shown().size(), gosterilen);

    f->EditBelgeKodu->setText(QStringLiteral("12"));
    f->BelgeKoduCikildi();
    EXPECT_EQ(deger(*f, "FTBELGEADI"), QStringLiteral("ARDİYE ÜCRETİ"));
    EXPECT_EQ(deger(*f, "MASRAFTURU"), "ARD");
    EXPECT_EQ(f->Detay().field("FTTUTAR").asMoney(), para("150"));
    EXPECT_EQ(f->Bilesen<QLineEdit>("EditMasrafTuruAdi")->text(), QStringLiteral("ARDİYE"));
    EXPECT_FALSE(qobject_cast<QLineEdit*>(f->AlanWidget("FTBELGEADI"))->isReadOnly());

    // A tax kind on a note without a registration number: its message, amount 0.
    f->EditBelgeKodu->setText(QStringLiteral("13"));
    f->BelgeKoduCikildi();
    EXPECT_EQ(mesajlar.shown().back(),
              QStringLiteral("HATA: Beyanname \"Tescil No\" girilmediği için değer getirilemez!"));
    EXPECT_EQ(f->Detay().field("FTTUTAR").asMoney(), Money());
    f->reject();
}

// A code names the type its list names: the first stored with it, found in
// one ordered statement. The amount it writes takes the line's VAT rate with
// it, as a picked type's does (a stale VAT beside a new amount is wrong).
TEST_F(DekontDetayEkrani, DocumentCodeFindsTheFirstTypeStoredAndRecomputesTheVat)
{
    ekle("FTDEKONTBELGE", {{"FTDEKONTBELGENO", 20}, {"FTDEKONTBELGEADI", QStringLiteral("İLK")},
                           {"FTSTANDARTUCRET", "100.00"}, {"FTDUCRETTIPI", 0}});
    ekle("FTDEKONTBELGE", {{"FTDEKONTBELGENO", 20}, {"FTDEKONTBELGEADI", QStringLiteral("İKİNCİ")},
                           {"FTSTANDARTUCRET", "300.00"}, {"FTDUCRETTIPI", 0}});
    ekle("FTDEKONTBELGE", {{"FTDEKONTBELGENO", 21}, {"FTDEKONTBELGEADI", QStringLiteral("NAKLİYE")},
                           {"FTSTANDARTUCRET", "50.00"}, {"FTDUCRETTIPI", 0}});
    notuAc();
    auto f = satir(true);
    oranSec(*f, 4); // "KDV 20"
    {
        test::IfadeKesici izle(db());
        f->EditBelgeKodu->setText(QStringLiteral("20"));
        f->BelgeKoduCikildi();
        const QStringList belgeSorgulari = izle.metinler().filter(QStringLiteral("FTDEKONTBELGE "));
        ASSERT_EQ(belgeSorgulari.size(), 1) << izle.metinler().join(" | ").toStdString();
        EXPECT_TRUE(belgeSorgulari[0].contains(QStringLiteral("ORDER BY FTDEKONTBELGEID"))) << belgeSorgulari[0].toStdString();
    }
    EXPECT_EQ(deger(*f, "FTBELGEADI"), QStringLiteral("İLK"));
    EXPECT_EQ(f->Detay().field("FTTUTAR").asMoney(), para("100"));
    EXPECT_EQ(f->Detay().field("FTKDV").asMoney(), para("20"));
    f->EditBelgeKodu->setText(QStringLiteral("21"));
    f->BelgeKoduCikildi();
    EXPECT_EQ(f->Detay().field("FTTUTAR").asMoney(), para("50"));
    EXPECT_EQ(f->Detay().field("FTKDV").asMoney(), para("10"));
    f->reject();
}

TEST_F(DekontDetayEkrani, PickedTypeLocksTheDescriptionUntilUnlocked)
{
    notuAc();
    ScreenRegistration secici(QString::fromLatin1(kDekontBelgeSecEkrani), [this](QWidget*, QVariantMap&) {
        dm().SecilenBelgeAdi = QStringLiteral("NAKLİYE");
        dm().SecilenBelgeUcret = para("75");
        dm().SecilenUcretTipi = 0;
        dm().SecilenMasrafTuru = QStringLiteral("NAK");
        return 1;
    });
    auto f = satir(true);
    f->BelgeSec();
    auto* ad = qobject_cast<QLineEdit*>(f->AlanWidget("FTBELGEADI"));
    EXPECT_EQ(deger(*f, "FTBELGEADI"), QStringLiteral("NAKLİYE"));
    EXPECT_EQ(f->Detay().field("FTTUTAR").asMoney(), para("75"));
    EXPECT_TRUE(f->Detay().field("TABLODANCEKILDI").asBoolean());
    EXPECT_TRUE(ad->isReadOnly());
    EXPECT_TRUE(f->Bilesen<QAbstractButton>("ButtonKilitAc")->isEnabled());
    f->KilidiAc();
    EXPECT_FALSE(ad->isReadOnly());
    EXPECT_FALSE(f->Bilesen<QAbstractButton>("ButtonKilitAc")->isEnabled());
    f->reject();
}

// ">" opens the registered document-type picker; its choice fills the line
// and locks the description.
TEST_F(DekontDetayEkrani, PickerBehindTheButtonFillsTheLine)
{
    ekle("FTDEKONTBELGE", {{"FTDEKONTBELGENO", 10}, {"FTDEKONTBELGEADI", QStringLiteral("ARDİYE ÜCRETİ")},
                           {"FTDUCRETTIPI", 0}, {"FTSTANDARTUCRET", "150.00"}, {"FTMASRAFTIPI", "ARD"}});
    ekle("FTDEKONTBELGE", {{"FTDEKONTBELGENO", 30}, {"FTDEKONTBELGEADI", QStringLiteral("NAKLİYE ÜCRETİ")},
                           {"FTDUCRETTIPI", 0}, {"FTSTANDARTUCRET", "75.00"}, {"FTMASRAFTIPI", "NAK"}});
    DekontBelgeEkranlariniKaydet();
    const auto kayitlar = qScopeGuard([] {
        ScreenRegistry::instance().remove(QString::fromLatin1(kDekontBelgeSecEkrani));
        ScreenRegistry::instance().remove(QStringLiteral("TfrmDekontBelge"));
    });
    notuAc();
    auto f = satir(true);
    auto* sec = f->Bilesen<QAbstractButton>(QStringLiteral("ButtonBelgeSec"));
    ASSERT_TRUE(sec);
    ASSERT_TRUE(sec->isEnabled());
    f->Detay().field("FTBELGEADI").setString(QStringLiteral("NAK"));
    QString konum;
    QTimer::singleShot(0, [&konum] {
        QWidget* s = QApplication::activeModalWidget();
        if (!s || s->windowTitle() != QStringLiteral("Dekont Belge Seçimi"))
            return;
        auto* liste = s->findChild<QTableView*>();
        konum = liste->model()->index(liste->currentIndex().row(), 1).data().toString();
        for (QPushButton* b : s->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&SEÇ"))
                b->click();
    });
    sec->click();
    EXPECT_EQ(konum, QStringLiteral("NAKLİYE ÜCRETİ"));
    EXPECT_EQ(deger(*f, "FTBELGEADI"), QStringLiteral("NAKLİYE ÜCRETİ"));
    EXPECT_EQ(f->Detay().field("FTTUTAR").asMoney(), para("75"));
    EXPECT_EQ(deger(*f, "MASRAFTURU"), QStringLiteral("NAK"));
    EXPECT_TRUE(f->Detay().field("TABLODANCEKILDI").asBoolean());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(f->AlanWidget("FTBELGEADI"))->isReadOnly());
    f->reject();
}

TEST_F(DekontDetayEkrani, EBirlikWritesAllThreeOrNothing)
{
    const qint64 d = ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 3}, {"TESCILNO", "24340100IM000003"},
                                       {"TESCILTARIHI", "2024-03-04 00:00:00"}});
    const qint64 m = ekle("EBIRLIKMESAJ", {{"DOSYAID", d}, {"KACINCI", 1}, {"TPS", "T"}});
    const qint64 cevap = ekle("EBIRLIKMESAJCEVAP", {{"EBIRLIKMESAJID", m}, {"TPS", "2024ABC123"},
                                                    {"TOTALPAYMENT", "1.234,56"}, {"CRYPTO", "X"}});
    notuAc({{"FTDTESCILNO", "24340100IM000003"}});
    auto f = satir(true);
    mesajlar.expectQuestion(QStringLiteral("Beyanname e-Birlik toplam ödeme tutarı getirilsin mi?"), true);
    f->EBirlikGetir();
    EXPECT_TRUE(mesajlar.shown().back().startsWith(QStringLiteral("HATA: ")));
    EXPECT_EQ(deger(*f, "FTBELGEKODU"), QString());
    EXPECT_TRUE(f->Detay().field("FTBELGETARIHI").isNull());

    db().exec(QStringLiteral("UPDATE EBIRLIKMESAJCEVAP SET TOTALPAYMENT = '1234,56' WHERE EBIRLIKMESAJCEVAPID = :I"),
              {{"I", cevap}});
    mesajlar.expectQuestion(QStringLiteral("Beyanname e-Birlik toplam ödeme tutarı getirilsin mi?"), false);
    f->EBirlikGetir();
    EXPECT_EQ(deger(*f, "FTBELGEKODU"), QString());
    mesajlar.expectQuestion(QStringLiteral("Beyanname e-Birlik toplam ödeme tutarı getirilsin mi?"), true);
    f->EBirlikGetir();
    EXPECT_EQ(deger(*f, "FTBELGEKODU"), QStringLiteral("ABC123"));
    EXPECT_EQ(f->Detay().field("FTBELGETARIHI").asDateTime().date(), QDate(2024, 3, 4));
    EXPECT_EQ(f->Detay().field("FTTUTAR").asMoney(), para("1234.56"));
    f->reject();
}

TEST_F(DekontDetayEkrani, TodayButtonAsksBeforeOverwritingTheDocumentDate)
{
    notuAc();
    auto f = satir(true);
    test::TestSaati{QDate(2024, 6, 15)}.kur(f->Pencereler);
    auto* bugun = f->Bilesen<QAbstractButton>(QStringLiteral("SpeedButtonTarih"));
    ASSERT_TRUE(bugun);
    bugun->click(); // empty: no question
    EXPECT_EQ(f->Detay().field("FTBELGETARIHI").asDateTime().date(), QDate(2024, 6, 15));
    f->Detay().field("FTBELGETARIHI").setDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    mesajlar.expectQuestion(QStringLiteral("Tarih bilgisi üzerine günün tarihi yeniden yazılsın mı?"), false);
    bugun->click();
    EXPECT_EQ(f->Detay().field("FTBELGETARIHI").asDateTime().date(), QDate(2024, 3, 5));
    mesajlar.expectQuestion(QStringLiteral("Tarih bilgisi üzerine günün tarihi yeniden yazılsın mı?"), true);
    bugun->click();
    EXPECT_EQ(f->Detay().field("FTBELGETARIHI").asDateTime().date(), QDate(2024, 6, 15));
    EXPECT_EQ(QApplication::focusWidget(), f->AlanWidget("FTBELGETARIHI"));
    f->reject();
}

// A parsed or looked-up amount can carry more places than the columns keep:
// both databases must store the same cents (SQL Server would round half away
// from zero, the embedded file would keep them all).
TEST_F(DekontDetayEkrani, AmountsAreStoredAtTheTwoPlacesTheColumnsKeep)
{
    notuAc();
    auto f = satir(true);
    f->Detay().field("FTTUTAR").setMoney(para("1234.565"));
    f->Detay().field("FTKDV").setMoney(para("0.135"));
    EXPECT_TRUE(f->Kaydet());
    const auto sakli = [this](const char* sutun) {
        return para(test::DekontEkraniTest::deger(QStringLiteral("SELECT %1 FROM FTDEKONTDETAIL WHERE FTDEKONTID = %2")
                                                      .arg(QLatin1String(sutun))
                                                      .arg(dekontId))
                        .toString()
                        .toLatin1()
                        .constData());
    };
    EXPECT_EQ(sakli("FTTUTAR"), para("1234.56"));
    EXPECT_EQ(sakli("FTKDV"), para("0.14"));
}

TEST_F(DekontDetayEkrani, SaveAsksAboutTheSameDocumentOnAnotherNote)
{
    const qint64 onceki = dekontEkle({{"FTDSIRANO", 11}, {"FTDTARIH", "2024-03-05 00:00:00"}});
    ekle("FTDEKONTDETAIL", {{"FTDEKONTID", onceki}, {"FTBELGEKODU", "A123"}, {"FTBELGETARIHI", "2024-03-05 00:00:00"}});
    notuAc();
    auto f = satir(true);
    f->Detay().field("FTBELGEKODU").setString("A123");
    f->Detay().field("FTBELGETARIHI").setDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    f->Detay().field("FTTUTAR").setMoney(para("10"));
    mesajlar.expectQuestion(QStringLiteral("A123/05.03.2024 No ve tarihli dekont kalemi"), false);
    EXPECT_FALSE(f->Kaydet());
    EXPECT_TRUE(f->Detay().isEditing());
    EXPECT_EQ(QApplication::focusWidget(), f->AlanWidget("FTBELGEKODU"));
    mesajlar.expectQuestion(QStringLiteral("A123/05.03.2024 No ve tarihli dekont kalemi"), true);
    EXPECT_TRUE(f->Kaydet());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL WHERE FTDEKONTID = %1").arg(dekontId)), 1);
    EXPECT_EQ(test::DekontEkraniTest::deger(QStringLiteral("SELECT FTDGUNCELLEYEN FROM FTDEKONT WHERE FTDEKONTID = %1")
                                                .arg(dekontId))
                  .toString(),
              QStringLiteral("AYSE"));
    EXPECT_TRUE(f->Dekont().isEditing());
}

// A line whose amount would take the note's total past what an amount holds
// is refused with the overflow message; neither the line nor anything else
// is stored, and the window keeps the amount for correction.
TEST_F(DekontDetayEkrani, ALineThatOverflowsTheTotalIsRefusedWhole)
{
    notuAc({{"FTDTOPLAMTUTAR", "840000000000000.00"}});
    for (int i = 0; i < 7; ++i)
        satirEkle(dekontId, QStringLiteral("KALEM %1").arg(i), QStringLiteral("120000000000000.00"));
    dm().AQDekontDetay->refresh();
    auto f = satir(true);
    f->Detay().field("FTBELGEADI").setString(QStringLiteral("KALEM 8"));
    f->Detay().field("FTTUTAR").setMoney(para("120000000000000.00"));
    EXPECT_FALSE(f->Kaydet());
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: Hesaplanan değer tutar alanlarının sınırını aşıyor!"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL WHERE FTDEKONTID = %1").arg(dekontId)), 7);
    EXPECT_EQ(para(test::DekontEkraniTest::deger(
                       QStringLiteral("SELECT FTDTOPLAMTUTAR FROM FTDEKONT WHERE FTDEKONTID = %1").arg(dekontId))
                       .toString()
                       .toLatin1()
                       .constData()),
              para("840000000000000.00"));
    EXPECT_TRUE(test::DekontEkraniTest::deger(
                    QStringLiteral("SELECT FTDGUNCELLEYEN FROM FTDEKONT WHERE FTDEKONTID = %1").arg(dekontId))
                    .isNull());
    EXPECT_EQ(f->Detay().state(), Dataset::State::Insert);
    EXPECT_EQ(f->Detay().field("FTTUTAR").asMoney(), para("120000000000000.00"));
    EXPECT_EQ(f->Dekont().field("FTDTOPLAMTUTAR").asMoney(), para("840000000000000.00"));
    f->reject();
    EXPECT_EQ(f->Detay().recordCount(), 7);
}

class GiderPusulasiAktarimi : public test::DekontEkraniTest {
protected:
    qint64 dosyaId = 0;
    qint64 ilkPusula = 0;
    void SetUp() override
    {
        DekontEkraniTest::SetUp();
        GiderPusulasiEkraniniKaydet();
        dm().Kullanici.SuperKullanici = 1;
        dosyaId = ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 9}, {"TESCILNO", "24340100IM000009"}});
        for (int n = 0; n < 2; ++n) {
            const qint64 p = ekle("GIDERPUSULASI", {{"DOSYAID", dosyaId}, {"ACIKLAMA", "NOT"}, {"GIDERIYAPANPERSONEL", "ALİ"}});
            if (n == 0)
                ilkPusula = p;
            for (int k = 1; k <= 6; ++k)
                ekle("GIDERPUSULASIKALEM", {{"GIDERPUSULASIID", p}, {"ACIKLAMA", QStringLiteral("KALEM %1-%2").arg(n).arg(k)},
                                            {"TUTAR", QStringLiteral("%1.50").arg(k)}, {"MAKBUZNO", QStringLiteral("M%1").arg(k)},
                                            {"TARIH", "2024-03-02 00:00:00"}});
        }
    }
    void TearDown() override
    {
        ScreenRegistry::instance().remove(QStringLiteral("TfrmGiderPusulasi"));
        DekontEkraniTest::TearDown();
    }
    // Answers the expense-note window as it shows: the current line or all lines.
    void cevapla(int tip)
    {
        QTimer::singleShot(0, [tip] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* g = qobject_cast<TfrmGiderPusulasi*>(w); g && g->isVisible()) {
                    EXPECT_TRUE(g->BitBtnTumunuAktar->isVisible());
                    tip == 1 ? g->SeciliAktar() : tip == 2 ? g->TumunuAktar() : g->reject();
                }
        });
    }
};

TEST_F(GiderPusulasiAktarimi, FirstNoteOnlyDuplicatesSkippedNoLayoutLimit)
{
    ayar("FTDEKONTTIPI", 3);
    auto f = kayitliAc(dekontEkle({{"FTDTESCILNO", "24340100IM000009"}}));
    goster(*f);
    cevapla(1);
    f->GiderPusulasiAktar();
    EXPECT_EQ(mesajlar.shown().back(), QStringLiteral("Aktarım yapıldı."));
    EXPECT_EQ(f->Detay().recordCount(), 1);
    cevapla(1);
    f->GiderPusulasiAktar();
    EXPECT_EQ(mesajlar.shown().back(), QStringLiteral("HATA: Bu kalem daha önceden aktarılmış. Yeniden aktarılamaz."));
    cevapla(2);
    f->GiderPusulasiAktar();
    EXPECT_EQ(mesajlar.shown().back(), QStringLiteral("İşlem tamamlandı. Aktarılan Adet: 5"));
    EXPECT_EQ(f->Detay().recordCount(), 6);
    cevapla(2);
    f->GiderPusulasiAktar();
    EXPECT_EQ(mesajlar.shown().back(), QStringLiteral("İşlem tamamlandı. Aktarılan Adet: 0"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL WHERE FTBELGEADI LIKE 'KALEM 1-%'")), 0);
    // 1.50 + 2.50 + … + 6.50 = 24.00, no VAT.
    EXPECT_EQ(f->Dekont().field("FTDTOPLAMTUTAR").asMoney(), para("24.00"));
    kapat(*f);
}

// Taking the lines over is one action: a write failing at the fourth line or
// at the note's total stores none of them, and the screen shows the note as
// stored.
TEST_F(GiderPusulasiAktarimi, AFailedTransferStoresNoLineAndKeepsTheTotal)
{
    const struct {
        const char* ad;
        const char* tetik;
    } durumlar[] = {
        {"the fourth line", "BEFORE INSERT ON FTDEKONTDETAIL WHEN NEW.FTBELGEADI = 'KALEM 0-4'"},
        {"the total", "BEFORE UPDATE OF FTDTOPLAMTUTAR ON FTDEKONT"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const qint64 id = dekontEkle({{"FTDTESCILNO", "24340100IM000009"}, {"FTDTOPLAMTUTAR", "0"}});
        auto f = kayitliAc(id);
        goster(*f);
        db().exec(QStringLiteral("CREATE TRIGGER ARIZA %1 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                      .arg(QLatin1String(d.tetik)));
        mesajlar.clear();
        cevapla(2);
        f->GiderPusulasiAktar();
        db().exec(QStringLiteral("DROP TRIGGER ARIZA"));
        ASSERT_EQ(mesajlar.shown().size(), 1);
        EXPECT_TRUE(mesajlar.shown().front().startsWith(QStringLiteral("HATA"))) << mesajlar.shown().front().toStdString();
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL WHERE FTDEKONTID = %1").arg(id)), 0);
        EXPECT_EQ(f->Detay().recordCount(), 0);
        EXPECT_EQ(f->Dekont().field("FTDTOPLAMTUTAR").asMoney(), Money());
        kapat(*f);
    }
}

TEST_F(GiderPusulasiAktarimi, NothingWithoutRightNumberOrFile)
{
    struct Durum { int super; bool acik; const char* tescil; };
    for (const Durum& d : {Durum{0, false, "24340100IM000009"}, Durum{1, false, ""}, Durum{1, false, "YOK"}}) {
        dm().Kullanici.SuperKullanici = d.super;
        dm().Kullanici.GiderPusulasiAcik = d.acik;
        auto f = kayitliAc(dekontEkle({{"FTDTESCILNO", d.tescil}}));
        goster(*f);
        f->GiderPusulasiAktar();
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << d.tescil;
        EXPECT_EQ(f->Detay().recordCount(), 0);
        kapat(*f);
    }
}

// The line window's expense-supplier picker: it starts on the supplier already
// chosen, searches the name in Turkish capitals, and hands back the code and
// the name, or nothing when closed.
TEST_F(DekontDetayEkrani, ExpenseSupplierPickerSearchesPicksAndCloses)
{
    for (const auto& [kod, ad] : {std::pair{"T1", "ALFA LOJİSTİK"}, {"T2", "İZMİR LİMAN"}, {"T3", "BETA LİMAN"}})
        ekle("FTMASRAFFIRMA", {{"KOD1", kod}, {"ADI", QString::fromUtf8(ad)}});
    Dataset& ds = *dm().AQFTMasrafFirma;
    const auto kod = [&ds] { return ds.field(QStringLiteral("KOD1")).asString(); };
    {
        dm().SecilenMasrafFirmaKodu = QStringLiteral("T2");
        dm().SecilenMasrafFirmaAdi = QStringLiteral("ESKİ");
        TfrmMasrafTedarikciFirmaSec s(dm());
        s.show();
        EXPECT_EQ(kod(), "T2");
        EXPECT_EQ(dm().SecilenMasrafFirmaAdi, "");
        // Its window has no navigator, unlike the other code pickers.
        EXPECT_EQ(s.findChild<RecordNavigator*>(), nullptr);
        ds.first();
        QTest::keyClicks(s.EditAra, "li");
        EXPECT_EQ(s.EditAra->text(), QStringLiteral("Lİ"));
        EXPECT_EQ(kod(), "T2");
        s.BitBtnSonraki->click();
        EXPECT_EQ(kod(), "T3");
        s.BitBtnAra->click();
        EXPECT_EQ(kod(), "T2");
        s.BitBtnSonraki->click();
        s.BitBtnSec->click();
        EXPECT_EQ(s.result(), QDialog::Accepted);
        EXPECT_EQ(dm().SecilenMasrafFirmaKodu, "T3");
        EXPECT_EQ(dm().SecilenMasrafFirmaAdi, QStringLiteral("BETA LİMAN"));
    }
    EXPECT_FALSE(ds.isOpen());
    // An unknown code starts on the first supplier; "&Kapat" hands back nothing.
    dm().SecilenMasrafFirmaKodu = QStringLiteral("T9");
    TfrmMasrafTedarikciFirmaSec s(dm());
    s.show();
    EXPECT_EQ(kod(), "T1");
    s.BitBtnKapat->click();
    EXPECT_EQ(s.result(), QDialog::Rejected);
    EXPECT_EQ(dm().SecilenMasrafFirmaKodu, "");
    EXPECT_EQ(dm().SecilenMasrafFirmaAdi, "");
}

} // namespace
} // namespace test_dekont_detay_ekrani
