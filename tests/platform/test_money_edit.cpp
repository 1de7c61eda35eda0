// The amount edit takes what its column can hold and nothing else: a digit
// beyond the decimals and a minus where the amount can never be negative are
// refused as they are typed or pasted, never rounded or dropped afterwards.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/MoneyEdit.h"

namespace test_money_edit {
using namespace kf;

namespace {

Money m(const char* t) { return *Money::parse(QString::fromLatin1(t)); }

struct Case {
    bool negativeAllowed;
    int decimals;
    bool paste; // the whole text at once from the clipboard, else key by key
    const char* input;
    const char* text;  // what the edit holds afterwards
    const char* value; // the amount it hands on; nullptr: nothing
};

} // namespace

TEST(MoneyEdit, TakesOnlyWhatTheColumnCanHoldTypedOrPasted)
{
    const Case cases[] = {
        // typed: the refused key does nothing, the rest is taken
        {false, 2, false, "-12,345", "12,34", "12.34"},
        {false, 2, false, "12,345", "12,34", "12.34"},
        {false, 2, false, "-5", "5", "5"},
        {true, 2, false, "-12,345", "-12,34", "-12.34"},
        {true, 2, false, "12,345", "12,34", "12.34"},
        {true, 2, false, "-5", "-5", "-5"},
        {false, 4, false, "1.234,56789", "1.234,5678", "1234.5678"},
        {false, 0, false, "12,5", "125", "125"},
        // pasted: a text the column cannot hold is refused whole, never cut
        {false, 2, true, "-12,345", "", nullptr},
        {false, 2, true, "12,345", "", nullptr},
        {false, 2, true, "-5", "", nullptr},
        {false, 2, true, "1.234,5", "1.234,5", "1234.5"},
        {true, 2, true, "-12,345", "", nullptr},
        {true, 2, true, "-12,34", "-12,34", "-12.34"},
        {true, 2, true, "12,345", "", nullptr},
    };
    for (const Case& c : cases) {
        const QString what = QStringLiteral("%1 \"%2\" (%3 decimals, minus %4)")
                                 .arg(QLatin1String(c.paste ? "pasted" : "typed"), QString::fromUtf8(c.input))
                                 .arg(c.decimals)
                                 .arg(QLatin1String(c.negativeAllowed ? "allowed" : "refused"));
        MoneyEdit e;
        e.setDecimals(c.decimals);
        e.setNegativeAllowed(c.negativeAllowed);
        e.show();
        e.setFocus();
        std::optional<Money> handed;
        QObject::connect(&e, &MoneyEdit::valueEdited, [&](std::optional<Money> v) { handed = v; });
        if (c.paste) {
            QApplication::clipboard()->setText(QString::fromUtf8(c.input));
            e.paste();
        } else {
            QTest::keyClicks(&e, QString::fromUtf8(c.input));
        }
        EXPECT_EQ(e.text(), QString::fromUtf8(c.text)) << qPrintable(what);
        if (c.value) {
            EXPECT_EQ(e.value(), m(c.value)) << qPrintable(what);
            EXPECT_EQ(handed, m(c.value)) << qPrintable(what);
        } else {
            EXPECT_FALSE(e.value()) << qPrintable(what);
            EXPECT_FALSE(handed) << qPrintable(what);
        }
    }
}

// A negative amount stored before such a column had its rule shows as it is
// and is handed on only when the user changes it; a key that would keep the
// minus in a changed amount is refused like any other.
TEST(MoneyEdit, AStoredNegativeAmountShowsAndIsNotChangedByTheEdit)
{
    MoneyEdit e;
    e.show();
    QSignalSpy edited(&e, &MoneyEdit::valueEdited);
    e.setValue(m("-12.34"));
    EXPECT_EQ(e.text(), QStringLiteral("-12,34"));
    e.setFocus();
    e.clearFocus(); // leaving shows it again, unchanged
    EXPECT_EQ(e.text(), QStringLiteral("-12,34"));
    e.setFocus();
    e.end(false);
    QTest::keyClicks(&e, QStringLiteral("5"));
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("-12,34"));
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(e.value(), m("-12.34"));

    // Taking the minus away is a change like any other.
    e.home(false);
    QTest::keyClick(&e, Qt::Key_Delete);
    EXPECT_EQ(e.text(), QStringLiteral("12,34"));
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(e.value(), m("12.34"));
}

TEST(MoneyEdit, TheCalculatorsNegativeResultOnlyWhereAMinusIsAllowed)
{
    MoneyEdit::setCalculator([](MoneyEdit*) { return std::optional<QString>(QStringLiteral("-7,5")); });
    MoneyEdit hayir;
    hayir.setValue(m("3"));
    EXPECT_FALSE(hayir.runCalculator());
    EXPECT_EQ(hayir.value(), m("3"));
    MoneyEdit evet;
    evet.setNegativeAllowed(true);
    EXPECT_TRUE(evet.runCalculator());
    EXPECT_EQ(evet.value(), m("-7.5"));
    MoneyEdit::setCalculator({});
}

// A refused key is never silent: the edit keeps what it held and says why,
// the same in every screen, without a message box that would take the focus
// away in the middle of typing.
TEST(MoneyEdit, ARefusedKeySaysWhyAndKeepsTheText)
{
    struct Refusal {
        bool negativeAllowed;
        int decimals;
        const char* before; // typed first, taken
        const char* key;    // then refused
        const char* reason;
    };
    const Refusal cases[] = {
        {false, 2, "", "-", "Bu alana eksi tutar girilemez."},
        {false, 2, "12", "a", "Tutar alanlarına yalnızca sayı girilebilir."},
        {true, 2, "12,34", "5", "Bu alana en fazla 2 ondalık hane girilebilir."},
        {false, 0, "12", ",", "Bu alana ondalık girilemez."},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.key);
        MoneyEdit e;
        e.setDecimals(c.decimals);
        e.setNegativeAllowed(c.negativeAllowed);
        e.show();
        e.setFocus();
        QSignalSpy refused(&e, &MoneyEdit::refused);
        QTest::keyClicks(&e, QString::fromUtf8(c.before));
        EXPECT_EQ(refused.count(), 0);
        EXPECT_TRUE(e.refusal().isEmpty());
        QTest::keyClicks(&e, QString::fromUtf8(c.key));
        EXPECT_EQ(e.text(), QString::fromUtf8(c.before));
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.front().front().toString(), QString::fromUtf8(c.reason));
        EXPECT_EQ(e.refusal(), QString::fromUtf8(c.reason));
        // The next key the edit takes clears the complaint.
        QTest::keyClick(&e, Qt::Key_Backspace);
        QTest::keyClicks(&e, QStringLiteral("1"));
        EXPECT_TRUE(e.refusal().isEmpty());
    }
    // A paste the edit cannot hold is refused with its reason too.
    MoneyEdit e;
    e.show();
    e.setFocus();
    QSignalSpy refused(&e, &MoneyEdit::refused);
    QApplication::clipboard()->setText(QStringLiteral("-10,25"));
    e.paste();
    EXPECT_EQ(e.text(), QString());
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(e.refusal(), QStringLiteral("Bu alana eksi tutar girilemez."));
}

// An amount the program set to zero (a new row, a recomputation) is replaced
// by what the user types, wherever the cursor stands in "0,00": typing 100
// gives 100, never 1.000,00 or 100,00 behind the zero.
TEST(MoneyEdit, TypingOverAZeroAmountGivesWhatWasTyped)
{
    for (int cursor : {0, 1, 2, 4}) {
        SCOPED_TRACE(cursor);
        MoneyEdit e;
        e.show();
        e.setFocus();
        e.setValue(Money());
        ASSERT_EQ(e.text(), QStringLiteral("0,00"));
        e.deselect();
        e.setCursorPosition(cursor);
        QTest::keyClicks(&e, QStringLiteral("100"));
        EXPECT_EQ(e.text(), QStringLiteral("100"));
        EXPECT_EQ(e.value(), m("100"));
    }
    // A real amount is edited where the cursor stands, as before.
    MoneyEdit e;
    e.show();
    e.setFocus();
    e.setValue(m("150"));
    e.deselect();
    e.setCursorPosition(3);
    QTest::keyClicks(&e, QStringLiteral("5"));
    EXPECT_EQ(e.value(), m("1505"));
}

} // namespace test_money_edit
