// A small screen declared with the binder over the invoice dataset: what the
// user types reaches the edit buffer exactly, read-only fields refuse input,
// every widget follows the current row and the buffer, and an amount edit is
// as wide as its column's largest amount.
#include <gtest/gtest.h>

#include "BagliFaturaTest.h"
#include "platform/Transaction.h"
#include "platform/ui/EditRoom.h"
#include "platform/ui/MoneyEdit.h"

namespace test_binder {
using namespace kf;
using test::BagliEkran;

namespace {

class BinderTest : public test::BagliFaturaTest {};

} // namespace

TEST_F(BinderTest, TypedAmountReachesTheBufferExactlyAndThePostStoresIt)
{
    BagliEkran e(ds());
    goster(e);
    EXPECT_EQ(e.tutar->text(), QStringLiteral("100,00"));
    e.tutar->setFocus();
    e.tutar->clear();
    QTest::keyClicks(e.tutar, QStringLiteral("1.234,5"));
    EXPECT_EQ(ds().state(), Dataset::State::Edit);
    EXPECT_EQ(ds().field(QStringLiteral("FTFATURATUTARI")).asMoney().raw(), 12345000);
    EXPECT_EQ(storedTutar(1), QStringLiteral("100.0000"));
    // Letters and a third decimal are not taken.
    QTest::keyClicks(e.tutar, QStringLiteral("x7"));
    QTest::keyClicks(e.tutar, QStringLiteral("9"));
    EXPECT_EQ(e.tutar->text(), QStringLiteral("1.234,57"));
    QTest::keyClick(e.tutar, Qt::Key_Backspace);
    e.seri->setFocus(); // leaving shows the amount at its decimals
    EXPECT_EQ(e.tutar->text(), QStringLiteral("1.234,50"));
    ds().post();
    EXPECT_EQ(storedTutar(1), QStringLiteral("1234.5000"));
}

TEST_F(BinderTest, ReadOnlyFieldsRefuseInput)
{
    ds().field(QStringLiteral("FTKDVTUTARI")).setReadOnly(true);
    BagliEkran e(ds());
    goster(e);
    for (MoneyEdit* ro : {e.kdv, e.toplam}) {
        EXPECT_TRUE(ro->isReadOnly());
        ro->setFocus();
        QTest::keyClicks(ro, QStringLiteral("5"));
    }
    EXPECT_EQ(ds().state(), Dataset::State::Browse);
    EXPECT_EQ(e.kdv->text(), QStringLiteral("18,00"));
    // The program still writes them, and they show it at once.
    ds().edit();
    ds().field(QStringLiteral("FTTOPLAMTUTAR")).setMoney(Money::fromInt(119));
    EXPECT_EQ(e.toplam->text(), QStringLiteral("119,00"));

    e.binder.setReadOnly(e.kapali, true);
    tikla(e.kapali);
    EXPECT_FALSE(ds().field(QStringLiteral("FTKAPALI")).asBoolean());
    e.binder.setReadOnly(e.kapali, false);
    tikla(e.kapali);
    EXPECT_TRUE(ds().field(QStringLiteral("FTKAPALI")).asBoolean());
}

TEST_F(BinderTest, SwitchingRowsRefreshesEveryWidget)
{
    BagliEkran e(ds());
    goster(e);
    ds().next();
    EXPECT_EQ(e.seri->text(), QStringLiteral("B"));
    EXPECT_EQ(e.tarih->text(), QStringLiteral("01.04.2024 10:30:00"));
    EXPECT_EQ(e.tutar->text(), QStringLiteral("2.000,50"));
    EXPECT_EQ(e.kdv->text(), QStringLiteral("400,10"));
    EXPECT_EQ(e.toplam->text(), QStringLiteral("2.400,60"));
    EXPECT_TRUE(e.kapali->isChecked());
    EXPECT_EQ(e.tur->currentText(), QStringLiteral("e-Arşiv"));

    // Widget to field for the other kinds, then cancel brings the stored row back.
    e.tur->setFocus();
    e.tur->activated(1); // as if picked from the list
    tikla(e.kapali);
    e.seri->setFocus();
    e.seri->selectAll();
    QTest::keyClicks(e.seri, QStringLiteral("c"));
    EXPECT_EQ(ds().field(QStringLiteral("EFATURATYPE")).asInteger(), 1);
    EXPECT_FALSE(ds().field(QStringLiteral("FTKAPALI")).asBoolean());
    EXPECT_EQ(ds().field(QStringLiteral("FTFATURASERI")).asString(), QStringLiteral("c"));
    ds().cancel();
    EXPECT_EQ(e.seri->text(), QStringLiteral("B"));
    EXPECT_EQ(e.tur->currentText(), QStringLiteral("e-Arşiv"));
    EXPECT_TRUE(e.kapali->isChecked());

    ds().close();
    EXPECT_TRUE(e.seri->text().isEmpty());
    EXPECT_TRUE(e.tutar->text().isEmpty());
}

// A save holds the write lock, which every other workstation's save waits
// for: the widgets show what it wrote once its transaction has ended, the
// stored row after a commit and the row as typed after a rollback.
TEST_F(BinderTest, WidgetsShowASaveOnceItsTransactionHasEnded)
{
    BagliEkran e(ds());
    goster(e);
    const struct {
        const char* ad;
        const char* seri;
        int toplam;
        bool commit;
        const char* sonra;   // the series shown after the transaction
        const char* toplamSonra;
    } durumlar[] = {{"committed", "YEN", 250, true, "YEN", "250,00"},
                    // The row as typed, to be saved again.
                    {"rolled back", "GER", 300, false, "GER", "300,00"}};
    QString once = QStringLiteral("A");
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString toplamOnce = e.toplam->text();
        {
            Transaction t(db(), true);
            ds().edit();
            ds().field(QStringLiteral("FTFATURASERI")).setString(QString::fromUtf8(d.seri));
            ds().field(QStringLiteral("FTTOPLAMTUTAR")).setMoney(Money::fromInt(d.toplam));
            ds().post();
            EXPECT_EQ(e.seri->text(), once) << "shown while the lock is held";
            EXPECT_EQ(e.toplam->text(), toplamOnce);
            if (d.commit)
                t.commit();
        }
        EXPECT_EQ(e.seri->text(), QString::fromUtf8(d.sonra));
        EXPECT_EQ(e.toplam->text(), QString::fromLatin1(d.toplamSonra));
        if (d.commit)
            once = QString::fromUtf8(d.seri);
    }
    ds().cancel();
    EXPECT_EQ(e.seri->text(), QStringLiteral("YEN"));
    EXPECT_EQ(e.toplam->text(), QStringLiteral("250,00"));
}

TEST_F(BinderTest, TheCalculatorWritesIntoTheMoneyEdit)
{
    BagliEkran e(ds());
    goster(e);
    MoneyEdit::setCalculator([](MoneyEdit*) { return std::optional<QString>(QStringLiteral("1234,565")); });
    e.tutar->setFocus();
    QTest::keyClick(e.tutar, Qt::Key_F10);
    EXPECT_EQ(e.tutar->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(ds().field(QStringLiteral("FTFATURATUTARI")).asMoney().raw(), 12345600);
    // Nothing taken over when the calculator is closed without a result.
    MoneyEdit::setCalculator([](MoneyEdit*) { return std::optional<QString>(); });
    QTest::keyClick(e.tutar, Qt::Key_F10);
    EXPECT_EQ(e.tutar->text(), QStringLiteral("1.234,56"));
    MoneyEdit::setCalculator({});
}

// An amount edit that a screen made narrow (a rate's seven characters) still
// shows the largest amount of the column it is bound to whole, and no more
// room than that column needs.
TEST_F(BinderTest, AnAmountEditIsAsWideAsItsColumnsLargestAmount)
{
    QWidget ekran;
    auto* l = new QVBoxLayout(&ekran);
    MoneyEdit* tutar = new MoneyEdit;
    MoneyEdit* oran = new MoneyEdit;
    for (MoneyEdit* e : {tutar, oran}) {
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('N')) * 7 + 14);
        l->addWidget(e);
    }
    Binder b(ds(), &ekran);
    b.bind(tutar, QStringLiteral("FTFATURATUTARI"));
    b.bind(oran, QStringLiteral("FTSTOPAJORAN"));
    goster(ekran);

    const QString enBuyuk = QStringLiteral("922.337.203.685.477,58");
    EXPECT_EQ(tutar->largestText(), enBuyuk);
    EXPECT_EQ(oran->largestText(), QStringLiteral("9.999,99"));
    EXPECT_GE(tutar->width(), widthToShow(tutar, enBuyuk));
    EXPECT_GE(oran->width(), widthToShow(oran, QStringLiteral("9.999,99")));
    EXPECT_LT(oran->width(), widthToShow(oran, enBuyuk));
    // Typed, a fourteen-digit amount shows from its first digit.
    tutar->setValue(Money::parse(u"12345678901234.56"));
    EXPECT_EQ(tutar->text(), QStringLiteral("12.345.678.901.234,56"));
    EXPECT_GE(textRoom(tutar), tutar->fontMetrics().horizontalAdvance(tutar->text()) + 1);
}

} // namespace test_binder
