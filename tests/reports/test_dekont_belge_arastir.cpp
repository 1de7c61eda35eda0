// The debit-note document search: what it finds, what it refuses, its printout.
#include "DbFixture.h"
#include "GezginDenetimi.h"
#include "PdfYazici.h"

#include "core/DM1.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Messages.h"
#include "reports/docsearch/BelgeArastirDokumu.h"
#include "reports/docsearch/TfrmDekontBelgeArastir.h"
#include "reports/docsearch/rules/DekontBelgeArama.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Render.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace test_dekont_belge_arastir {
using namespace kf;

namespace {

// Each test starts with one debit note (id 1, number 42) and six detail lines. The detail lines
// are the rows the search runs over. `mesajlar` records every message shown and gives the answers
// queued with expectQuestion.
class DekontBelgeArastir : public test::DbFixture {
protected:
    ScriptedMessages mesajlar;

    void SetUp() override
    {
        DbFixture::SetUp();
        db().exec("INSERT INTO FTDEKONT (FTDEKONTID, FTDSIRANO, FTDTARIH, FTDADI) VALUES (1, 42, :T, 'ÇINAR LOJİSTİK')",
                  {{"T", QDateTime(QDate(2024, 3, 20), QTime(0, 0))}});
        // Each row is an edge case: one number on two days, the same number in lower case, rows at
        // 14:30 and at 23:59:59.500 on the 15th, and a number with an apostrophe.
        const char* satirlar[][4] = {
            {"IHR-001", "2024-03-15 00:00:00", "ARDİYE ÜCRETİ", "1234.56"},
            {"IHR-001", "2024-03-16 00:00:00", "LİMAN", "10"},
            {"ihr-001", "2024-03-15 00:00:00", "KÜÇÜK HARF", "5"},
            {"X-9", "2024-03-15 14:30:00", "SAATLİ SATIR", "7"},
            {"O'NEIL", "2024-03-01 00:00:00", "TIRNAKLI", "1"},
            {"GV-7", "2024-03-15 23:59:59.500", "GECE YARISI", "3"},
        };
        for (auto& s : satirlar)
            db().exec("INSERT INTO FTDEKONTDETAIL (FTDEKONTID, FTBELGEKODU, FTBELGETARIHI, FTBELGEADI, FTTUTAR) "
                      "VALUES (1, :K, :T, :A, :U)",
                      {{"K", s[0]}, {"T", s[1]}, {"A", s[2]}, {"U", s[3]}});
    }
    // Runs DekontBelgeAra on the shared AQBelgeArastir dataset and collects BELGEADI of each hit.
    QStringList bulunan(const QString& no, std::optional<QDate> tarih)
    {
        Dataset& ds = *dm().AQBelgeArastir;
        DekontBelgeAra(ds, no, tarih);
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next()) out << ds.field("BELGEADI").asString();
        // Sorted, so the expectations do not depend on the order in which the query returns rows.
        out.sort();
        return out;
    }
};

// The number typed in any letter case stands for its Turkish capitals (i İ,
// ı I) and matches as the shared database compares text; the day runs to its
// last moment.
TEST_F(DekontBelgeArastir, FindsByNumberByTheWholeDayOrBoth)
{
    const QDate gun(2024, 3, 15);
    const struct {
        const char* no;
        std::optional<QDate> tarih;
        QStringList sonuc;
    } durumlar[] = {
        {"IHR-001", std::nullopt, {"ARDİYE ÜCRETİ", "LİMAN"}},
        {"ıhr-001", std::nullopt, {"ARDİYE ÜCRETİ", "LİMAN"}},
        {"ihr-001", std::nullopt, {"KÜÇÜK HARF"}},
        {"gv-7", std::nullopt, {"GECE YARISI"}},
        {"IHR-00", std::nullopt, {}},
        {"", gun, {"ARDİYE ÜCRETİ", "GECE YARISI", "KÜÇÜK HARF", "SAATLİ SATIR"}},
        {"", gun.addDays(1), {"LİMAN"}},
        {"IHR-001", gun, {"ARDİYE ÜCRETİ"}},
        {"O'NEIL", std::nullopt, {"TIRNAKLI"}},
        {"' OR 1=1 --", std::nullopt, {}},
    };
    // The streamed number names the failing case.
    for (const auto& d : durumlar) EXPECT_EQ(bulunan(QString::fromUtf8(d.no), d.tarih), d.sonuc) << d.no;
    // The quoted and injection-shaped numbers left all six detail rows in place.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM FTDEKONTDETAIL").toInt(), 6);
}

TEST_F(DekontBelgeArastir, TheScreenRefusesEmptyBoxesAndABadDateKeepingTheLastResult)
{
    TfrmDekontBelgeArastir f(dm());
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Dekont Belge Araştır"));
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    // Both boxes empty give exactly one error, and focus returns to the number box.
    EXPECT_EQ(mesajlar.shown(), QStringList{"HATA: Belge numarası ve belge tarihi boş geçilemez!"});
    EXPECT_EQ(f.focusWidget(), f.Edit1);

    f.Edit1->insert(QStringLiteral("ıhr-001")); // as typed or pasted
    // The box turns input into Turkish capitals as it arrives: "ıhr-001" becomes "IHR-001".
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("IHR-001"));
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(f.DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(f.DBGrid1->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Belge Tutarı"));

    mesajlar.clear();
    f.Edit2->setText(QStringLiteral("45.13.2024"));
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    // An unreadable date shows one error and runs no search, so the grid still holds the two rows
    // of the previous search.
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown()[0].startsWith(QStringLiteral("HATA: ")));
    EXPECT_EQ(f.DBGrid1->model()->rowCount(), 2);

    // "Günün Tarihi" asks before it writes over a date.
    mesajlar.expectQuestion(QStringLiteral("günün tarihi yeniden yazılsın mı?"), false);
    // Answering no to the question leaves the typed text untouched.
    QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("45.13.2024"));
    mesajlar.expectQuestion(QStringLiteral("günün tarihi yeniden yazılsın mı?"), true);
    QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(f.Edit2->value().date(), QDate::currentDate());
    // Every queued answer was used, so each click asked exactly once.
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());
    f.grab().save(QStringLiteral(KF_BINARY_DIR "/TfrmDekontBelgeArastir.png"));
}

TEST_F(DekontBelgeArastir, TheHitsAreWalkedWithTheNavigator)
{
    TfrmDekontBelgeArastir f(dm());
    f.show();
    f.Edit2->setValue(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    // The 15th alone gives four hits, enough rows for GezginiDene to walk the navigator against
    // both the dataset and the grid.
    ASSERT_EQ(f.DBGrid1->model()->rowCount(), 4);
    test::GezginiDene(f.DBNavigator1, *dm().AQBelgeArastir, f.DBGrid1);
}

TEST_F(DekontBelgeArastir, ThePrintoutListsTheHitsInClippedBoxes)
{
    DekontBelgeAra(*dm().AQBelgeArastir, QString(), QDate(2024, 3, 15));
    BelgeArastirDokumu d(*dm().AQBelgeArastir);
    const report::PageModel m = report::prepare(d.rapor);
    ASSERT_EQ(m.pageCount(), 1);
    const QStringList t = m.texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("DEKONT BELGE LİSTESİ")));
    // The amount 1234.56 prints with Turkish separators as "1.234,56".
    EXPECT_TRUE(t.contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(t.contains(QStringLiteral("Sayfa No: 1")));
    const QString pdf = QStringLiteral(KF_BINARY_DIR "/TQrpBelgeArastir.pdf");
    ASSERT_TRUE(report::writePdf(m, pdf));
    ASSERT_TRUE(report::writePng(m, 0, QStringLiteral(KF_BINARY_DIR "/TQrpBelgeArastir.png"), 100));
    // The PDF is read back, so the Turkish letters and the amount have to survive into the written
    // file.
    const QString metin = test::pdfMetni(pdf);
    EXPECT_TRUE(metin.contains(QStringLiteral("ARDİYE ÜCRETİ")));
    EXPECT_TRUE(metin.contains(QStringLiteral("1.234,56")));
}

} // namespace
} // namespace test_dekont_belge_arastir
