// The invoice screen's copy from a customs file, driven through the screen:
// "No'dan Ge&tir" and "<< Dosya &Listele" save first and stop when the save
// did not store the invoice (a new invoice only once the copy can go on, so
// the stored-row commands stay off until then); an unknown file, an earlier
// invoice and the
// project-control message; layout 0's references replaced at once; and the
// customs-file search with its filters and choice.
#include "Bekle.h"
#include "FaturaEkraniTestDb.h"
#include "AramaEkraninda.h"
#include "KelvoDosyalari.h"

#include "invoicing/copy/TfrmKelvoDosyaArastir.h"
#include "platform/Dialect.h"
#include "platform/Select.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace test_dosya_kopyasi_ekrani {
using namespace kf;
using namespace kf::test;

namespace {

const QString kOncekiFatura = QStringLiteral("fatura no ile bu beyanname için zaten fatura kesilmiş!");
const QString kKapanisSorusu = QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?");

// Passes every message on, noting whether a stored-row command was on while a
// question was showing.
class SoruGozcusu : public MessageSink {
public:
    SoruGozcusu(ScriptedMessages& m, TfrmFatura& f) : m_(m), f_(f) { setMessageSink(this); }
    ~SoruGozcusu() override { birak(); }
    void birak() { setMessageSink(&m_); }
    void show(MessageKind tur, const QString& metin) override { m_.show(tur, metin); }
    bool ask(QuestionKind tur, const QString& metin) override
    {
        acikti = acikti || f_.AdvGlowButton1->isEnabled() || f_.AdvGlowButton2->isEnabled() ||
                 f_.AdvGlowButton6->isEnabled();
        return m_.ask(tur, metin);
    }
    bool acikti = false;

private:
    ScriptedMessages& m_;
    TfrmFatura& f_;
};

class DosyaKopyasiEkrani : public FaturaEkraniTest {
protected:
    std::unique_ptr<KelvoDosyalari> k;
    qint64 dosya15 = 0;

    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        db().exec("UPDATE FTSABIT SET FTFATURASERINO = 'A', FTFATURABASLANGICNO = 41, FTFATURANOTIPI = 0");
        k = std::make_unique<KelvoDosyalari>(db());
        k->kodlarVeFirmalar();
        dosya15 = k->dosya();
        k->kalemler(dosya15, {"845710100000", "520812160000"});
        k->referanslar(dosya15, {"PO-2024-11", "PO-2024-12"}, {"PRJ-01"});
        k->cevap(dosya15, 1, {{"40", "20850.08"}});
    }

    static void tikla(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static QAbstractButton* dugme(TfrmFatura& f, const char* ad) { return f.Bilesen<QAbstractButton>(QString::fromLatin1(ad)); }
    QStringList referanslar(const QString& tablo, const QString& sutun)
    {
        QStringList r;
        for (QSqlQuery q = db().query(Select{.columns = sutun, .from = {tablo}, .orderBy = {OrderTerm::byText(sutun)}}); q.next();)
            r << q.value(0).toString();
        return r;
    }
    static QString alan(TfrmFatura& f, const char* sutun) { return f.Fatura().field(QString::fromLatin1(sutun)).asString(); }

    static QStringList satirlar(TfrmKelvoDosyaArastir& a)
    {
        QStringList s;
        for (int i = 0; i < a.DBGrid1->model()->rowCount(); ++i)
            s << a.DBGrid1->model()->index(i, 0).data().toString();
        return s;
    }
};

TEST_F(DosyaKopyasiEkrani, NodanGetirSavesNumbersAndCopies)
{
    auto f = yeniAc(0);
    goster(*f);
    f->Fatura().field("FTDOSYAYIL").setInteger(2024);
    f->Fatura().field("FTDOSYANO").setInteger(15);
    tikla(dugme(*f, "BitBtn5"));
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join('|').toStdString();

    // Saved and numbered before the copy; the copy itself waits for the next save.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA"), 1);
    EXPECT_EQ(alan(*f, "FTFATURANO"), "41");
    EXPECT_EQ(sayi("SELECT FTFATURABASLANGICNO FROM FTSABIT"), 42);
    EXPECT_EQ(deger("SELECT FTTESCILNO FROM FTFATURA").toString(), "");
    EXPECT_TRUE(f->Fatura().isModified());

    EXPECT_EQ(dm().SecilenKelvoDosyaNo, dosya15);
    EXPECT_EQ(dm().SecimYili, 2024);
    EXPECT_EQ(f->Fatura().field("FTADRESID").asInteger(), k->alici);
    EXPECT_EQ(alan(*f, "FTADI"), QStringLiteral("ANADOLU TEKSTİL SANAYİ A.Ş."));
    EXPECT_EQ(alan(*f, "FTVERGINO"), "0680012345");
    EXPECT_EQ(alan(*f, "FTITHALATCIIHRACACATCI"), "MÜLLER MASCHINENBAU GMBH");
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "24340100IM000015");
    EXPECT_EQ(alan(*f, "FTGTIPSATIR1"), "845710100000-520812160000");
    EXPECT_EQ(f->Fatura().field("FTBEYANNAMEKDVTUTARI").asMoney(), *Money::parse(u"20850.08"));
    EXPECT_EQ(f->Bilesen<QLineEdit>("EditGumrukAdi")->text(), QStringLiteral("İSTANBUL GÜMRÜĞÜ"));
    EXPECT_FALSE(dm().AQKelvoDosya->isOpen());
    // Layout 0: the file's references and project codes are the invoice's at once.
    EXPECT_EQ(referanslar("FTFIRMAREFERANS", "FIRMAREFERANSNO"), (QStringList{"PO-2024-11", "PO-2024-12"}));
    EXPECT_EQ(referanslar("FTPROJEKODU", "KODU"), QStringList{"PRJ-01"});
    EXPECT_EQ(dm().AQFtFirmaReferans->recordCount(), 2);

    // The second save stores the copy and keeps the number.
    tikla(f->BitBtn2);
    EXPECT_EQ(deger("SELECT FTTESCILNO FROM FTFATURA").toString(), "24340100IM000015");
    EXPECT_EQ(deger("SELECT FTFATURANO FROM FTFATURA").toInt(), 41);
    f->close();
}

TEST_F(DosyaKopyasiEkrani, FileHandedOverByTheMainWindowIsCopiedWhenTheScreenShows)
{
    auto f = yeniAc(0);
    f->SecilenDosyaYil = 2024;
    f->SecilenDosyaNo = 15;
    goster(*f);
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join('|').toStdString();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA"), 1);
    EXPECT_EQ(alan(*f, "FTFATURANO"), "41");
    EXPECT_EQ(dm().SecilenKelvoDosyaNo, dosya15);
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "24340100IM000015");
    EXPECT_EQ(f->Fatura().field("FTADRESID").asInteger(), k->alici);

    // A number the customs application does not know: the message, and the new invoice stays empty.
    auto g = yeniAc(0);
    g->SecilenDosyaYil = 2024;
    g->SecilenDosyaNo = 99;
    mesajlar.clear();
    goster(*g);
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: 2024/000099 numaralı Kelvo dosyası bulunamadı!"});
    EXPECT_EQ(alan(*g, "FTTESCILNO"), "");
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->close();
    g->close();
}

TEST_F(DosyaKopyasiEkrani, LayoutThreeShowsTheCountryNameOfTheCopiedCode)
{
    auto f = kayitliAc(faturaEkle(0, 3, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}, {"FTGELDIGIGITTIGIULKE", "052"}}));
    goster(*f);
    EXPECT_EQ(f->Bilesen<QLineEdit>("Edit8")->text(), QStringLiteral("TÜRKİYE"));
    tikla(dugme(*f, "BitBtn5"));
    EXPECT_EQ(alan(*f, "FTGELDIGIGITTIGIULKE"), "004");
    EXPECT_EQ(f->Bilesen<QLineEdit>("Edit8")->text(), QStringLiteral("ALMANYA"));
    // Only layout 0 keeps references: the invoice's stay untouched.
    EXPECT_EQ(referanslar("FTFIRMAREFERANS", "FIRMAREFERANSNO"), QStringList{});
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->close();
}

TEST_F(DosyaKopyasiEkrani, CopyingAgainReplacesReferencesEvenWhenClosedWithoutSaving)
{
    const qint64 ikinci = k->dosya({{"DOSYANO", 16}, {"TESCILNO", "24340100IM000016"}});
    k->referanslar(ikinci, {"PO-2024-99"}, {});
    auto f = kayitliAc(faturaEkle(0, 0, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}}));
    goster(*f);
    tikla(dugme(*f, "BitBtn5"));
    ASSERT_EQ(referanslar("FTFIRMAREFERANS", "FIRMAREFERANSNO").size(), 2);
    f->Fatura().field("FTDOSYANO").setInteger(16);
    tikla(dugme(*f, "BitBtn5"));
    EXPECT_EQ(referanslar("FTFIRMAREFERANS", "FIRMAREFERANSNO"), QStringList{"PO-2024-99"});
    EXPECT_EQ(referanslar("FTPROJEKODU", "KODU"), QStringList{});
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "24340100IM000016");
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->close();
    EXPECT_EQ(referanslar("FTFIRMAREFERANS", "FIRMAREFERANSNO"), QStringList{"PO-2024-99"});
    EXPECT_EQ(deger("SELECT FTTESCILNO FROM FTFATURA").toString(), "24340100IM000015");
}

TEST_F(DosyaKopyasiEkrani, FirmUnderProjectControlWithoutFileReferencesIsWarned)
{
    ekle("PROJEFIRMAKONTROL", {{"FIRMAID", k->alici}});
    const qint64 referanssiz = k->dosya({{"DOSYANO", 16}});
    auto f = kayitliAc(faturaEkle(0, 0, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}}));
    goster(*f);
    tikla(dugme(*f, "BitBtn5"));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    f->Fatura().field("FTDOSYANO").setInteger(16);
    tikla(dugme(*f, "BitBtn5"));
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral(
                                    "HATA: Bu firma proje ilişkilendirmede kontrole tabi bir firmadır! Beyanname üzerinde "
                                    "FİRMA REFERANS bilgi(leri) girilmemiş. Lütfen kontrol ediniz.")});
    // The copy went on.
    EXPECT_EQ(dm().SecilenKelvoDosyaNo, referanssiz);
    EXPECT_EQ(f->Fatura().field("FTADRESID").asInteger(), k->alici);
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->close();
}

TEST_F(DosyaKopyasiEkrani, UnknownFileNumberShowsTheMessageAndChangesNothing)
{
    auto f = kayitliAc(faturaEkle(0, 1, {{"FTDOSYAYIL", 2024}, {"FTDOSYANO", 77}}));
    goster(*f);
    dm().SecilenKelvoDosyaNo = 5;
    tikla(dugme(*f, "BitBtn5"));
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: 2024/000077 numaralı Kelvo dosyası bulunamadı!"});
    EXPECT_EQ(dm().SecilenKelvoDosyaNo, 5);
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "24340100IM000123");
    EXPECT_EQ(f->Fatura().field("FTADRESID").asInteger(), firmaId);
    EXPECT_FALSE(f->Fatura().isModified());
    QWidget* dosyaNo = f->Bilesen("DBEditDosyaNo");
    EXPECT_TRUE(f->focusWidget() == dosyaNo);
    // Without a year or a number the command does nothing at all, not even the save.
    f->Fatura().field("FTDOSYANO").clear();
    f->Fatura().field("FTCADDE").setString("YENİ ADRES");
    mesajlar.clear();
    tikla(dugme(*f, "BitBtn5"));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    EXPECT_EQ(deger("SELECT FTCADDE FROM FTFATURA").toString(), "");
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->close();
}

TEST_F(DosyaKopyasiEkrani, EarlierInvoiceOfTheFileAsksAndNoEmptiesTheFileNumber)
{
    faturaEkle(0, 0, {{"FTFATURANO", 9}, {"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}, {"FTIPTAL", 1}});
    const qint64 canli = faturaEkle(0, 0, {{"FTFATURANO", 12}, {"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}});
    auto f = kayitliAc(faturaEkle(0, 1, {{"FTFATURANO", 13}, {"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}}));
    goster(*f);
    mesajlar.expectQuestion(QStringLiteral("A 12 (05.03.2024 14:30:15) ") + kOncekiFatura, false);
    tikla(dugme(*f, "BitBtn5"));
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
    EXPECT_TRUE(f->Fatura().field("FTDOSYANO").isNull());
    EXPECT_EQ(dm().SecilenKelvoDosyaNo, 0);
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "24340100IM000123");

    // Yes copies; with the earlier invoice void there is no question at all.
    f->Fatura().field("FTDOSYANO").setInteger(15);
    mesajlar.expectQuestion(kOncekiFatura, true);
    tikla(dugme(*f, "BitBtn5"));
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "24340100IM000015");
    db().exec("UPDATE FTFATURA SET FTIPTAL = 1 WHERE FTFATURAID = :ID", {{"ID", canli}});
    f->Fatura().field("FTTESCILNO").setString("X");
    tikla(dugme(*f, "BitBtn5"));
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "24340100IM000015");
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->close();
}

// What runs on a new invoice before it is stored leaves preview, print and
// attachments off and stores nothing; a copy the user goes on with stores the
// invoice, after the earlier-invoice question, and turns them on.
TEST_F(DosyaKopyasiEkrani, NewInvoiceKeepsStoredRowCommandsOffUntilStored)
{
    faturaEkle(0, 0, {{"FTFATURANO", 12}, {"FTDOSYAYIL", 2024}, {"FTDOSYANO", 15}});
    const int onceki = sayi("SELECT COUNT(*) FROM FTFATURA");
    struct Durum {
        const char* ad;
        std::function<void(TfrmFatura&)> yap;
    };
    const Durum durumlar[] = {
        {"file number unknown", [&](TfrmFatura& f) {
             f.Fatura().field("FTDOSYANO").setInteger(99);
             tikla(dugme(f, "BitBtn5"));
         }},
        {"earlier invoice, No", [&](TfrmFatura& f) {
             f.Fatura().field("FTDOSYANO").setInteger(15);
             mesajlar.expectQuestion(kOncekiFatura, false);
             tikla(dugme(f, "BitBtn5"));
         }},
        {"search closed", [&](TfrmFatura& f) {
             aramaEkraninda([](TfrmKelvoDosyaArastir& a) { tikla(a.BitBtnKapat); });
             tikla(dugme(f, "BitBtn4"));
         }},
        {"search chosen, earlier invoice, No", [&](TfrmFatura& f) {
             aramaEkraninda([](TfrmKelvoDosyaArastir& a) { tikla(a.BitBtnSec); });
             mesajlar.expectQuestion(kOncekiFatura, false);
             tikla(dugme(f, "BitBtn4"));
         }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (int tur : {0, 1}) {
            auto f = yeniAc(tur);
            goster(*f);
            f->Fatura().field("FTDOSYAYIL").setInteger(2024);
            SoruGozcusu gozcu(mesajlar, *f);
            d.yap(*f);
            gozcu.birak();
            EXPECT_FALSE(gozcu.acikti) << "on while a question was showing";
            EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
            EXPECT_FALSE(f->AdvGlowButton1->isEnabled());
            EXPECT_FALSE(f->AdvGlowButton2->isEnabled());
            EXPECT_FALSE(f->AdvGlowButton6->isEnabled());
            EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA"), onceki);
            mesajlar.clear();
            mesajlar.expectQuestion(kKapanisSorusu, false);
            f->close();
        }
    }

    auto f = yeniAc(0);
    goster(*f);
    f->Fatura().field("FTDOSYAYIL").setInteger(2024);
    f->Fatura().field("FTDOSYANO").setInteger(15);
    SoruGozcusu gozcu(mesajlar, *f);
    mesajlar.expectQuestion(kOncekiFatura, true);
    tikla(dugme(*f, "BitBtn5"));
    gozcu.birak();
    EXPECT_FALSE(gozcu.acikti) << "on while the question was showing";
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA"), onceki + 1);
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "24340100IM000015");
    EXPECT_FALSE(dm().YeniFatura);
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->close();
}

TEST_F(DosyaKopyasiEkrani, SaveThatStopsStopsTheCopy)
{
    auto f = yeniAc(0);
    goster(*f);
    f->Fatura().field("FTKDV").setMoney(Money());
    f->Fatura().field("FTDOSYAYIL").setInteger(2024);
    f->Fatura().field("FTDOSYANO").setInteger(15);
    mesajlar.expectQuestion(QStringLiteral("SATIŞ faturalarında KDV 0 ise"), false);
    tikla(dugme(*f, "BitBtn5"));
    aramaEkraninda([](TfrmKelvoDosyaArastir& a) { tikla(a.BitBtnSec); });
    mesajlar.expectQuestion(QStringLiteral("SATIŞ faturalarında KDV 0 ise"), false);
    tikla(dugme(*f, "BitBtn4"));
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA"), 0);
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "");
    EXPECT_EQ(dm().SecilenKelvoDosyaNo, 0);
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->close();
}

TEST_F(DosyaKopyasiEkrani, DosyaListeleCopiesTheFileChosenInTheSearch)
{
    k->dosya({{"DOSYANO", 16}, {"BEYANTURU", "EX"}, {"GONDERICIADRESID", k->alici}, {"ALICIADRESID", k->gonderici}});
    k->dosya({{"DOSYANO", 17}, {"GONDERICIADRESID", firmaId}, {"ALICIADRESID", firmaId}});
    auto f = yeniAc(0, 0, QString::number(k->alici));
    goster(*f);
    f->Fatura().field("FTDOSYAYIL").setInteger(2024);

    // Closed without a choice: nothing is copied, the new invoice is not stored.
    aramaEkraninda([](TfrmKelvoDosyaArastir& a) { tikla(a.BitBtnKapat); });
    tikla(dugme(*f, "BitBtn4"));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURA"), 0);
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "");
    EXPECT_FALSE(dm().AQKelvoDosya->isOpen());

    QStringList listelenen;
    aramaEkraninda([&](TfrmKelvoDosyaArastir& a) {
        // The invoice's firm and file year: its files as sender or receiver, newest first.
        listelenen = satirlar(a);
        a.DBGrid1->selectRow(1);
        tikla(a.BitBtnSec);
    });
    tikla(dugme(*f, "BitBtn4"));
    EXPECT_EQ(listelenen, (QStringList{"2024/000016", "2024/000015"}));
    EXPECT_EQ(dm().SecilenKelvoDosyaNo, dosya15);
    EXPECT_EQ(alan(*f, "FTTESCILNO"), "24340100IM000015");
    EXPECT_EQ(dm().SecimFirma, k->alici);
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join('|').toStdString();
    mesajlar.expectQuestion(kKapanisSorusu, false);
    f->close();
}

TEST_F(DosyaKopyasiEkrani, SearchScreenFiltersAndChoice)
{
    k->dosya({{"DOSYANO", 16}, {"GONDERICIADRESID", firmaId}, {"ALICIADRESID", firmaId}, {"TESCILNO", "24340100IM000016"}});
    k->dosya({{"DOSYAYIL", 2023}, {"DOSYANO", 4}, {"TESCILNO", "23340100IM000004"}});

    // A firm and a year: the firm's files of the year, the firm named.
    dm().SecimYili = 2024;
    dm().SecimFirma = int(k->gonderici);
    dm().SecimTescilNo.clear();
    dm().SecilenKelvoDosyaNo = 7;
    {
        TfrmKelvoDosyaArastir a(dm());
        a.show();
        EXPECT_EQ(a.windowTitle(), "Kelvo Dosya Araştır");
        EXPECT_EQ(a.ComboBoxYil->currentText(), "2024");
        EXPECT_FALSE(a.CheckBoxTumFirmalar->isChecked());
        EXPECT_FALSE(a.CheckBoxTumTescilNolar->isVisible());
        EXPECT_EQ(a.EditFirmaAdi->text(), "MÜLLER MASCHINENBAU GMBH");
        EXPECT_EQ(satirlar(a), QStringList{"2024/000015"});
        EXPECT_EQ(a.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Gönderici Firma");
        EXPECT_EQ(a.DBGrid1->model()->index(0, 1).data().toString(), "MÜLLER MASCHINENBAU GMBH");
        // The check boxes count at the next search; the year list searches at once.
        a.CheckBoxTumFirmalar->setChecked(true);
        EXPECT_EQ(satirlar(a).size(), 1);
        tikla(a.BitBtnAra);
        EXPECT_EQ(satirlar(a), (QStringList{"2024/000016", "2024/000015"}));
        a.ComboBoxYil->setCurrentText("2023");
        EXPECT_EQ(satirlar(a), QStringList{"2023/000004"});
        tikla(a.BitBtnKapat);
        EXPECT_EQ(a.result(), QDialog::Rejected);
        EXPECT_FALSE(dm().AQKelvoDosya->isOpen());
    }
    EXPECT_EQ(dm().SecilenKelvoDosyaNo, 7);

    // A registration number: that file only, the year and firm filters hidden.
    dm().SecimTescilNo = "24340100IM000016";
    dm().SecimFirma = 0;
    {
        TfrmKelvoDosyaArastir a(dm());
        a.show();
        EXPECT_FALSE(a.ComboBoxYil->isVisible());
        EXPECT_FALSE(a.CheckBoxTumFirmalar->isVisible());
        EXPECT_TRUE(a.CheckBoxTumTescilNolar->isVisible());
        EXPECT_FALSE(a.CheckBoxTumTescilNolar->isChecked());
        EXPECT_EQ(a.EditFirmaAdi->text(), "?");
        EXPECT_EQ(a.EditTescilNo->text(), "24340100IM000016");
        EXPECT_EQ(satirlar(a), QStringList{"2024/000016"});
        EXPECT_TRUE(a.DBGrid1->hasFocus() || a.focusWidget() == a.DBGrid1);
        // "All registration numbers" lists the year again, with its list shown.
        a.CheckBoxTumTescilNolar->setChecked(true);
        tikla(a.BitBtnAra);
        EXPECT_TRUE(a.ComboBoxYil->isVisible());
        EXPECT_EQ(satirlar(a).size(), 2);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&a, kf::test::kAskiMs));
        const QPoint ikinciSatir = a.DBGrid1->visualRect(a.DBGrid1->model()->index(1, 0)).center();
        QTest::mouseClick(a.DBGrid1->viewport(), Qt::LeftButton, {}, ikinciSatir);
        QTest::mouseDClick(a.DBGrid1->viewport(), Qt::LeftButton, {}, ikinciSatir);
        EXPECT_EQ(a.result(), QDialog::Accepted);
    }
    EXPECT_EQ(dm().SecilenKelvoDosyaNo, dosya15);

    // A number with quotes is a value: it finds nothing and the choice stays.
    dm().SecimTescilNo = "24340100IM000016' OR '1'='1";
    {
        TfrmKelvoDosyaArastir a(dm());
        a.show();
        EXPECT_EQ(satirlar(a), QStringList{});
        tikla(a.BitBtnSec);
        EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: Dosya seçimi yapılmamış!"});
        EXPECT_TRUE(a.isVisible());
        a.reject();
    }
    EXPECT_EQ(dm().SecilenKelvoDosyaNo, dosya15);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM DOSYALAR"), 3);
}

} // namespace
} // namespace test_dosya_kopyasi_ekrani
