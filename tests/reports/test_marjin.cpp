// Stored page settings: the margin dialog and the one routine that applies a set to a layout.
#include "QtYazdir.h"
#include "DbFixture.h"
#include "IfadeKesici.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Report.h"
#include "reports/margins/MarjinUygula.h"
#include "reports/margins/TfrmMarjin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace test_marjin {
using namespace kf;

namespace {

// Each test works on the fixture database through dm() and sets dm().AyarlanacakMarjinId before it
// builds a TfrmMarjin, because that id picks the margin set the dialog loads and saves.
class Marjin : public test::DbFixture {
protected:
    // Collects the messages the code under test shows. Tests read shown() in order, and a run with
    // no error expects it to be empty.
    ScriptedMessages mesajlar;

    // "FTLENGTH;FTWIDTH;..." of every row of a set, in id order.
    QStringList satirlar(int no)
    {
        QStringList out;
        Dataset q(&db());
        // Ordering by FTMARJINID keeps the rows in a stable order, so a whole set can be compared
        // as one QStringList and "the first row" has a fixed meaning.
        q.setSql(QStringLiteral("SELECT * FROM FTMARJIN WHERE FTMARJINNO = %1 ORDER BY FTMARJINID").arg(no));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            QStringList v;
            // The columns are top, left, right, bottom, length, width. For example, "0.10 0.10
            // 0.10 0.10 297.00 210.00" means 0.10 on every side with a 297 by 210 sheet. A NULL
            // column prints as "NULL", so an empty field stays distinct from zero.
            for (const char* a : {"FTTOPMARJIN", "FTLEFTMARJIN", "FTRIGHTMARJIN", "FTBOTTOMMARJIN", "FTLENGTH", "FTWIDTH"})
                v << (q.field(QString::fromLatin1(a)).isNull() ? QStringLiteral("NULL")
                                                                 : q.field(QString::fromLatin1(a)).asMoney().toString(2));
            out << v.join(u' ');
        }
        return out;
    }

    void yaz(QLineEdit* e, const QString& metin)
    {
        // Clearing the field with select-all plus Delete, then typing, sends real key events, so
        // the edit sees input the way a user's would. An empty metin leaves the field empty.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, metin);
    }
};

TEST_F(Marjin, ASetWithoutARowGetsTheDefaultRowEvenWhenTheUserLeavesWithKapat)
{
    // The set must start without rows; otherwise the default row could not be told apart from
    // existing data.
    ASSERT_TRUE(satirlar(4).isEmpty());
    dm().AyarlanacakMarjinId = 4;
    {
        TfrmMarjin d(dm());
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Marjin Ayarları"));
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Genel Dökümler"));
        EXPECT_EQ(d.EditYukseklik->text(), QStringLiteral("297,00"));
        EXPECT_EQ(d.EditSol->text(), QStringLiteral("0,10"));
        yaz(d.EditSol, QStringLiteral("25"));
        d.BitBtnKapat->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        // Closing the dialog, even with Kapat, must also close the shared dataset.
        EXPECT_FALSE(dm().AQFtMarjin->isOpen());
    }
    // Only the default row is stored. The 25 typed into the left field is dropped, because the
    // dialog was rejected.
    EXPECT_EQ(satirlar(4), QStringList{QStringLiteral("0.10 0.10 0.10 0.10 297.00 210.00")});
    // Opening it again finds the row and adds none.
    TfrmMarjin again(dm());
    // The second dialog is never shown, yet building it and rejecting it must still leave exactly
    // one row.
    again.reject();
    EXPECT_EQ(satirlar(4).size(), 1);
}

TEST_F(Marjin, KaydetStoresWhatWasTypedWithTwoDecimalsWithoutRangeChecks)
{
    dm().AyarlanacakMarjinId = 1;
    TfrmMarjin d(dm());
    d.show();
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Fatura Dökümü"));
    EXPECT_EQ(d.EditYukseklik->text(), QStringLiteral("279,40"));
    yaz(d.EditSol, QStringLiteral("12,5"));
    yaz(d.EditSag, QStringLiteral("7.255"));
    yaz(d.EditUst, QStringLiteral("-3"));
    yaz(d.EditAlt, QStringLiteral("0"));
    yaz(d.EditGenislik, QString());
    // Enter saves: "Ka&ydet" is the default button.
    QTest::keyClick(d.EditAlt, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(dm().AQFtMarjin->isOpen());
    // Traced: Üst "-3" gives top -3.00, Sol "12,5" gives 12.50, and Sag "7.255" rounds to 7.26, so
    // a dot is accepted as well as a comma. Alt "0" gives 0.00, the untouched height stays 279.40,
    // and the emptied width becomes NULL.
    EXPECT_EQ(satirlar(1), QStringList{QStringLiteral("-3.00 12.50 7.26 0.00 279.40 NULL")});
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(Marjin, TextThatIsNoNumberIsRefusedAndTheDialogStaysOpenWithTheEdits)
{
    dm().AyarlanacakMarjinId = 2;
    TfrmMarjin d(dm());
    d.show();
    yaz(d.EditUst, QStringLiteral("15"));
    yaz(d.EditSol, QStringLiteral("on iki"));
    d.BitBtnKaydet->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: 'on iki' geçerli bir sayı değil.")});
    // After a refused value the dataset is still in edit mode, so the other typed fields, such as
    // Üst 15, are not lost.
    EXPECT_TRUE(dm().AQFtMarjin->isEditing());
    yaz(d.EditSol, QStringLiteral("12345678"));
    d.BitBtnKaydet->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(mesajlar.shown().last(), QStringLiteral("HATA: 12345678 çok büyük bir değer."));
    // Neither refusal wrote anything; set 2 still holds its original values.
    EXPECT_EQ(satirlar(2), QStringList{QStringLiteral("10.00 10.00 10.00 10.00 279.40 215.90")});

    yaz(d.EditSol, QStringLiteral("8"));
    d.BitBtnKaydet->click();
    EXPECT_FALSE(d.isVisible());
    // The later save stores both the kept Üst 15 and the new Sol 8.
    EXPECT_EQ(satirlar(2), QStringList{QStringLiteral("15.00 8.00 10.00 10.00 279.40 215.90")});
}

TEST_F(Marjin, ADatabaseErrorOnSaveIsShownAsHataAndTheDialogKeepsTheEdits)
{
    dm().AyarlanacakMarjinId = 2;
    TfrmMarjin d(dm());
    d.show();
    yaz(d.EditSol, QStringLiteral("8"));
    // This asks the helper for the message the injected failure produces on this database. The
    // next check makes sure that text is more than the bare "HATA: " prefix, so the endsWith test
    // below means something.
    const QString beklenen = test::IfadeKesici::gosterilenMesaj(db());
    ASSERT_TRUE(beklenen.startsWith(QStringLiteral("HATA: ")) && beklenen.size() > 6) << beklenen.toStdString();
    {
        // The injector exists only inside this block, so only the first save click fails and the
        // later click saves normally.
        test::IfadeKesici k(db(), test::IfadeKesici::Ne::Bozdur, 1);
        d.BitBtnKaydet->click();
    }
    EXPECT_TRUE(d.isVisible());
    // One message, in the program's words where it knows the cause (a lock
    // that timed out is "Kayıt yazılamadı."), always with the database's own.
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().first().startsWith(QStringLiteral("HATA: ")));
    // mid(6) strips the six-character "HATA: " prefix, so only the database's own text has to
    // match the end of the shown message.
    EXPECT_TRUE(mesajlar.shown().first().endsWith(beklenen.mid(6))) << mesajlar.shown().first().toStdString();
    EXPECT_TRUE(dm().AQFtMarjin->isEditing());
    EXPECT_EQ(d.EditSol->text(), QStringLiteral("8"));

    d.BitBtnKaydet->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(satirlar(2), QStringList{QStringLiteral("10.00 8.00 10.00 10.00 279.40 215.90")});
}

TEST_F(Marjin, EscapeAndTheCloseBoxDiscardTheEdits)
{
    // Each pass builds a new dialog, so the Escape case and the close-box case are checked
    // independently on set 3.
    for (bool kapamaKutusu : {false, true}) {
        dm().AyarlanacakMarjinId = 3;
        TfrmMarjin d(dm());
        d.show();
        yaz(d.EditSol, QStringLiteral("44"));
        if (kapamaKutusu)
            d.close();
        else
            QTest::keyClick(d.EditSol, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(dm().AQFtMarjin->isOpen());
        EXPECT_EQ(satirlar(3), QStringList{QStringLiteral("10.00 10.00 10.00 10.00 279.40 215.90")});
    }
}

TEST_F(Marjin, TitlesAndFocusOrder)
{
    // Ids 6 and 9 both expect the generic "Marjin" title, unlike the named ids 1 to 5.
    const std::pair<int, const char*> basliklar[] = {{1, "Fatura Dökümü"}, {2, "Dekont"}, {3, "Tahsil Makbuzu"},
                                                     {4, "Genel Dökümler"}, {5, "Üst Yazı"}, {6, "Marjin"},
                                                     {9, "Marjin"}};
    for (const auto& [no, baslik] : basliklar) {
        dm().AyarlanacakMarjinId = no;
        TfrmMarjin d(dm());
        EXPECT_EQ(d.Label1->text(), QString::fromUtf8(baslik)) << no;
    }
    dm().AyarlanacakMarjinId = 1;
    TfrmMarjin d(dm());
    d.show();
    // The screenshot is only saved to the build directory; nothing in the test checks it.
    d.grab().save(QStringLiteral(KF_BINARY_DIR) + QStringLiteral("/reports-margin-dialog.png"));
    QWidget* w = d.EditYukseklik;
    const QList<QWidget*> sira{d.EditGenislik, d.EditSol, d.EditSag, d.EditUst, d.EditAlt};
    for (QWidget* sonraki : sira) {
        w = w->nextInFocusChain();
        // Widgets without Qt::TabFocus, such as the labels, are skipped. The loop then checks the
        // tab order: height, width, left, right, top, bottom.
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        EXPECT_EQ(w, sonraki);
    }
}

// A page as a layout is designed: Letter, 10 mm all round.
report::PageSetup tasarim()
{
    return report::PageSetup{report::PaperSize::Letter, report::Orientation::Portrait, 215.9, 279.4, 10, 10, 10, 10};
}

TEST_F(Marjin, ApplyingASetReplacesTheMarginsAndNamedPaperKeepsItsSize)
{
    // Every column gets a distinct value, so each field's destination in the page can be seen.
    db().exec(QStringLiteral("UPDATE FTMARJIN SET FTTOPMARJIN = 5.5, FTLEFTMARJIN = 20, FTRIGHTMARJIN = 3, "
                             "FTBOTTOMMARJIN = 7.25, FTLENGTH = 100, FTWIDTH = 90 WHERE FTMARJINNO = 1"));
    report::PageSetup p = tasarim();
    MarjinUygula(dm(), 1, p);
    EXPECT_DOUBLE_EQ(p.top, 5.5);
    EXPECT_DOUBLE_EQ(p.left, 20);
    EXPECT_DOUBLE_EQ(p.right, 3);
    EXPECT_DOUBLE_EQ(p.bottom, 7.25);
    // The stored 100 by 90 is copied in but not used while the paper is Letter.
    EXPECT_EQ(p.paperSizeMm(), QSizeF(215.9, 279.4));
    EXPECT_FALSE(dm().AQFtMarjin->isOpen());
    p.paper = report::PaperSize::Custom; // only a custom sheet takes the stored size
    // FTWIDTH 90 becomes the width and FTLENGTH 100 the height.
    EXPECT_EQ(p.paperSizeMm(), QSizeF(90, 100));

    // A set without a row leaves the design page; NULLs read as zero; the first row wins.
    report::PageSetup yok = tasarim();
    MarjinUygula(dm(), 5, yok);
    EXPECT_DOUBLE_EQ(yok.left, 10);
    EXPECT_DOUBLE_EQ(yok.width, 215.9);
    db().exec(QStringLiteral("INSERT INTO FTMARJIN (FTMARJINNO, FTLEFTMARJIN) VALUES (6, NULL)"));
    db().exec(QStringLiteral("INSERT INTO FTMARJIN (FTMARJINNO, FTLEFTMARJIN) VALUES (6, 30)"));
    report::PageSetup bos = tasarim();
    MarjinUygula(dm(), 6, bos);
    // Left reads 0, not 30, so the NULL row inserted first is the one applied, and the NULL top
    // also reads as zero.
    EXPECT_DOUBLE_EQ(bos.left, 0);
    EXPECT_DOUBLE_EQ(bos.top, 0);
    EXPECT_EQ(bos.paperSizeMm(), QSizeF(215.9, 279.4));
}

TEST_F(Marjin, ChangingAMarginMovesThePrintChangingTheSizeDoesNot)
{
    // Each call builds a fresh report and reapplies set 2, so every call sees the table as it is
    // at that moment.
    auto ilkKonum = [&] {
        report::Report r;
        r.page = tasarim();
        r.addBand(report::BandType::Detail, 20).label({2, 3, 30, 5}, QStringLiteral("X"));
        MarjinUygula(dm(), 2, r.page);
        const report::PageModel m = report::prepare(r);
        return std::make_pair(m.pages[0].items.front().rect.topLeft(), m.paperMm);
    };
    const auto [once, kagit] = ilkKonum();
    // Set 2's 10 mm margins plus the label offset (2, 3) give the position (12, 13).
    EXPECT_EQ(once, QPointF(12, 13));
    db().exec(QStringLiteral("UPDATE FTMARJIN SET FTLENGTH = 50, FTWIDTH = 40 WHERE FTMARJINNO = 2"));
    EXPECT_EQ(ilkKonum(), std::make_pair(once, kagit));
    db().exec(QStringLiteral("UPDATE FTMARJIN SET FTLEFTMARJIN = 4, FTTOPMARJIN = 6 WHERE FTMARJINNO = 2"));
    // The new margins plus the label offset give 4 + 2 = 6 and 6 + 3 = 9.
    EXPECT_EQ(ilkKonum().first, QPointF(6, 9));
}

} // namespace
} // namespace test_marjin
