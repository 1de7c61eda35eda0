// The sample document screen, made only of the kit, driven as a user does:
// the save's checks, the close question, the side-row list with its editor,
// and the preview through the print frame.
#include "QtYazdir.h"

#include "DbFixture.h"
#include "OrnekBelgeEkrani.h"

#include "platform/Connection.h"
#include "platform/ui/Messages.h"
#include "reports/engine/PreviewWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace test_ornek_belge_ekrani {
using namespace kf;

namespace {

// Each test starts from one FTDEKONT row, with number 7 and the name ESKI, and checks both the
// screen's fields and the stored values read back through SQL.
class OrnekBelgeEkraniTest : public test::DbFixture {
protected:
    // Holds the scripted answers to the screen's questions and records the messages the screen
    // showed. TearDown fails the test if unexpected() is not empty, and joins its entries into the
    // failure text.
    ScriptedMessages mesajlar;
    // Key of the seeded row, as returned by the insert. It is passed to the screen to open that
    // row, while the numbered-save test passes 0 for a new document.
    qint64 id = 0;

    void SetUp() override
    {
        DbFixture::SetUp();
        id = db().insert(QStringLiteral("INSERT INTO FTDEKONT (FTDSIRANO, FTDADI) VALUES (7, 'ESKI')"), {});
    }
    void TearDown() override
    {
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        DbFixture::TearDown();
    }

    // adi reads FTDADI with no WHERE, so it only names the seeded row while that row is the
    // table's only one.
    QVariant deger(const QString& sql) { return db().scalar(sql); }
    QString adi() { return deger(QStringLiteral("SELECT FTDADI FROM FTDEKONT")).toString(); }

    // A field is found by the object name "DB" plus its column, for example "DBFTDADI". The
    // callers use the pointer without checking it.
    static QLineEdit* alan(QWidget& w, const char* kolon)
    {
        return w.findChild<QLineEdit*>(QStringLiteral("DB") + QLatin1String(kolon));
    }
    // Selecting all first makes the typed text replace the field's content instead of adding to
    // it. Typing " " leaves a single space, which the name check rejects as empty.
    static void yaz(QLineEdit* e, const QString& metin)
    {
        e->selectAll();
        QTest::keyClicks(e, metin);
    }
    static void tikla(QWidget& w, const char* ad) { w.findChild<QAbstractButton*>(QLatin1String(ad))->click(); }
};

TEST_F(OrnekBelgeEkraniTest, SaveShowsTheFailedCheckFocusesItsFieldAndStoresNothing)
{
    test::OrnekBelgeEkrani e(dm(), id);
    e.show();
    EXPECT_EQ(alan(e, "FTDADI")->text(), QStringLiteral("ESKI"));
    yaz(alan(e, "FTDADI"), QStringLiteral(" "));
    yaz(alan(e, "FTDSIRANO"), QStringLiteral("0"));
    tikla(e, "BitBtnKaydet");
    // Only the name error appears: while the name check fails, the question about the zero number
    // is not asked.
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: Firma adı boş olamaz!"});
    EXPECT_EQ(e.focusWidget(), alan(e, "FTDADI"));
    EXPECT_EQ(adi(), QStringLiteral("ESKI"));

    // The question: Cancel stops the save on its field, OK goes on.
    yaz(alan(e, "FTDADI"), QStringLiteral("ACME"));
    // Answering false is the Cancel case: the save stops and focus goes to the number field.
    mesajlar.expectQuestion(QStringLiteral("Sıra no girilmedi"), false);
    tikla(e, "BitBtnKaydet");
    EXPECT_EQ(e.focusWidget(), alan(e, "FTDSIRANO"));
    EXPECT_EQ(adi(), QStringLiteral("ESKI"));
    mesajlar.expectQuestion(QStringLiteral("Sıra no girilmedi"), true);
    tikla(e, "BitBtnKaydet");
    EXPECT_EQ(adi(), QStringLiteral("ACME"));
    EXPECT_EQ(deger(QStringLiteral("SELECT FTDSIRANO FROM FTDEKONT")).toInt(), 0);
}

TEST_F(OrnekBelgeEkraniTest, CloseQuestionSavesDiscardsOrKeepsTheScreenOpen)
{
    // Each case holds the typed name, the answer to the save question, the name expected in the
    // table afterwards, and whether the screen stays visible.
    const struct {
        const char* ad;
        bool kaydet;
        const char* beklenen;
        bool acikKalir;
    } durumlar[] = {
        {"ACME", true, "ACME", false},
        {"ACME", false, "ESKI", false},
        {" ", true, "ESKI", true}, // the check stops the save: the screen stays on the field
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Resets the name, since an earlier case may have stored ACME.
        db().exec(QStringLiteral("UPDATE FTDEKONT SET FTDADI = 'ESKI'"));
        test::OrnekBelgeEkrani e(dm(), id);
        e.show();
        yaz(alan(e, "FTDADI"), QString::fromLatin1(d.ad));
        mesajlar.expectQuestion(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?"), d.kaydet);
        // Closing asks the save question, and the scripted answer decides between saving and
        // discarding.
        e.reject();
        EXPECT_EQ(e.isVisible(), d.acikKalir);
        EXPECT_EQ(adi(), QLatin1String(d.beklenen));
        // Confirms that the scripted answer was actually used by the question.
        EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
        if (d.acikKalir) {
            mesajlar.expectQuestion(QStringLiteral("UYARI"), false);
            e.reject();
            EXPECT_FALSE(e.isVisible());
        }
    }
}

TEST_F(OrnekBelgeEkraniTest, SideRowsAddedThroughTheirEditorAndDeletedAfterTheQuestion)
{
    test::OrnekBelgeEkrani e(dm(), id);
    e.show();
    // The editor opens modally, so the click below returns only after the editor closes. This zero
    // timer runs inside that modal loop, types the code and saves it.
    QTimer::singleShot(0, [] {
        auto* g = qobject_cast<YanKaydiGir*>(QApplication::activeModalWidget());
        // A failed ASSERT here returns only from the lambda, not from the test.
        ASSERT_TRUE(g);
        QTest::keyClicks(g->Edit, QStringLiteral("P-1"));
        g->BitBtnKaydet->click();
    });
    tikla(e, "BtnProjeEkle");
    EXPECT_EQ(deger(QStringLiteral("SELECT KODU FROM FTDPROJEKODU WHERE FTDEKONTID = %1").arg(id)).toString(),
              QStringLiteral("P-1"));
    auto* grid = e.findChild<QTableView*>(QStringLiteral("GridProje"));
    ASSERT_EQ(grid->model()->rowCount(), 1);

    // Declining the question keeps the row, which the COUNT of 1 below confirms.
    mesajlar.expectQuestion(QStringLiteral("Proje kodu silinecek mi?"), false);
    tikla(e, "BtnProjeSil");
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM FTDPROJEKODU")).toInt(), 1);
    mesajlar.expectQuestion(QStringLiteral("Proje kodu silinecek mi?"), true);
    tikla(e, "BtnProjeSil");
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM FTDPROJEKODU")).toInt(), 0);
}

// A new document takes its number as it is stored, with the pool's advance;
// a line and the total it makes go together, and a line the database refuses
// leaves both as they were.
TEST_F(OrnekBelgeEkraniTest, NumberedSaveAndALineAreEachOneAction)
{
    // Makes sure FTSABIT has a row, so that the UPDATE that follows has something to set.
    if (deger(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt() == 0)
        db().exec(QStringLiteral("INSERT INTO FTSABIT (FTDEKONTBASLANGICNO) VALUES (1)"));
    db().exec(QStringLiteral("UPDATE FTSABIT SET FTDEKONTBASLANGICNO = 7"));
    db().exec(QStringLiteral("UPDATE FTDEKONT SET FTDTARIH = :T"),
              {{QStringLiteral("T"), QDateTime(QDate::currentDate(), QTime(0, 0))}});
    test::OrnekBelgeEkrani e(dm(), 0);
    e.show();
    yaz(alan(e, "FTDADI"), QStringLiteral("YENI"));
    tikla(e, "BitBtnKaydet");
    // Worked example: with the pool at 7, the new document takes 8 and the pool moves to 9.
    EXPECT_EQ(deger(QStringLiteral("SELECT FTDSIRANO FROM FTDEKONT WHERE FTDADI = 'YENI'")).toInt(), 8);
    EXPECT_EQ(deger(QStringLiteral("SELECT FTDEKONTBASLANGICNO FROM FTSABIT")).toInt(), 9);
    EXPECT_EQ(alan(e, "FTDSIRANO")->text(), QStringLiteral("8"));

    ASSERT_TRUE(e.SatirKaydet(QStringLiteral("ARDİYE"), *Money::parse(u"12.50")));
    const QString toplam = QStringLiteral("SELECT FTDTOPLAMTUTAR FROM FTDEKONT WHERE FTDADI = 'YENI'");
    EXPECT_EQ(db().dialect().readMoney(deger(toplam)), Money::parse(u"12.50"));
    // The total is shown with a comma as the decimal separator: 12.50 is shown as 12,50.
    EXPECT_EQ(alan(e, "FTDTOPLAMTUTAR")->text(), QStringLiteral("12,50"));

    // The trigger aborts every UPDATE of FTDEKONT, so the total cannot be stored. The detail count
    // staying at 1 shows that the line's insert was undone with it.
    db().exec(QStringLiteral("CREATE TRIGGER KILIT BEFORE UPDATE ON FTDEKONT BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    EXPECT_FALSE(e.SatirKaydet(QStringLiteral("NAVLUN"), *Money::parse(u"5.00")));
    // Dropped right after the call, so only this one save meets the trigger.
    db().exec(QStringLiteral("DROP TRIGGER KILIT"));
    EXPECT_TRUE(mesajlar.shown().last().startsWith(QLatin1String("HATA: ")));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM FTDEKONTDETAIL")).toInt(), 1);
    EXPECT_EQ(db().dialect().readMoney(deger(toplam)), Money::parse(u"12.50"));
    EXPECT_EQ(alan(e, "FTDTOPLAMTUTAR")->text(), QStringLiteral("12,50"));
}

TEST_F(OrnekBelgeEkraniTest, PreviewSavesFirstAndPrintsTheStoredDocument)
{
    test::OrnekBelgeEkrani e(dm(), id);
    e.show();
    yaz(alan(e, "FTDADI"), QStringLiteral("ACME"));
    QStringList basilan;
    // The hook receives the opened preview. It copies page 0's texts, then rejects the window so
    // the preview returns.
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& w) {
        basilan = w.model().texts(0);
        w.reject();
    };
    tikla(e, "BtnOngoruntu");
    // Cleared so that no later window runs a lambda that refers to the local basilan.
    report::PreviewWindow::onOpen = {};
    // The 7 is the number seeded in SetUp, and ACME comes from the save that runs before the
    // preview.
    EXPECT_EQ(basilan, (QStringList{"ÖRNEK BELGE", "7", "ACME"}));
    EXPECT_EQ(adi(), QStringLiteral("ACME"));

    // A save that a check stops previews nothing.
    basilan.clear();
    yaz(alan(e, "FTDADI"), QStringLiteral(" "));
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& w) {
        basilan << QStringLiteral("açıldı");
        w.reject();
    };
    tikla(e, "BtnOngoruntu");
    report::PreviewWindow::onOpen = {};
    EXPECT_TRUE(basilan.isEmpty());
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: Firma adı boş olamaz!"});
}

} // namespace
} // namespace test_ornek_belge_ekrani
