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
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace kf;

namespace {

class OrnekBelgeEkraniTest : public test::DbFixture {
protected:
    ScriptedMessages mesajlar;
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

    QVariant deger(const QString& sql) { return db().scalar(sql); }
    QString adi() { return deger(QStringLiteral("SELECT FTDADI FROM FTDEKONT")).toString(); }

    static QLineEdit* alan(QWidget& w, const char* kolon)
    {
        return w.findChild<QLineEdit*>(QStringLiteral("DB") + QLatin1String(kolon));
    }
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
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: Firma adı boş olamaz!"});
    EXPECT_EQ(e.focusWidget(), alan(e, "FTDADI"));
    EXPECT_EQ(adi(), QStringLiteral("ESKI"));

    // The question: Cancel stops the save on its field, OK goes on.
    yaz(alan(e, "FTDADI"), QStringLiteral("ACME"));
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
        db().exec(QStringLiteral("UPDATE FTDEKONT SET FTDADI = 'ESKI'"));
        test::OrnekBelgeEkrani e(dm(), id);
        e.show();
        yaz(alan(e, "FTDADI"), QString::fromLatin1(d.ad));
        mesajlar.expectQuestion(QStringLiteral("UYARI: Değişiklikler kaydedilsin mi?"), d.kaydet);
        e.reject();
        EXPECT_EQ(e.isVisible(), d.acikKalir);
        EXPECT_EQ(adi(), QLatin1String(d.beklenen));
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
    QTimer::singleShot(0, [] {
        auto* g = qobject_cast<YanKaydiGir*>(QApplication::activeModalWidget());
        ASSERT_TRUE(g);
        QTest::keyClicks(g->Edit, QStringLiteral("P-1"));
        g->BitBtnKaydet->click();
    });
    tikla(e, "BtnProjeEkle");
    EXPECT_EQ(deger(QStringLiteral("SELECT KODU FROM FTDPROJEKODU WHERE FTDEKONTID = %1").arg(id)).toString(),
              QStringLiteral("P-1"));
    auto* grid = e.findChild<QTableView*>(QStringLiteral("GridProje"));
    ASSERT_EQ(grid->model()->rowCount(), 1);

    mesajlar.expectQuestion(QStringLiteral("Proje kodu silinecek mi?"), false);
    tikla(e, "BtnProjeSil");
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM FTDPROJEKODU")).toInt(), 1);
    mesajlar.expectQuestion(QStringLiteral("Proje kodu silinecek mi?"), true);
    tikla(e, "BtnProjeSil");
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM FTDPROJEKODU")).toInt(), 0);
}

TEST_F(OrnekBelgeEkraniTest, PreviewSavesFirstAndPrintsTheStoredDocument)
{
    test::OrnekBelgeEkrani e(dm(), id);
    e.show();
    yaz(alan(e, "FTDADI"), QStringLiteral("ACME"));
    QStringList basilan;
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& w) {
        basilan = w.model().texts(0);
        w.reject();
    };
    tikla(e, "BtnOngoruntu");
    report::PreviewWindow::onOpen = {};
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
