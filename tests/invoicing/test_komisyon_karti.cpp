// The service-item catalogue: copying a card to a firm, deleting an item or
// a whole card with its rules (and what a failing delete leaves), and the
// catalogue, item, bracket and discount screens driven as a user would.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "LookupFixture.h"
#include "invoicing/catalogue/KatalogArayuzu.h"
#include "invoicing/catalogue/KomisyonKarti.h"
#include "invoicing/catalogue/TfrmFKFormulCIF.h"
#include "invoicing/catalogue/TfrmFKKuralSatiri.h"
#include "invoicing/catalogue/TfrmFaturaKalemGir.h"
#include "invoicing/catalogue/TfrmFaturaKalemIndirim.h"
#include "invoicing/catalogue/TfrmFaturaKalemKomisyonKartSec.h"
#include "invoicing/catalogue/TfrmFaturaKalemKopyala.h"
#include "invoicing/catalogue/TfrmFaturaKalemleri.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MoneyEdit.h"

namespace test_komisyon_karti {
using namespace kf;

namespace {

// Tests the commission-card catalogue against a LookupFixture database. KomisyonKartiKopyala,
// FaturaKalemSil and FirmaKomisyonKartiSil are called directly, while the catalogue, item,
// bracket, discount, truck, declaration and firm-pick screens are driven by clicks. The four
// tables named here hold an item's rules keyed by FTFTFATURAKALEMID; toplamSatir() counts them
// together with items and discount firms, giving the before/after snapshot for all-or-nothing
// checks. Editors work on the current row of dm().AQFaturaKalem, set by kalemdeDur(). Modal
// dialogs are scripted with modaldeYap() before the click that opens them, and the firm picker is
// replaced through KatalogFirmaSeciciAyarla and reset in TearDown.
const char* const kKuralTablolari[] = {"FTFKFORMULCIF", "FTFKFORMULKSAYI", "FTFKBEYANNAMEKALEM",
                                       "FATURAKALEMINDIRIM"};

class KomisyonKartiTest : public test::LookupFixture {
protected:
    // Captures shown messages and answers the questions a test scripts with expectQuestion.
    ScriptedMessages mesajlar;
    qint64 firma = 0;
    qint64 ikinciFirma = 0;

    void SetUp() override
    {
        test::LookupFixture::SetUp();
        // firma receives copies, owns firm cards and is linked to discounts; ikinciFirma is a
        // second owner that copies must not touch.
        firma = ekle("ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                               {"VERGINO", "1234567890"}});
        ikinciFirma = ekle("ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("EGE LOJİSTİK")},
                                     {"VERGINO", "9876543210"}});
    }

    void TearDown() override
    {
        // Drops any replacement picker, whose lambdas capture this fixture, before the next test
        // runs.
        KatalogFirmaSeciciAyarla({});
        // Any message a test did not expect fails it here, after the test body has run.
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        test::LookupFixture::TearDown();
    }

    // Every item shares code K1, fee 150.00, base fee 100.00, chapters "72,74" and FTKELVOFRDAHIL
    // 1. The copy test checks which of these the copies keep.
    qint64 kalem(const char* adi, qint64 firmaId, int formul = 0)
    {
        return ekle("FTFATURAKALEM", {{"FTFATURAKALEMADI", QString::fromUtf8(adi)}, {"FTFATURAKALEMKODU", "K1"},
                                      {"FTFIRMAID", firmaId}, {"FORMULTIPI", formul},
                                      {"FTFATURAKALEMSTANDARTUCRET", "150.00"}, {"FTFORMULTOPLAMATIPI", 1},
                                      {"FTKELVOFRDAHIL", 1}, {"TABANUCRETVAR", 1}, {"TABANUCRET", "100.00"},
                                      {"FASILDAHILHARIC", 1}, {"FASILLAR", "72,74"}});
    }

    // An item with rows of all four rule kinds (two brackets, a discount with a firm).
    qint64 kuralliKalem(const char* adi, qint64 firmaId)
    {
        // Method 1, with two brackets: 0–1000 as a fixed 50, and 1000.01–99999 at 0.125 % with
        // sub-code B. It also gets one truck row, one declaration row and one discount row.
        const qint64 k = kalem(adi, firmaId, 1);
        ekle("FTFKFORMULCIF", {{"FTFTFATURAKALEMID", k}, {"KURALSIRANO", 1}, {"BASLANGICCIF", "0"},
                               {"BITISCIF", "1000"}, {"DEGERTIPI", 0}, {"DEGER", "50"}});
        ekle("FTFKFORMULCIF", {{"FTFTFATURAKALEMID", k}, {"KURALSIRANO", 2}, {"BASLANGICCIF", "1000.01"},
                               {"BITISCIF", "99999"}, {"DEGERTIPI", 1}, {"CIFYZD", "0.125"}, {"ALTKOD", "B"}});
        ekle("FTFKFORMULKSAYI", {{"FTFTFATURAKALEMID", k}, {"EKSIKAMYONSAYISI", 1}, {"MAKSIMUMKAMYONSAYISI", 5},
                                 {"KAMYONBASIUCRET", "75"}});
        ekle("FTFKBEYANNAMEKALEM", {{"FTFTFATURAKALEMID", k}, {"MUAFKALEMSAYISI", 3}, {"KALEMBASIUCRET", "12"}});
        const qint64 ind = ekle("FATURAKALEMINDIRIM", {{"FTFTFATURAKALEMID", k}, {"IM_SCOPE1BAS", 1},
                                                       {"IM_SCOPE1SON", 10}, {"IM_SCOPE1ORAN", "5"}});
        // The firm link hangs on the discount's id rather than the item's, so kuralSayisi cannot
        // see it and toplamSatir counts it separately.
        ekle("FATURAKALEMINDIRIMFIRMA", {{"FATURAKALEMINDIRIMID", ind}, {"ADRESID", firma}});
        return k;
    }

    qint64 kuralSayisi(const char* tablo, qint64 kalemId)
    {
        // The table name is spliced into the text because a bound parameter can only carry a
        // value, not a table name.
        return sayi(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FTFTFATURAKALEMID = :K").arg(QLatin1String(tablo)),
                    {{"K", kalemId}});
    }

    qint64 toplamSatir()
    {
        // FATURAKALEMINDIRIMFIRMA has no item column, so it is counted whole.
        qint64 n = sayi("SELECT COUNT(*) FROM FTFATURAKALEM") + sayi("SELECT COUNT(*) FROM FATURAKALEMINDIRIMFIRMA");
        for (const char* t : kKuralTablolari)
            n += sayi(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));
        return n;
    }

    // The item the editors work on: current in AQFaturaKalem.
    void kalemdeDur(qint64 kalemId)
    {
        Dataset& ds = *dm().AQFaturaKalem;
        ds.setSql(QStringLiteral("SELECT * FROM FTFATURAKALEM WHERE FTFTFATURAKALEMID = :K"));
        // Reopens the dataset on exactly one item, which becomes the current row the editors read.
        ds.reopen("K", kalemId);
    }

    // Runs `islem` on the next modal window once it shows.
    template <class W>
    static void modaldeYap(std::function<void(W&)> islem)
    {
        // A zero-delay timer runs only once control reaches an event loop, here the modal dialog's
        // own exec loop, so islem finds the dialog already shown. The call must come before the
        // click that opens the dialog. A failing ASSERT_NE leaves only the lambda.
        QTimer::singleShot(0, [islem] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            islem(*w);
        });
    }
};

TEST_F(KomisyonKartiTest, CopyOfTheGeneralCardDuplicatesItemsAndEveryRuleKindOnce)
{
    const qint64 a = kuralliKalem("GÜMRÜK MÜŞAVİRLİK ÜCRETİ", 0);
    const qint64 b = kalem("ARDİYE", 0);
    kalem("BAŞKA FİRMANIN KALEMİ", ikinciFirma);

    // Copies the general card (firm 0) into firma, which is still empty.
    ASSERT_EQ(KomisyonKartiKopyala(db(), 0, firma), KopyaSonucu::Kopyalandi);

    QSqlQuery q = db().query("SELECT FTFTFATURAKALEMID, FTFATURAKALEMADI, FTKELVOFRDAHIL, FORMULTIPI, FASILLAR, "
                             "TABANUCRET FROM FTFATURAKALEM WHERE FTFIRMAID = :F ORDER BY FTFTFATURAKALEMID",
                             {{"F", firma}});
    std::vector<qint64> yeniler;
    // Only the two general items arrive: ikinciFirma's item stays out. Copies come with
    // FTKELVOFRDAHIL cleared, the first keeps method 1, and chapters and base fee are carried
    // over.
    while (q.next()) {
        yeniler.push_back(q.value(0).toLongLong());
        EXPECT_FALSE(q.value(2).toBool());
        EXPECT_EQ(q.value(3).toInt(), yeniler.size() == 1 ? 1 : 0);
        EXPECT_EQ(q.value(4).toString(), "72,74");
        EXPECT_EQ(q.value(5).toString().toDouble(), 100.0);
    }
    q.finish();
    ASSERT_EQ(yeniler.size(), 2u);
    // The copies are new rows, not the source ids.
    EXPECT_NE(yeniler[0], a);
    EXPECT_NE(yeniler[1], b);
    // The ruled item's copy has as many rows in each of the four rule tables as its source.
    for (const char* t : kKuralTablolari)
        EXPECT_EQ(kuralSayisi(t, yeniler[0]), kuralSayisi(t, a)) << t;
    EXPECT_EQ(db().scalar("SELECT ALTKOD FROM FTFKFORMULCIF WHERE FTFTFATURAKALEMID = :K AND KURALSIRANO = 2",
                          {{"K", yeniler[0]}}).toString(),
              "B");
    // The discount's firm hangs on the new discount row, not the source's.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FATURAKALEMINDIRIMFIRMA F JOIN FATURAKALEMINDIRIM I "
                   "ON I.FATURAKALEMINDIRIMID = F.FATURAKALEMINDIRIMID WHERE I.FTFTFATURAKALEMID = :K",
                   {{"K", yeniler[0]}}),
              1);
    // One firm link for the source discount plus one for the copy.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FATURAKALEMINDIRIMFIRMA"), 2);

    // A second copy into the same firm is refused and writes nothing.
    const qint64 once = toplamSatir();
    // A target that already has items is refused, with the fixed HATA text below.
    EXPECT_EQ(KomisyonKartiKopyala(db(), 0, firma), KopyaSonucu::HedefDoluydu);
    EXPECT_EQ(KopyaMesaji(KopyaSonucu::HedefDoluydu),
              "HATA: Hedef Firma Komisyon Kartı kopyalama işlemi için boş olmalıdır! Veri bulundu. "
              "Kopyalama yapılamaz.");
    // Target 0 counts as no target chosen.
    EXPECT_EQ(KomisyonKartiKopyala(db(), 0, 0), KopyaSonucu::HedefSecilmedi);
    // Neither refusal wrote a row.
    EXPECT_EQ(toplamSatir(), once);
}

TEST_F(KomisyonKartiTest, CopyThatFailsHalfwayLeavesTheTargetEmpty)
{
    kuralliKalem("BİR", 0);
    kuralliKalem("İKİ", 0);
    // The second item's brackets cannot be written.
    db().exec("CREATE TRIGGER kopya_dur BEFORE INSERT ON FTFKFORMULCIF "
              "WHEN (SELECT COUNT(*) FROM FTFATURAKALEM WHERE FTFIRMAID > 0) > 1 "
              "BEGIN SELECT RAISE(ABORT, 'yazilamaz'); END");
    const qint64 once = toplamSatir();
    // The DbError reaches the caller, and the first item, already fully written, is gone as well.
    EXPECT_THROW(KomisyonKartiKopyala(db(), 0, firma), DbError);
    EXPECT_EQ(toplamSatir(), once);
    EXPECT_EQ(KomisyonKartiKalemSayisi(db(), firma), 0);
}

TEST_F(KomisyonKartiTest, DeletesRemoveEveryRuleRowOrNothing)
{
    const qint64 silinen = kuralliKalem("SİLİNECEK", 0);
    const qint64 kalan = kuralliKalem("KALAN", 0);
    // Removes the item and its rows in all four rule tables; KALAN keeps its own.
    FaturaKalemSil(db(), silinen);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FTFATURAKALEM WHERE FTFTFATURAKALEMID = :K", {{"K", silinen}}), 0);
    for (const char* t : kKuralTablolari) {
        EXPECT_EQ(kuralSayisi(t, silinen), 0) << t;
        EXPECT_GT(kuralSayisi(t, kalan), 0) << t;
    }
    // Only KALAN's discount firm link remains.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FATURAKALEMINDIRIMFIRMA"), 1);

    // The item itself cannot go: its rules stay too.
    db().exec("CREATE TRIGGER kalem_kilitli BEFORE DELETE ON FTFATURAKALEM BEGIN SELECT RAISE(ABORT, 'kilitli'); END");
    const qint64 once = toplamSatir();
    // With the item row locked, neither the single delete nor the whole-card delete removes any
    // rule row.
    EXPECT_THROW(FaturaKalemSil(db(), kalan), DbError);
    EXPECT_THROW(FirmaKomisyonKartiSil(db(), 0), DbError);
    EXPECT_EQ(toplamSatir(), once);
    db().exec("DROP TRIGGER kalem_kilitli");

    kuralliKalem("FİRMA 1", firma);
    kuralliKalem("FİRMA 2", firma);
    // Removes both FİRMA items and their rules. The general card keeps KALAN, and the total
    // returns to the snapshot taken before these two items were added.
    FirmaKomisyonKartiSil(db(), firma);
    EXPECT_EQ(KomisyonKartiKalemSayisi(db(), firma), 0);
    EXPECT_EQ(KomisyonKartiKalemSayisi(db(), 0), 1);
    EXPECT_EQ(toplamSatir(), once);
}

TEST_F(KomisyonKartiTest, OwnViewWithoutAFirmIsEmptyAndAsksForOne)
{
    kalem("GENEL", 0);
    TfrmFaturaKalemleri ekran;
    ekran.show();
    QCoreApplication::processEvents();
    // The screen opens on the general card, where choosing a firm is disabled.
    EXPECT_EQ(dm().AQFaturaKalem->recordCount(), 1);
    EXPECT_FALSE(ekran.BtnFirmaSec->isEnabled());

    // The own-card view without a chosen firm gets FirmaID "999999999" and an empty list.
    ekran.RadioOzel->click();
    EXPECT_EQ(ekran.FirmaID, "999999999");
    EXPECT_TRUE(ekran.BtnFirmaSec->isEnabled());
    EXPECT_TRUE(dm().AQFaturaKalem->isEmpty());
    // Each of the four actions is refused in order; new and update share a message.
    ekran.YeniClick();
    ekran.GuncelleClick();
    ekran.KopyalaClick();
    ekran.FirmaKartiSilClick();
    EXPECT_EQ(mesajlar.shown(),
              (QStringList{"HATA: Firmaya özel komisyon kartı için firma seçimi yapınız!",
                           "HATA: Firmaya özel komisyon kartı için firma seçimi yapınız!",
                           "HATA: Lütfen kaynak firma seçimi yapınız!",
                           "HATA: Silme işlemi yapılabilmesi için \"Özel Komisyon Kartı\" seçeneği seçilmeli ve "
                           "firma seçimi yapılmalıdır!"}));

    // A firm chosen through the pick list shows its (empty) card; back to general.
    KatalogFirmaSeciciAyarla([this](const QString&) { return QString::number(firma); });
    ekran.BtnFirmaSec->click();
    EXPECT_EQ(ekran.FirmaID, QString::number(firma));
    EXPECT_EQ(ekran.EditFirmaAdi->text(), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    mesajlar.clear();
    ekran.FirmaKartiSilClick();
    // Deleting an empty firm card reports that nothing was found, without the HATA prefix.
    EXPECT_EQ(mesajlar.shown(), QStringList{"Silinecek Özel firma komisyon kartı bilgisi bulunamadı!"});
    // Going back to the general view clears the firm and reloads the single general item.
    ekran.RadioGenel->click();
    EXPECT_EQ(ekran.FirmaID, "0");
    EXPECT_TRUE(ekran.EditFirmaAdi->text().isEmpty());
    EXPECT_EQ(dm().AQFaturaKalem->recordCount(), 1);
}

TEST_F(KomisyonKartiTest, CopyFromTheScreenSwitchesToTheTargetsCard)
{
    kuralliKalem("GENEL 1", 0);
    kalem("GENEL 2", 0);
    TfrmFaturaKalemleri ekran;
    ekran.show();
    QCoreApplication::processEvents();
    KatalogFirmaSeciciAyarla([this](const QString&) { return QString::number(firma); });

    // Inside the copy dialog, Kopyala with no target shows the error checked below; choosing a
    // target fills its name, and the second Kopyala copies.
    modaldeYap<TfrmFaturaKalemKopyala>([](TfrmFaturaKalemKopyala& k) {
        EXPECT_EQ(k.LabelKaynak->text(), "Genel Fatura Kalemleri ve Tutarları (Genel Komisyon Kartı)");
        k.BtnKopyala->click(); // no target yet
        k.BtnHedefSec->click();
        EXPECT_EQ(k.EditHedef->text(), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
        k.BtnKopyala->click();
    });
    // After the copy the screen switches to the own-card view on the target and lists its 2 new
    // items.
    ekran.BtnKopyala->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: Lütfen hedef firma seçimi yapınız!"});
    EXPECT_TRUE(ekran.RadioOzel->isChecked());
    EXPECT_EQ(ekran.FirmaID, QString::number(firma));
    EXPECT_EQ(dm().AQFaturaKalem->recordCount(), 2);

    // Copying the firm's card into the same firm again is refused on screen.
    mesajlar.clear();
    // A repeated copy into the now-full firm is refused, the dialog stays open and Kapat closes
    // it.
    modaldeYap<TfrmFaturaKalemKopyala>([](TfrmFaturaKalemKopyala& k) {
        k.BtnHedefSec->click();
        k.BtnKopyala->click();
        EXPECT_TRUE(k.isVisible());
        k.BtnKapat->click();
    });
    ekran.BtnKopyala->click();
    EXPECT_EQ(mesajlar.shown(), QStringList{KopyaMesaji(KopyaSonucu::HedefDoluydu)});

    // The whole-firm delete asks with the firm's name and empties the card.
    mesajlar.clear();
    // The question must start with the firm's name; answering yes deletes the card.
    mesajlar.expectQuestion(QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş. Firmasına ait Özel Komisyon Kartı'nı silmek"),
                            true);
    ekran.BtnFirmaKartiSil->click();
    // The list empties while the general card keeps its 2 items.
    EXPECT_EQ(mesajlar.shown().last(), "İşlem Tamamlandı");
    EXPECT_TRUE(dm().AQFaturaKalem->isEmpty());
    EXPECT_EQ(KomisyonKartiKalemSayisi(db(), 0), 2);
}

TEST_F(KomisyonKartiTest, ItemDeleteThatFailsShowsTheErrorAndKeepsTheItem)
{
    const qint64 k = kuralliKalem("SİLİNMEYECEK", 0);
    kalem("İKİNCİ", 0);
    TfrmFaturaKalemleri ekran;
    ekran.show();
    QCoreApplication::processEvents();
    db().exec("CREATE TRIGGER kalem_kilitli BEFORE DELETE ON FTFATURAKALEM BEGIN SELECT RAISE(ABORT, 'kilitli'); END");
    const qint64 once = toplamSatir();

    // Answering no deletes nothing.
    mesajlar.expectQuestion("Fatura Kalem bilgisini silmek istiyor musunuz?", false);
    ekran.BtnSil->click();
    EXPECT_EQ(toplamSatir(), once);

    // Answering yes runs into the trigger: the error carries the database's 'kilitli' behind
    // "HATA: ", and neither the item nor its rules are removed.
    mesajlar.expectQuestion("Fatura Kalem bilgisini silmek istiyor musunuz?", true);
    ekran.BtnSil->click();
    ASSERT_EQ(mesajlar.shown().size(), 3); // two questions, one error
    EXPECT_TRUE(mesajlar.shown()[2].startsWith("HATA: ")) << mesajlar.shown()[2].toStdString();
    EXPECT_TRUE(mesajlar.shown()[2].contains("kilitli"));
    EXPECT_EQ(toplamSatir(), once);
    EXPECT_EQ(dm().AQFaturaKalem->recordCount(), 2);
    for (const char* t : kKuralTablolari)
        EXPECT_GT(kuralSayisi(t, k), 0) << t;

    db().exec("DROP TRIGGER kalem_kilitli");
    // Puts the list back on SİLİNMEYECEK, whose rules the checks below follow.
    dm().AQFaturaKalem->first();
    mesajlar.expectQuestion("Fatura Kalem bilgisini silmek istiyor musunuz?", true);
    ekran.BtnSil->click();
    EXPECT_EQ(dm().AQFaturaKalem->recordCount(), 1);
    for (const char* t : kKuralTablolari)
        EXPECT_EQ(kuralSayisi(t, k), 0) << t;
}

TEST_F(KomisyonKartiTest, NewItemKeepsItsViewsFirmAndLosesChaptersOutsideTheCifMethod)
{
    TfrmFaturaKalemleri ekran;
    ekran.show();
    QCoreApplication::processEvents();
    // Choosing firma in the own-card view makes it the owner of the new item.
    KatalogFirmaSeciciAyarla([this](const QString&) { return QString::number(firma); });
    ekran.RadioOzel->click();
    ekran.BtnFirmaSec->click();

    modaldeYap<TfrmFaturaKalemGir>([](TfrmFaturaKalemGir& g) {
        // Method 0: the standard fee is open, the CIF controls are not.
        EXPECT_TRUE(g.EditStandartUcret->isEnabled());
        EXPECT_FALSE(g.BtnCif->isEnabled());
        EXPECT_FALSE(g.BtnTcgb->isEnabled());
        QTest::keyClicks(g.EditAdi, QStringLiteral("ardiye ucreti"));
        // Typed letters are upper-cased by Turkish rules: "i" becomes "İ", while "u" stays "U".
        EXPECT_EQ(g.EditAdi->text(), QStringLiteral("ARDİYE UCRETİ"));
        // Method 1 turns the CIF controls on and the standard fee off.
        g.RadioYontem->setDeger(1);
        EXPECT_TRUE(g.BtnCif->isEnabled());
        EXPECT_FALSE(g.EditStandartUcret->isEnabled());
        QTest::keyClicks(g.EditFasillar, QStringLiteral("72,74"));
        // Method 3 turns on the declaration button and turns off the discount button.
        g.RadioYontem->setDeger(3);
        EXPECT_TRUE(g.BtnTcgb->isEnabled());
        EXPECT_FALSE(g.BtnIndirim->isEnabled());
        g.BtnKaydet->click();
        g.BtnKapat->click();
    });
    ekran.BtnYeni->click();
    // Saving shows one confirmation, and the new-item flag is cleared once the editor is done.
    EXPECT_EQ(mesajlar.shown(), QStringList{"Bilgiler kaydedildi."});
    EXPECT_FALSE(dm().YeniFaturaKalem);
    QSqlQuery q = db().query("SELECT FTFIRMAID, FORMULTIPI, FASILLAR, FTKELVOFRDAHIL FROM FTFATURAKALEM "
                             "WHERE FTFATURAKALEMADI = :A",
                             {{"A", QStringLiteral("ARDİYE UCRETİ")}});
    // On failure, prints what was stored so the mismatch is visible.
    ASSERT_TRUE(q.next()) << db().scalar("SELECT FTFATURAKALEMADI || '/' || FORMULTIPI FROM FTFATURAKALEM").toString().toStdString();
    EXPECT_EQ(q.value(0).toLongLong(), firma);
    EXPECT_EQ(q.value(1).toInt(), 3);
    // The chapters typed under method 1 are not stored, because the item was saved as method 3.
    // FTKELVOFRDAHIL is stored false.
    EXPECT_TRUE(q.value(2).toString().isEmpty());
    EXPECT_FALSE(q.value(3).toBool());
}

TEST_F(KomisyonKartiTest, ItemEditorClosedWithoutSavingWritesNothing)
{
    const qint64 k = kalem("DEĞİŞMEYECEK", 0);
    kalemdeDur(k);
    // Edits the existing row rather than creating one.
    dm().YeniFaturaKalem = false;
    {
        TfrmFaturaKalemGir g;
        g.show();
        QCoreApplication::processEvents();
        g.EditAdi->setText(QStringLiteral("BAŞKA"));
        // setText does not emit textEdited, so it is emitted by hand for the editor to react as if
        // the user had typed.
        emit g.EditAdi->textEdited(g.EditAdi->text());
        g.BtnKapat->click();
    }
    EXPECT_EQ(db().scalar("SELECT FTFATURAKALEMADI FROM FTFATURAKALEM WHERE FTFTFATURAKALEMID = :K", {{"K", k}})
                  .toString(),
              QStringLiteral("DEĞİŞMEYECEK"));
}

TEST_F(KomisyonKartiTest, NewBracketRuleIsNumberedAfterTheLastAndClearsTheOtherValue)
{
    const qint64 k = kalem("CIF", 0, 1);
    kalemdeDur(k);
    Dataset& kurallar = *dm().AQFTFKFormulCIF;
    kurallar.setParam("FTFTFATURAKALEMID", k);
    kurallar.open();
    // With no rows, numbering starts at 1.
    EXPECT_EQ(YeniKuralSiraNo(kurallar), 1);
    kurallar.close();
    // Rows are added as 7 and then 3, so the next number, 8, is one past the highest, not the
    // count plus one (3) or the last added plus one (4).
    ekle("FTFKFORMULCIF", {{"FTFTFATURAKALEMID", k}, {"KURALSIRANO", 7}, {"DEGERTIPI", 0}});
    ekle("FTFKFORMULCIF", {{"FTFTFATURAKALEMID", k}, {"KURALSIRANO", 3}, {"DEGERTIPI", 0}});

    // The rule list works inside an open edit of the item, which is still open after its Kaydet.
    dm().AQFaturaKalem->edit();
    TfrmFKFormulCIF liste;
    // Building the list opens the item's rules.
    EXPECT_EQ(kurallar.recordCount(), 2);
    modaldeYap<TfrmFKFormulCIFKalem>([](TfrmFKFormulCIFKalem& e) {
        EXPECT_EQ(e.EditKuralSira->text(), "8");
        EXPECT_TRUE(e.EditDeger->isEnabled());
        EXPECT_FALSE(e.EditYuzde->isEnabled());
        QTest::keyClicks(e.EditDeger, "40");
        // Value type 1 switches input from the fixed value to the percentage; "0,5" uses a decimal
        // comma.
        e.RadioDegerTuru->setDeger(1);
        EXPECT_FALSE(e.EditDeger->isEnabled());
        QTest::keyClicks(e.EditYuzde, "0,5");
        e.BtnKaydet->click();
    });
    liste.BtnYeni->click();
    EXPECT_EQ(kurallar.recordCount(), 3);
    EXPECT_EQ(kurallar.field("KURALSIRANO").asInteger(), 8); // the new one is current
    // The fixed value typed first is stored null, since the row is a percentage.
    EXPECT_TRUE(kurallar.field("DEGER").isNull());
    EXPECT_EQ(kurallar.field("DEGERTIPI").asInteger(), 1);

    // The summation choice is the item's and is saved with the list's "Ka&ydet".
    liste.RadioToplama->setDeger(1);
    // Saves FTFORMULTOPLAMATIPI onto the item and closes the rule dataset.
    liste.BtnKaydet->click();
    EXPECT_EQ(sayi("SELECT FTFORMULTOPLAMATIPI FROM FTFATURAKALEM WHERE FTFTFATURAKALEMID = :K", {{"K", k}}), 1);
    EXPECT_TRUE(dm().AQFaturaKalem->isEditing());
    EXPECT_FALSE(kurallar.isOpen());

    // Deleting asks first.
    TfrmFKFormulCIF ikinci;
    // A second list reopens the rules; once the question is answered yes, one of the three rows is
    // deleted.
    mesajlar.expectQuestion("Formül satırını silmek istiyor musunuz?", true);
    ikinci.BtnSil->click();
    EXPECT_EQ(kurallar.recordCount(), 2);
}

TEST_F(KomisyonKartiTest, NewDiscountStartsWithTheDefaultScalesAndTakesFirmsAfterItsFirstSave)
{
    const qint64 k = kalem("İNDİRİMLİ", 0);
    kalemdeDur(k);
    // The picker is handed the current firm "0" and returns ikinciFirma.
    KatalogFirmaSeciciAyarla([this](const QString& mevcut) {
        EXPECT_EQ(mevcut, "0");
        return QString::number(ikinciFirma);
    });
    {
        TfrmFaturaKalemIndirim ind;
        EXPECT_TRUE(ind.YeniKayit);
        // Adding firms stays disabled until the discount is first saved.
        EXPECT_FALSE(ind.BtnFirmaEkle->isEnabled());
        struct Beklenen { const char* sutun; const char* metin; };
        const Beklenen beklenen[] = {{"IM_SCOPE1BAS", "1"},     {"IM_SCOPE1SON", "1000"}, {"IM_SCOPE1ORAN", "0"},
                                     {"IM_SCOPE2BAS", "1001"},  {"IM_SCOPE2ORAN", "25"},  {"IM_SCOPE3SON", "999999"},
                                     {"IM_SCOPE3ORAN", "35"},   {"EX_SCOPE1ORAN", "25"},  {"EX_SCOPE2ORAN", "35"},
                                     {"EX_SCOPE3BAS", "2501"},  {"EX_SCOPE3ORAN", "50"}};
        for (const auto& b : beklenen) {
            ASSERT_NE(ind.Alan(b.sutun), nullptr) << b.sutun;
            // Compares only the text before the first comma, so the decimal part does not matter.
            EXPECT_EQ(ind.Alan(b.sutun)->text().section(',', 0, 0), b.metin) << b.sutun;
        }
        ind.BtnKaydet->click();
        EXPECT_EQ(mesajlar.shown(), QStringList{"Bilgiler kaydedildi."});
        EXPECT_FALSE(ind.YeniKayit);
        ASSERT_TRUE(ind.BtnFirmaEkle->isEnabled());
        ind.BtnFirmaEkle->click();
        // A firm already in the list is added again, leaving two rows for it.
        ind.BtnFirmaEkle->click(); // a firm already listed is added again
        EXPECT_EQ(dm().AQFaturaKalemIndirimFirma->recordCount(), 2);
        mesajlar.expectQuestion("Firma bilgisini silmek istiyor musunuz?", true);
        // Once answered yes, one of the two duplicate rows goes, leaving one.
        ind.BtnFirmaSil->click();
    }
    // After the dialog is gone the defaults are stored, one firm link is left and the discount
    // dataset is closed.
    EXPECT_EQ(sayi("SELECT EX_SCOPE3ORAN FROM FATURAKALEMINDIRIM WHERE FTFTFATURAKALEMID = :K", {{"K", k}}), 50);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM FATURAKALEMINDIRIMFIRMA WHERE ADRESID = :A", {{"A", ikinciFirma}}), 1);
    EXPECT_FALSE(dm().AQFaturaKalemIndirim->isOpen());

    // Opened again, the stored row is edited.
    TfrmFaturaKalemIndirim tekrar;
    // The second dialog finds the stored row, edits it and lists its one firm.
    EXPECT_FALSE(tekrar.YeniKayit);
    EXPECT_TRUE(tekrar.BtnFirmaSil->isEnabled());
    EXPECT_EQ(dm().AQFaturaKalemIndirimFirma->recordCount(), 1);
}

TEST_F(KomisyonKartiTest, TruckAndDeclarationItemRulesAppendTheirFirstRow)
{
    const qint64 k = kalem("KAMYON", 0, 2);
    kalemdeDur(k);
    {
        TfrmFKFormulKSayi kamyon;
        // With no row yet, the truck editor appends its first one from the typed fields.
        QTest::keyClicks(kamyon.Alan("MAKSIMUMKAMYONSAYISI"), "4");
        QTest::keyClicks(kamyon.Alan("KAMYONBASIUCRET"), "250");
        kamyon.BtnKaydet->click();
    }
    {
        TfrmFKBeyannameKalem tcgb;
        QTest::keyClicks(tcgb.Alan("MUAFKALEMSAYISI"), "2");
        // Closing without saving leaves no declaration row.
        tcgb.BtnKapat->click(); // discarded
    }
    EXPECT_EQ(sayi("SELECT MAKSIMUMKAMYONSAYISI FROM FTFKFORMULKSAYI WHERE FTFTFATURAKALEMID = :K", {{"K", k}}), 4);
    EXPECT_EQ(kuralSayisi("FTFKBEYANNAMEKALEM", k), 0);
    TfrmFKFormulKSayi yine;
    // A new truck editor reads back the stored 4.
    EXPECT_EQ(yine.Alan("MAKSIMUMKAMYONSAYISI")->text(), "4");
}

TEST_F(KomisyonKartiTest, FirmPickerListsFirmsWithOwnItemsAndStandsOnTheGivenOne)
{
    kalem("GENEL", 0);
    kalem("A", firma);
    kalem("B", firma);
    kalem("C", ikinciFirma);
    {
        TfrmFaturaKalemKomisyonKartSec sec;
        sec.SecilenFirmaID = QString::number(ikinciFirma);
        sec.show();
        QCoreApplication::processEvents();
        // Only firms with items of their own are listed (firma and ikinciFirma, not the general
        // card), and the list stands on the given one.
        EXPECT_EQ(sec.Sorgu()->recordCount(), 2);
        EXPECT_EQ(sec.Sorgu()->field("ADI").asString(), QStringLiteral("EGE LOJİSTİK"));
        // Sec keeps the firm the list stands on.
        sec.BtnSec->click();
        EXPECT_EQ(sec.SecilenFirmaID, QString::number(ikinciFirma));
    }
    TfrmFaturaKalemKomisyonKartSec vazgec;
    vazgec.SecilenFirmaID = QString::number(firma);
    vazgec.show();
    QCoreApplication::processEvents();
    // Closing without choosing resets SecilenFirmaID to "0".
    vazgec.BtnKapat->click();
    EXPECT_EQ(vazgec.SecilenFirmaID, "0");
}


TEST_F(KomisyonKartiTest, ScreensAreDrawnForAPersonToLookAt)
{
    // Pictures in the build folder's "katalog-ekranlari".
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/katalog-ekranlari");
    QDir().mkpath(klasor);
    const qint64 k = kuralliKalem("GÜMRÜK MÜŞAVİRLİK ÜCRETİ", 0);
    kalem("ARDİYE ÜCRETİ", 0);
    auto resim = [&](QWidget& w, const char* ad) {
        w.show();
        QCoreApplication::processEvents();
        // grab() renders the shown window to a pixmap; a failed save is reported with the
        // picture's name.
        EXPECT_TRUE(w.grab().save(klasor + QLatin1Char('/') + QLatin1String(ad) + QStringLiteral(".png"))) << ad;
    };
    {
        TfrmFaturaKalemleri liste;
        resim(liste, "fatura-kalemleri");
        EXPECT_EQ(liste.windowTitle(), "Fatura Kalemleri");
        EXPECT_EQ(dm().AQFaturaKalem->recordCount(), 2);
    }
    kalemdeDur(k);
    // The item editor opens on the ruled item as an existing row, so its CIF button is enabled.
    dm().YeniFaturaKalem = false;
    {
        TfrmFaturaKalemGir gir;
        resim(gir, "fatura-kalem-gir");
        EXPECT_TRUE(gir.BtnCif->isEnabled());
        gir.BtnKapat->click();
    }
    // The CIF list needs the item in edit, as in the bracket test; it lists the item's two
    // brackets.
    dm().AQFaturaKalem->edit();
    {
        TfrmFKFormulCIF cif;
        resim(cif, "cif-formul");
        EXPECT_EQ(dm().AQFTFKFormulCIF->recordCount(), 2);
    }
    {
        TfrmFaturaKalemIndirim ind;
        resim(ind, "indirim");
    }
    {
        TfrmFKFormulKSayi kamyon;
        resim(kamyon, "kamyon-basi");
    }
}

} // namespace
} // namespace test_komisyon_karti
