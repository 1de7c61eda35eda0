// The invoice screen's small commands and field helpers, driven on the screen
// with the pick lists and side windows answered in their place.

#include "FaturaEkraniTestDb.h"
#include "TestSaati.h"

#include "core/helpers/GiderPusulasiYetkisi.h"
#include "core/numbering/EFaturaNumarasi.h"
#include "invoicing/screen/commands/FaturaAlanKurallari.h"
#include "invoicing/screen/commands/FaturaEkranKomutlari.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/MoneyEdit.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryFile>
#include <QWheelEvent>

namespace test_fatura_ekran_komutlari {
using namespace kf;

namespace {

TEST(FaturaAlanKurallari, GercekKisiAdiSonBosluktanBolunur)
{
    struct Durum { const char* ad; const char* adi; const char* soyadi; };
    const Durum durumlar[] = {
        {"AHMET MEHMET YILMAZ", "AHMET MEHMET", "YILMAZ"},
        {"  AYŞE   KAYA  ", "AYŞE", "KAYA"},
        {"CEMİLE", "CEMİLE", ""},
    };
    for (const Durum& d : durumlar) {
        const auto [adi, soyadi] = GercekKisiAdiBol(QString::fromUtf8(d.ad));
        EXPECT_EQ(adi, QString::fromUtf8(d.adi)) << d.ad;
        EXPECT_EQ(soyadi, QString::fromUtf8(d.soyadi)) << d.ad;
    }
}

TEST(FaturaAlanKurallari, TekerlekVeYetki)
{
    EXPECT_EQ(wheelStep(120), -8);
    EXPECT_EQ(wheelStep(-120), 8);
    EXPECT_EQ(wheelStep(13), 0);
    EXPECT_FALSE(GiderPusulasiYetkisi(0, false));
    EXPECT_FALSE(GiderPusulasiYetkisi(2, false));
    EXPECT_TRUE(GiderPusulasiYetkisi(1, false));
    EXPECT_TRUE(GiderPusulasiYetkisi(0, true));
}

class FaturaEkranKomutlariTest : public test::FaturaEkraniTest {
protected:
    struct Istek {
        QString dugme;
        QString mevcut;
    };
    std::vector<Istek> istekler;
    QString cevap; // what the pick list answers ("" = closed without a choice)

    std::unique_ptr<TfrmFatura> ac(int yerlesim, QVariantMap ek = {}, int tur = 0)
    {
        auto f = kayitliAc(faturaEkle(tur, yerlesim, std::move(ek)));
        komutlar(*f).Pencereler.Secim = [this](const SecimDugmesi& d, const QString& mevcut) {
            istekler.push_back({QString::fromLatin1(d.dugme), mevcut});
            return cevap.isEmpty() ? mevcut : cevap;
        };
        goster(*f);
        return f;
    }

    static FaturaEkranKomutlari& komutlar(TfrmFatura& f)
    {
        auto* k = f.findChild<FaturaEkranKomutlari*>();
        EXPECT_NE(k, nullptr);
        return *k;
    }

    static QAbstractButton* dugme(TfrmFatura& f, const char* ad)
    {
        auto* b = f.Bilesen<QAbstractButton>(QString::fromLatin1(ad));
        EXPECT_NE(b, nullptr) << ad;
        return b;
    }

    // Wholly in the visible part of the scroll box.
    static bool gorunuyor(QScrollArea* kutu, QWidget* w)
    {
        const QPoint ust = w->mapTo(kutu->viewport(), QPoint(0, 0));
        return ust.y() >= 0 && ust.y() + w->height() <= kutu->viewport()->height();
    }

    static QString alan(TfrmFatura& f, const char* sutun) { return f.Fatura().field(QString::fromLatin1(sutun)).asString(); }

    static void odakla(QWidget* w)
    {
        w->setFocus();
        QCoreApplication::processEvents();
    }
};

TEST_F(FaturaEkranKomutlariTest, PickButtonsWriteTheChoiceAndKeepTheValueWithoutOne)
{
    ekle("GUMRUKLER", {{"KODU", "350100"}, {"ADI", QStringLiteral("İZMİR GÜMRÜĞÜ")}});
    auto f = ac(0);

    cevap = QStringLiteral("350100");
    dugme(*f, "Button3")->click();
    ASSERT_EQ(istekler.size(), 1u);
    EXPECT_EQ(istekler[0].mevcut, "340100");
    EXPECT_EQ(alan(*f, "FTGUMRUGU"), "350100");
    EXPECT_EQ(f->Bilesen<QLineEdit>("EditGumrukAdi")->text(), QStringLiteral("İZMİR GÜMRÜĞÜ"));

    cevap.clear();
    dugme(*f, "Button3")->click();
    EXPECT_EQ(alan(*f, "FTGUMRUGU"), "350100");

    // F4 in the customs office runs its pick button.
    odakla(f->AlanWidget("FTGUMRUGU"));
    EXPECT_TRUE(komutlar(*f).SecimTusu());
    EXPECT_EQ(istekler.size(), 3u);
}

TEST_F(FaturaEkranKomutlariTest, TypedCodesShowTheirNamesOnLeaving)
{
    ekle("GUMRUKLER", {{"KODU", "350100"}, {"ADI", QStringLiteral("İZMİR GÜMRÜĞÜ")}});
    ekle("KDVISTISNALARI", {{"KODU", "301"}, {"ADI", QStringLiteral("MAL İHRACATI")}});
    struct Durum {
        int tur, yerlesim;
        const char* sutun;
        const char* kod;
        const char* adKutusu;
        const char* ad;
    };
    const Durum durumlar[] = {
        {0, 0, "FTGUMRUGU", "350100", "EditGumrukAdi", "İZMİR GÜMRÜĞÜ"},
        {0, 0, "FTGUMRUGU", "999999", "EditGumrukAdi", ""}, // the stored office's name goes
        {0, 0, "FTKOMISYONTIPIKODU", "K2", "EditKomisyonTipiAdi", "İTHALAT"}, // a seeded type
        {0, 3, "FTGELDIGIGITTIGIULKE", "052", "Edit8", "TÜRKİYE"},
        {1, 3, "EFKDVISTISNAKODU", "301", "Edit4", "MAL İHRACATI"},
    };
    for (const Durum& d : durumlar) {
        auto f = ac(d.yerlesim, {{"EFFATURAISLEMTIPI", 3}}, d.tur);
        auto* e = qobject_cast<QLineEdit*>(f->AlanWidget(QString::fromLatin1(d.sutun)));
        ASSERT_NE(e, nullptr) << d.sutun;
        ASSERT_TRUE(e->isEnabled() && !e->isReadOnly()) << d.sutun;
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(d.kod));
        QTest::keyClick(e, Qt::Key_Return); // leaving the edit finishes it the same way
        EXPECT_EQ(alan(*f, d.sutun), QString::fromLatin1(d.kod));
        EXPECT_EQ(f->Bilesen<QLineEdit>(QString::fromLatin1(d.adKutusu))->text(), QString::fromUtf8(d.ad))
            << d.sutun << " " << d.kod;
    }
}

TEST_F(FaturaEkranKomutlariTest, VehiclePickStoresTheNameAndStartsEmpty)
{
    auto f = ac(1, {{"FTGETIRENVASITA", QStringLiteral("GEMİ")}});
    cevap.clear();
    dugme(*f, "Button4")->click();
    ASSERT_EQ(istekler.size(), 1u);
    EXPECT_TRUE(istekler[0].mevcut.isEmpty());
    EXPECT_EQ(alan(*f, "FTGETIRENVASITA"), QStringLiteral("GEMİ"));

    cevap = QStringLiteral("KARAYOLU TAŞITI");
    const SecimDugmesi* d = SecimDugmesiBul("Button4");
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->donecek, "ADI");
    dugme(*f, "Button4")->click();
    EXPECT_EQ(alan(*f, "FTGETIRENVASITA"), QStringLiteral("KARAYOLU TAŞITI"));
}

TEST_F(FaturaEkranKomutlariTest, FirmPickCopiesTheFirmAndTheClearEmptiesItsAddress)
{
    auto f = ac(0, {{"FTADRESID", 0}, {"FTADI", ""}, {"FTVERGINO", ""}});
    cevap = QString::number(firmaId);
    dugme(*f, "Button1")->click();
    EXPECT_EQ(istekler.at(0).mevcut, "0");
    EXPECT_EQ(alan(*f, "FTADI"), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    EXPECT_EQ(alan(*f, "FTVERGINO"), "1234567890");

    dugme(*f, "Button2")->click();
    EXPECT_EQ(f->Fatura().field("FTADRESID").asInteger(), 0);
    for (const char* s : {"FTADI", "FTCADDE", "FTPOSTAKODU", "FTILILCE", "FTVERGIDAIRESI", "FTVERGINO"})
        EXPECT_TRUE(alan(*f, s).isEmpty()) << s;
}

TEST_F(FaturaEkranKomutlariTest, PickKeyFollowsTheFreeRowsOfTheLayout)
{
    auto f = ac(4);
    int secimler = 0;
    f->KalemPencereleri.secim = [&](const QString&) { ++secimler; };
    f->KalemPencereleri.onay = [] { return 0; };
    for (int satir : {3, 10}) {
        odakla(f->SerbestSatir(satir)->aciklama);
        EXPECT_TRUE(komutlar(*f).SecimTusu()) << satir;
    }
    EXPECT_EQ(secimler, 2);
    for (int satir : {11, 14}) {
        odakla(f->SerbestSatir(satir)->aciklama);
        EXPECT_FALSE(komutlar(*f).SecimTusu()) << satir;
    }
    EXPECT_EQ(secimler, 2);
    EXPECT_TRUE(istekler.empty());
}

TEST_F(FaturaEkranKomutlariTest, GercekKisiSplitsTheFirmNameOnce)
{
    auto f = ac(0, {{"FTADI", QStringLiteral("AHMET MEHMET YILMAZ")}});
    auto* kutu = f->Bilesen<QCheckBox>("DBCheckBoxGercekKisi");
    ASSERT_NE(kutu, nullptr);
    kutu->click();
    EXPECT_EQ(alan(*f, "FTGERCEKKISIADI"), "AHMET MEHMET");
    EXPECT_EQ(alan(*f, "FTGERCEKKISISOYADI"), "YILMAZ");
    kutu->click();
    EXPECT_TRUE(alan(*f, "FTGERCEKKISIADI").isEmpty());
    EXPECT_TRUE(alan(*f, "FTGERCEKKISISOYADI").isEmpty());

    // A name already typed is left alone.
    f->Fatura().field("FTGERCEKKISISOYADI").setString("KAYA");
    kutu->click();
    EXPECT_TRUE(alan(*f, "FTGERCEKKISIADI").isEmpty());
    EXPECT_EQ(alan(*f, "FTGERCEKKISISOYADI"), "KAYA");
}

TEST_F(FaturaEkranKomutlariTest, SpendingUnitButtonsNeedAFirm)
{
    db().exec("UPDATE ADRES SET EFHARCAMABIRIMI = :A, EFHARCAMABIRIMIVKN = '1111111111', "
              "EFHARCAMABIRIMIIL = :I, EFHARCAMABIRIMIULKE = '052'",
              {{"A", QStringLiteral("İL MÜDÜRLÜĞÜ")}, {"I", QStringLiteral("ANKARA")}});
    // A KAMU e-Fatura: the spending unit's block is open.
    auto f = ac(0, {{"FTADRESID", 0}, {"EFATURATEMELTICARI", 2}}, 1);
    dugme(*f, "BitBtn15")->click();
    dugme(*f, "BitBtn16")->click();
    EXPECT_TRUE(alan(*f, "EFAKSIRKETADI").isEmpty());

    f->Fatura().field("FTADRESID").setInteger(firmaId);
    dugme(*f, "BitBtn15")->click();
    EXPECT_EQ(alan(*f, "EFAKSIRKETADI"), QStringLiteral("İL MÜDÜRLÜĞÜ"));
    EXPECT_EQ(alan(*f, "EFAKVERGINO"), "1111111111");
    EXPECT_EQ(alan(*f, "EFAKSEHIR"), QStringLiteral("ANKARA"));
    EXPECT_EQ(f->Bilesen<QLineEdit>("Edit3")->text(), QStringLiteral("TÜRKİYE"));
    dugme(*f, "BitBtn16")->click();
    EXPECT_EQ(alan(*f, "EFAKSIRKETADI"), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    EXPECT_EQ(alan(*f, "EFAKVERGINO"), "1234567890");
    EXPECT_EQ(alan(*f, "EFAKSEHIR"), QStringLiteral("İZMİR"));
}

TEST_F(FaturaEkranKomutlariTest, ExpenseNotesOpenOnlyWithRightsAndAFile)
{
    const qint64 dosya = ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 77}});
    int acilan = 0;
    auto f = ac(0, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 77}});
    QAbstractButton* bir = dugme(*f, "SpeedButton6");
    EXPECT_FALSE(bir->isEnabled());
    {
        ScreenRegistration kayit(QString::fromLatin1(kGiderPusulasiEkrani), [&](QWidget*, QVariantMap& alanlar) {
            ++acilan;
            EXPECT_EQ(alanlar.value("FaturaDekont").toString(), "Fatura");
            EXPECT_TRUE(dm().AQGiderPusulasi->isOpen());
            EXPECT_EQ(dm().AQGiderPusulasi->param("DOSYAID").toLongLong(), dosya);
            return 1;
        });
        EXPECT_TRUE(bir->isEnabled());
        dm().Kullanici.SuperKullanici = 0;
        dm().Kullanici.GiderPusulasiAcik = false;
        bir->click();
        EXPECT_EQ(acilan, 0);

        dm().Kullanici.GiderPusulasiAcik = true;
        bir->click();
        EXPECT_EQ(acilan, 1);
        EXPECT_FALSE(dm().AQGiderPusulasi->isOpen());

        f->Fatura().field("FTDOSYANO").setInteger(78); // names no file
        bir->click();
        f->Fatura().field("FTDOSYANO").clear();
        bir->click();
        EXPECT_EQ(acilan, 1);
    }
    EXPECT_FALSE(bir->isEnabled());
}

TEST_F(FaturaEkranKomutlariTest, WheelNotchScrollsEightPixels)
{
    auto f = ac(3);
    f->resize(900, 400);
    QCoreApplication::processEvents();
    QScrollBar* bar = f->ScrollBox1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 200);
    bar->setValue(100);
    QWidget* vp = f->ScrollBox1->viewport();
    const QPointF p(10, 10);
    QWheelEvent asagi(p, vp->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(vp, &asagi);
    EXPECT_EQ(bar->value(), 108);
    QWheelEvent yukari(p, vp->mapToGlobal(p), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(vp, &yukari);
    EXPECT_EQ(bar->value(), 91);

    // Entering a header field goes to the top; a free row's description is
    // brought into sight, and not past it to the bottom, which at this height
    // does not show it.
    QWidget* aciklama = f->SerbestSatir(2)->aciklama;
    odakla(aciklama);
    EXPECT_TRUE(gorunuyor(f->ScrollBox1, aciklama));
    EXPECT_LT(bar->value(), bar->maximum());
    odakla(f->AlanWidget("FTFATURANO"));
    EXPECT_EQ(bar->value(), 0);
    dugme(*f, "SpeedButton1")->click();
    EXPECT_EQ(bar->value(), std::min(400, bar->maximum()));
}

// At 1024 × 768 the e-invoice forms carry their own block under the rows, so
// scrolling to the bottom would throw a clicked row out from under the
// pointer (and the next click into "Ödeme Not"): a click into a free row's
// description, code or amount leaves the row where it was. The paper form's
// bottom still shows the rows, and there the totals come into view.
TEST_F(FaturaEkranKomutlariTest, AClickedFreeRowStaysUnderThePointer)
{
    struct Durum { int tur; const char* ad; };
    for (const Durum d : {Durum{1, "e-Fatura"}, Durum{2, "e-Arşiv"}, Durum{0, "kağıt"}}) {
        SCOPED_TRACE(d.ad);
        auto f = ac(3, {}, d.tur);
        f->resize(1024, 738);
        QCoreApplication::processEvents();
        QScrollArea* kutu = f->ScrollBox1;
        QScrollBar* bar = kutu->verticalScrollBar();
        const SerbestSatirWidgetlari* satir = f->SerbestSatir(1);
        ASSERT_NE(satir, nullptr);
        for (QWidget* w : {static_cast<QWidget*>(satir->aciklama), static_cast<QWidget*>(satir->kod),
                           static_cast<QWidget*>(satir->tutar)}) {
            f->AlanWidget("FTFATURANO")->setFocus();
            bar->setValue(0);
            kutu->ensureWidgetVisible(w);
            QCoreApplication::processEvents();
            const QPoint once = w->mapTo(kutu->viewport(), QPoint(0, 0));
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
            QCoreApplication::processEvents();
            ASSERT_TRUE(w->hasFocus()) << w->objectName().toStdString();
            const QPoint sonra = w->mapTo(kutu->viewport(), QPoint(0, 0));
            EXPECT_TRUE(gorunuyor(kutu, w)) << w->objectName().toStdString();
            if (d.tur > 0)
                EXPECT_EQ(sonra, once) << w->objectName().toStdString();
            else
                EXPECT_EQ(bar->value(), bar->maximum()) << w->objectName().toStdString();
        }
    }
}

TEST_F(FaturaEkranKomutlariTest, TodayButtonAsksBeforeOverwritingADate)
{
    auto f = ac(0, {{"FTTESCILTARIHI", QVariant()}});
    test::TestSaati{QDate(2024, 6, 1)}.kur(*f);
    dugme(*f, "SpeedButton3")->click();
    EXPECT_EQ(f->Fatura().field("FTTESCILTARIHI").asDateTime(), QDateTime(QDate(2024, 6, 1), QTime(0, 0)));

    test::TestSaati{QDate(2024, 6, 2)}.kur(*f);
    mesajlar.expectQuestion("Tarih bilgisi üzerine günün tarihi yeniden yazılsın mı?", false);
    dugme(*f, "SpeedButton3")->click();
    EXPECT_EQ(f->Fatura().field("FTTESCILTARIHI").asDateTime().date(), QDate(2024, 6, 1));
    mesajlar.expectQuestion("Tarih bilgisi üzerine günün tarihi yeniden yazılsın mı?", true);
    dugme(*f, "SpeedButton3")->click();
    EXPECT_EQ(f->Fatura().field("FTTESCILTARIHI").asDateTime().date(), QDate(2024, 6, 2));
}

TEST_F(FaturaEkranKomutlariTest, FixedCommissionIsTakenAndTotalled)
{
    db().exec("UPDATE FTSABIT SET FTSABITKOMISYONTUTARI = 2500");
    auto f = ac(0);
    dugme(*f, "Button34")->click();
    EXPECT_EQ(f->Fatura().field("FTKOMISYONTUTARI").asMoney(), *Money::parse(QStringLiteral("2500")));
    EXPECT_EQ(f->Fatura().field("FTKDVTUTARI").asMoney(), *Money::parse(QStringLiteral("500")));
    EXPECT_EQ(f->Fatura().field("FTTOPLAMTUTAR").asMoney(), *Money::parse(QStringLiteral("3000")));
}

TEST_F(FaturaEkranKomutlariTest, CalculatorKeyServesOnlyTheFocusedWritableAmount)
{
    auto f = ac(3);
    std::vector<QWidget*> acilan;
    MoneyEdit::setCalculator([&](MoneyEdit* e) -> std::optional<QString> {
        acilan.push_back(e);
        return QStringLiteral("18,00");
    });
    auto* kdv = qobject_cast<MoneyEdit*>(f->AlanWidget("FTKDV"));
    auto* toplam = qobject_cast<MoneyEdit*>(f->AlanWidget("FTONTOPLAMTUTAR")); // read-only
    ASSERT_TRUE(kdv && toplam);
    odakla(kdv);
    QTest::keyClick(kdv, Qt::Key_F10);
    odakla(toplam);
    QTest::keyClick(toplam, Qt::Key_F10);
    MoneyEdit::setCalculator({});
    EXPECT_EQ(acilan, std::vector<QWidget*>{kdv});
    EXPECT_EQ(f->Fatura().field("FTKDV").asDecimal(), 18.0L);
}

TEST_F(FaturaEkranKomutlariTest, SideTableButtonsOpenTheirWindowsAndIbanFillsThePayment)
{
    const qint64 id = faturaEkle(1, 0);
    ekle("FTPROJEKODU", {{"FTFATURAID", id}, {"KODU", "PRJ-1"}});
    auto f = kayitliAc(id);
    auto& k = komutlar(*f);
    std::vector<std::pair<char, bool>> acilan; // window, DM1's "new" flag as it opened
    k.Pencereler.ProjeKoduGir = [&](bool) { acilan.push_back({'P', dm().YeniProjeKodu}); };
    k.Pencereler.FirmaReferansGir = [&](bool) { acilan.push_back({'R', dm().YeniFirmaReferans}); };
    k.Pencereler.EkDosyalar = [&] { acilan.push_back({'E', false}); };
    k.Pencereler.IbanSec = [] { return std::optional<IbanSecimi>(IbanSecimi{"TR120006400000112345678901", 2, "30 GÜN"}); };
    goster(*f);

    dugme(*f, "BitBtn6")->click();
    dugme(*f, "BitBtn8")->click();
    auto* kodlar = f->Bilesen<QTableView>("DBGrid1");
    ASSERT_NE(kodlar, nullptr);
    emit kodlar->doubleClicked(kodlar->model()->index(0, 0));
    auto* referanslar = f->Bilesen<QTableView>("DBGrid2");
    ASSERT_NE(referanslar, nullptr);
    emit referanslar->doubleClicked(QModelIndex()); // no reference: nothing opens
    k.EkDosyalarGoster();
    const std::vector<std::pair<char, bool>> beklenen{{'P', true}, {'R', true}, {'P', false}, {'E', false}};
    EXPECT_EQ(acilan, beklenen);

    k.IbanGetir();
    EXPECT_EQ(alan(*f, "EFIBAN"), "TR120006400000112345678901");
    EXPECT_EQ(f->Fatura().field("EFHESAPDOVIZ").asInteger(), 2);
    EXPECT_EQ(alan(*f, "EFODEMENOT"), QStringLiteral("30 GÜN"));
    EXPECT_EQ(alan(*f, "EFODEMESEKLIKODU"), "30");
    k.Pencereler.IbanSec = [] { return std::optional<IbanSecimi>(); };
    k.IbanGetir();
    EXPECT_EQ(alan(*f, "EFIBAN"), "TR120006400000112345678901");
}

TEST_F(FaturaEkranKomutlariTest, SideRowDeletesAskOnlyWhenThereIsARow)
{
    const qint64 id = faturaEkle(0, 0);
    ekle("FTPROJEKODU", {{"FTFATURAID", id}, {"KODU", "PRJ-1"}});
    auto f = kayitliAc(id);
    goster(*f);
    dugme(*f, "BitBtn9")->click(); // no references: nothing asked
    mesajlar.expectQuestion("Proje kodu silinecek mi?", false);
    dugme(*f, "BitBtn7")->click();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTPROJEKODU"), 1);
    mesajlar.expectQuestion("Proje kodu silinecek mi?", true);
    dugme(*f, "BitBtn7")->click();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTPROJEKODU"), 0);
    dugme(*f, "BitBtn7")->click();
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
}

TEST_F(FaturaEkranKomutlariTest, FileNumberMustBeANumber)
{
    auto f = ac(0);
    auto* no = f->Bilesen<QLineEdit>("DBEditDosyaNo");
    ASSERT_NE(no, nullptr);
    no->setText("12A");
    komutlar(*f).DosyaNoCikildi();
    no->setText(" ");
    komutlar(*f).DosyaNoCikildi();
    no->setText("123");
    komutlar(*f).DosyaNoCikildi();
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: Dosya no sayısal bir değer olmalıdır!"});
}

TEST_F(FaturaEkranKomutlariTest, ScannedInvoicePathIsChosenClearedAndOpenedWhenItExists)
{
    auto f = ac(4);
    QTemporaryFile dosya;
    ASSERT_TRUE(dosya.open());
    QStringList acilan;
    komutlar(*f).Pencereler.DosyaSec = [&](const QString&) { return dosya.fileName(); };
    komutlar(*f).Pencereler.DosyaAc = [&](const QString& d) { acilan << d; };
    dugme(*f, "SpeedButton27")->click();
    EXPECT_EQ(alan(*f, "FTFATURAPATH"), dosya.fileName());
    komutlar(*f).FaturaDosyasiAc();
    EXPECT_EQ(acilan, QStringList{dosya.fileName()});
    f->Fatura().field("FTFATURAPATH").setString(dosya.fileName() + ".yok");
    komutlar(*f).FaturaDosyasiAc();
    EXPECT_EQ(acilan.size(), 1);
    dugme(*f, "SpeedButton28")->click();
    EXPECT_TRUE(alan(*f, "FTFATURAPATH").isEmpty());
}

TEST_F(FaturaEkranKomutlariTest, FreeRowUnlockAndTheNote)
{
    auto f = ac(3, {{"FTSERBEST2TC", 1}, {"FTSERBEST2STR", QStringLiteral("ARDİYE")}});
    const SerbestSatirWidgetlari* s = f->SerbestSatir(2);
    ASSERT_TRUE(s && s->aciklama && s->kilitAc);
    EXPECT_TRUE(s->aciklama->isReadOnly());
    s->kilitAc->click();
    EXPECT_FALSE(f->Fatura().field("FTSERBEST2TC").asBoolean());
    EXPECT_FALSE(s->aciklama->isReadOnly());

    QStringList notlar;
    komutlar(*f).Pencereler.Not = [&](const QString& tur) { notlar << tur; };
    dugme(*f, "AdvGlowButton4")->click();
    EXPECT_EQ(notlar, QStringList{"FATURA"});

    // Letters typed into the screen's edits become upper case, but not in the exceptions.
    auto* ithalatci = qobject_cast<QLineEdit*>(f->AlanWidget("FTITHALATCIIHRACACATCI"));
    ASSERT_NE(ithalatci, nullptr);
    odakla(ithalatci);
    QTest::keyClicks(ithalatci, "izmir");
    EXPECT_EQ(ithalatci->text(), QStringLiteral("İZMİR"));
}

TEST_F(FaturaEkranKomutlariTest, NumberProposalForANewEInvoice)
{
    auto f = yeniAc(2);
    goster(*f);
    const qint64 no = f->Fatura().field("FTFATURANO").asInteger();
    ASSERT_GT(no, 0);
    f->Fatura().field("FTFATURANO").clear();
    f->Fatura().field("EFATURAINVOICEID").setString("");
    dugme(*f, "BitBtn3")->click();
    const int yil = f->Fatura().field("FTFATURATARIHI").asDateTime().date().year();
    EXPECT_EQ(f->Fatura().field("FTFATURANO").asInteger(), no);
    EXPECT_EQ(alan(*f, "EFATURAINVOICEID"), EFaturaNoOlustur(alan(*f, "FTFATURASERI"), quint16(yil), int(no)));
}

} // namespace
} // namespace test_fatura_ekran_komutlari
