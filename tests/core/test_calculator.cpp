/*
 * Covers the calculator at three levels. HesapMakinasiDurumu is fed one character per key. The
 * TfrmCalculator dialog is driven by button clicks and by keys typed to the window. A helper opens
 * the dialog beside an edit and writes the transferred result into a money field. The helper tests
 * use an SQLite file in a temporary folder with the row already in edit state. A zero-delay timer
 * then finds the modal dialog, drives it, and rejects it if it is still showing.
 */
#include "Bekle.h"
#include "core/calculator/HesapMakinasiAc.h"
#include "core/calculator/HesapMakinasiDurumu.h"
#include "core/calculator/TfrmCalculator.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace test_calculator {
using namespace kf;

namespace {
// A Turkish locale shows a comma as the decimal separator and dots for grouping, as every expected
// display here does.
const QLocale kTurkce(QLocale::Turkish, QLocale::Turkey);

// Builds a fresh state on each call and presses one key per character, with "\b" acting as
// backspace. It returns the display after the last key.
QString hesapla(const QString& tuslar, const QLocale& yerel = kTurkce)
{
    HesapMakinasiDurumu d(yerel);
    for (QChar t : tuslar)
        d.tus(t);
    return d.ekran();
}
} // namespace

TEST(HesapMakinasi, KeySequences)
{
    struct Durum { const char* tuslar; const char* ekran; };
    // Each case starts from a new state. Operators apply strictly left to right with no
    // precedence, so "1+2x3=" is (1+2)x3 = 9.
    const Durum durumlar[] = {
        {"1+2x3=", "9"},          // strictly left to right
        {"7/2=", "3,5"},
        {"5+C3=", "3"},           // C clears total and display, keeps the operation
        {"=", "0"},               // "=" on an empty display
        {"12\b", "1"},
        {"\b\b\b", ""},
        {"0", "0"},
        {"007", "7"},
        {"8-10=", "-2"},
        {"2x3+", "6"},            // an operator shows the running total
        {"2x3+4", "4"},           // the next digit starts a new number
        {"1.5+1.5=", "3"},        // "." types the locale's separator
        {"1.2.3", "1,23"},        // a second separator is not taken
        {".5x2=", "1"},
        {"0.1+0.2=", "0,3"},
        {"9=5", "5"},
        {"C=", "0"},
        // Sixteen digits stay digits: the running value is an exact amount.
        {"12345678901234.56+0.01=", "12345678901234,57"},
        {"10/3=", "3,3333"},      // an amount's four decimals, half to even
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(hesapla(QString::fromUtf8(d.tuslar)), QString::fromUtf8(d.ekran)) << d.tuslar;

    // Under the C locale the same division shows "." as its separator.
    EXPECT_EQ(hesapla(QStringLiteral("7/2="), QLocale::c()), QStringLiteral("3.5"));
}

TEST(HesapMakinasi, DivisionByZeroShowsErrorAndStaysUsable)
{
    HesapMakinasiDurumu d(kTurkce);
    for (QChar t : QStringLiteral("8/0="))
        d.tus(t);
    // After 8/0= only the display holds the error text. The pending "/" and the total 8 are kept,
    // so the following "2=" divides 8 by 2 and shows 4, and "x3=" then gives 12.
    EXPECT_EQ(d.ekran(), HesapMakinasiDurumu::sifiraBolmeHatasi());
    EXPECT_EQ(d.pending_operation, QStringLiteral("/"));
    EXPECT_EQ(d.running_total, Money::fromInt(8));
    d.tus(QLatin1Char('+'));  // nothing to compute on an error text
    EXPECT_EQ(d.ekran(), HesapMakinasiDurumu::sifiraBolmeHatasi());
    for (QChar t : QStringLiteral("2="))
        d.tus(t);
    EXPECT_EQ(d.ekran(), QStringLiteral("4"));
    for (QChar t : QStringLiteral("x3="))
        d.tus(t);
    EXPECT_EQ(d.ekran(), QStringLiteral("12"));
}

namespace {
// Takes a space-separated list of button captions, finds each through dugme and clicks it. A
// missing caption fails the assertion and ends only this helper, not the calling test.
void tikla(TfrmCalculator& f, const char* dugmeler)
{
    for (const QString& m : QString::fromUtf8(dugmeler).split(QLatin1Char(' '))) {
        QPushButton* b = f.dugme(m);
        ASSERT_NE(b, nullptr) << m.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
}
} // namespace

TEST(TfrmCalculator, ButtonsKeyboardAndTransfer)
{
    TfrmCalculator f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Hesap Makinası"));
    EXPECT_EQ(f.ekranEdit()->text(), QStringLiteral("0"));
    EXPECT_TRUE(f.ekranEdit()->isReadOnly());
    EXPECT_EQ(f.dugme(QStringLiteral("X"))->toolTip(), QStringLiteral("Kapat"));
    // With no button able to take focus, keys keep reaching the window rather than the last button
    // clicked.
    for (QPushButton* b : f.findChildren<QPushButton*>())
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->text().toStdString();

    tikla(f, "7 / 2 =");
    EXPECT_EQ(f.ekranEdit()->text(), QStringLiteral("3,5"));

    // Keys typed anywhere in the window act as the buttons.
    QTest::keyClicks(&f, QStringLiteral("c4*3"));
    // "c" clears, "*" multiplies and Return acts as "=", so 4*3 shows 12.
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(f.ekranEdit()->text(), QStringLiteral("12"));
    QTest::keyClicks(&f, QStringLiteral("15"));
    QTest::keyClick(&f, Qt::Key_Backspace);
    QTest::keyClicks(&f, QStringLiteral("X2=q"));
    EXPECT_EQ(f.ekranEdit()->text(), QStringLiteral("2"));
    // Subtracts 5 from the 2 shown, giving -3.
    QTest::keyClicks(&f, QStringLiteral("-5="));
    EXPECT_EQ(f.ekranEdit()->text(), QStringLiteral("-3"));

    // "Aktar" right after a result transfers that result.
    tikla(f, "C 1 0 / 4 =");
    EXPECT_EQ(f.ekranEdit()->text(), QStringLiteral("2,5"));
    tikla(f, "Aktar");
    // Aktar and Sonuc carry the transferred result out of the closed dialog, and the transfer
    // leaves no operation pending.
    EXPECT_TRUE(f.Aktar);
    EXPECT_EQ(f.Sonuc, QStringLiteral("2,5"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(f.durum().pending_operation.isEmpty());
}

TEST(TfrmCalculator, AktarCompletesPendingOperationAndCloseCancels)
{
    {
        TfrmCalculator f;
        f.show();
        // 6 x 7 is still pending when Aktar is clicked; it is completed first, so 42 is
        // transferred.
        tikla(f, "6 x 7");
        tikla(f, "Aktar");
        EXPECT_TRUE(f.Aktar);
        EXPECT_EQ(f.Sonuc, QStringLiteral("42"));
    }
    {
        TfrmCalculator f;
        f.show();
        EXPECT_FALSE(f.Aktar);
        EXPECT_TRUE(f.Sonuc.isEmpty());
        // The pending division by zero becomes the error text on Aktar. That text is not
        // transferred and the dialog stays open, so Escape rejects it.
        tikla(f, "9 / 0");
        tikla(f, "Aktar");
        EXPECT_FALSE(f.Aktar) << "an error text is never transferred";
        EXPECT_TRUE(f.isVisible());
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(f.Aktar);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
}

// ---- HesapMakinasiAc ------------------------------------------------------

namespace {

class HesapMakinasiAcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The amount column is numeric(18,2). The dataset is left in edit state so the helper can
        // write TUTAR.
        db_ = Connection::openSqlite(dir_.filePath("h.db"));
        db_->exec("CREATE TABLE T (ID integer primary key, TUTAR numeric(18,2))");
        db_->exec("INSERT INTO T VALUES (1, 10)");
        ds_ = std::make_unique<Dataset>(db_.get(), "T");
        ds_->setSql("SELECT * FROM T");
        ds_->addField("ID", FieldType::Integer);
        ds_->addField("TUTAR", FieldType::Money);
        ds_->setUpdateTable("T", "ID");
        ds_->open();
        ds_->edit();

        auto* l = new QVBoxLayout(&form_);
        diger_ = new QLineEdit(&form_);
        edit_ = new QLineEdit(&form_);
        l->addWidget(diger_);
        l->addWidget(edit_);
        form_.show();
        // The form must be the active window, otherwise edit_ cannot hold the focus that the
        // helper looks at.
        QApplication::setActiveWindow(&form_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_, kf::test::kAskiMs));
        edit_->setFocus();
    }

    // Calls the helper; a calculator that comes up is driven by `surus` and
    // always closed, so a wrong call can never hang the test.
    bool cagir(bool currency, bool atla, std::function<void(TfrmCalculator&)> surus, bool* acildi = nullptr)
    {
        // An earlier dialog can leave another window active, so the form is activated again before
        // each call.
        if (!form_.isActiveWindow()) {
            QApplication::setActiveWindow(&form_);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form_, kf::test::kAskiMs));
        }
        bool goruldu = false;
        // Runs from the event loop of the helper's modal dialog. If no calculator is the active
        // modal widget at that point, it does nothing and goruldu stays false.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfrmCalculator*>(QApplication::activeModalWidget());
            if (!f)
                return;
            goruldu = true;
            // Recorded for the placement check: x is 200 plus the right edge of edit_, and y is
            // 100 plus its top, from the two numbers passed to the helper.
            konum_ = f->pos();
            surus(*f);
            if (f->isVisible())
                f->reject();
        });
        Field& alan = ds_->field("TUTAR");
        // currency chooses HesapMakinasiAcCurrency. The result is true only when a value was
        // transferred into the field.
        const bool sonuc = currency ? HesapMakinasiAcCurrency(alan, edit_, atla, 100, 200, &form_)
                                    : HesapMakinasiAc(alan, edit_, atla, 100, 200, &form_);
        if (acildi)
            *acildi = goruldu;
        QCoreApplication::processEvents();  // let a timer that found nothing run
        return sonuc;
    }

    QTemporaryDir dir_;
    std::unique_ptr<Connection> db_;
    std::unique_ptr<Dataset> ds_;
    QWidget form_;
    QLineEdit* diger_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPoint konum_;
};

} // namespace

TEST_F(HesapMakinasiAcTest, TransfersResultIntoFieldAndReturnsFocus)
{
    // 12.5 x 2 = 25 is transferred into TUTAR.
    EXPECT_TRUE(cagir(false, false, [](TfrmCalculator& f) { tikla(f, "1 2 . 5 x 2 Aktar"); }));
    EXPECT_EQ(ds_->field("TUTAR").asMoney(), Money::fromInt(25));
    EXPECT_EQ(konum_, QPoint(200 + edit_->x() + edit_->width(), 100 + edit_->y()));
    EXPECT_EQ(form_.focusWidget(), edit_);

    EXPECT_TRUE(cagir(true, false, [](TfrmCalculator& f) { tikla(f, "7 / 4 Aktar"); }));
    // 7/4 = 1,75, which is raw 17500, since the raw value carries four decimal places (1.75 x
    // 10000).
    EXPECT_EQ(ds_->field("TUTAR").asMoney(), Money::fromRaw(17500));

    // Closed without transferring: the field keeps its value.
    EXPECT_FALSE(cagir(false, false, [](TfrmCalculator& f) { tikla(f, "9 X"); }));
    EXPECT_EQ(ds_->field("TUTAR").asMoney(), Money::fromRaw(17500));

    // A sixteen-digit result reaches the field to the cent.
    EXPECT_TRUE(cagir(false, false, [](TfrmCalculator& f) {
        // 12345678901234.56 + 0.01 keeps every digit, because the running value is an exact
        // amount.
        tikla(f, "1 2 3 4 5 6 7 8 9 0 1 2 3 4 . 5 6 + 0 . 0 1 Aktar");
    }));
    EXPECT_EQ(ds_->field("TUTAR").asMoney(), *Money::parse(u"12345678901234.57"));
}

TEST_F(HesapMakinasiAcTest, OpensNothingUnlessTheEditCanTakeIt)
{
    // In each case below no dialog opens and the call returns false: a read-only edit, atla set, a
    // disabled edit, and focus on the other edit. TUTAR keeps its stored 10 throughout.
    const auto hic = [](TfrmCalculator&) {};
    bool acildi = true;
    edit_->setReadOnly(true);
    EXPECT_FALSE(cagir(false, false, hic, &acildi));
    EXPECT_FALSE(acildi);
    edit_->setReadOnly(false);

    EXPECT_FALSE(cagir(false, true, hic, &acildi));
    EXPECT_FALSE(acildi);

    edit_->setEnabled(false);
    EXPECT_FALSE(cagir(true, false, hic, &acildi));
    EXPECT_FALSE(acildi);
    edit_->setEnabled(true);

    diger_->setFocus();
    EXPECT_FALSE(cagir(false, false, hic, &acildi));
    EXPECT_FALSE(acildi);
    EXPECT_EQ(ds_->field("TUTAR").asMoney(), Money::fromInt(10));
}

} // namespace test_calculator
