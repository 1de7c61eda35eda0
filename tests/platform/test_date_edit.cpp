// A date typed into a bound date edit: the shortcuts fill in the format, and
// a date that is none is refused as the user leaves, keeps the focus and
// stops the save.
#include <gtest/gtest.h>

#include "BagliFaturaTest.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"

namespace test_date_edit {
using namespace kf;
using test::BagliEkran;

namespace {

class DateEditTest : public test::BagliFaturaTest {};

} // namespace

TEST_F(DateEditTest, DatesAreTypedWithTheShortcutsAndBadOnesReportedOnLeaving)
{
    BagliEkran e(ds());
    goster(e);
    e.tarih->setFocus();
    e.tarih->clear();
    QTest::keyClicks(e.tarih, QStringLiteral("5.3.2025 08:15:00"));
    EXPECT_EQ(e.tarih->text(), QStringLiteral("05.03.2025 08:15:00"));
    EXPECT_EQ(ds().field(QStringLiteral("FTFATURATARIHI")).asDateTime(), QDateTime(QDate(2025, 3, 5), QTime(8, 15)));

    // A date that is none is refused as the user leaves, and stays as typed
    // for him to correct; the row keeps its date meanwhile.
    ScriptedMessages mesajlar;
    e.tarih->clear();
    QTest::keyClicks(e.tarih, QStringLiteral("31.02.2025"));
    e.seri->setFocus();
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_EQ(mesajlar.shown().first(), QStringLiteral("HATA: '31.02.2025' geçerli bir tarih değil."));
    EXPECT_EQ(e.tarih->text(), QStringLiteral("31.02.2025"));
    EXPECT_EQ(ds().field(QStringLiteral("FTFATURATARIHI")).asDateTime(), QDateTime(QDate(2025, 3, 5), QTime(8, 15)));
}

// Tab on a date that is none refuses at once and keeps the focus, so the
// keys typed next are not taken for the next field; a save with it stored
// nothing and puts the focus back on it.
TEST_F(DateEditTest, ABadDateKeepsTheFocusAndStopsTheSave)
{
    BagliEkran e(ds());
    goster(e);
    ScriptedMessages mesajlar;
    e.tarih->setFocus();
    e.tarih->clear();
    QTest::keyClicks(e.tarih, QStringLiteral("31.02.2026"));
    QTest::keyClick(e.tarih, Qt::Key_Tab);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_EQ(mesajlar.shown().first(), QStringLiteral("HATA: '31.02.2026' geçerli bir tarih değil."));
    EXPECT_TRUE(e.tarih->hasFocus());
    EXPECT_EQ(e.tarih->text(), QStringLiteral("31.02.2026"));

    e.seri->setFocus();
    EXPECT_EQ(mesajlar.shown().size(), 2);
    ds().edit();
    try {
        ds().post();
        ADD_FAILURE() << "the row was posted with a date that is none";
    } catch (const UserError& hata) {
        EXPECT_EQ(hata.message(), QStringLiteral("HATA: '31.02.2026' geçerli bir tarih değil."));
    }
    EXPECT_TRUE(e.tarih->hasFocus());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FTFATURATARIHI FROM FTFATURA WHERE FTFATURAID = 1")).toString().left(10),
              QStringLiteral("2024-03-15"));

    // Corrected, the date goes on as usual.
    e.tarih->selectAll();
    QTest::keyClicks(e.tarih, QStringLiteral("28.02.2026"));
    QTest::keyClick(e.tarih, Qt::Key_Tab);
    EXPECT_FALSE(e.tarih->hasFocus());
    ds().post();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FTFATURATARIHI FROM FTFATURA WHERE FTFATURAID = 1")).toString().left(10),
              QStringLiteral("2026-02-28"));
    EXPECT_EQ(mesajlar.shown().size(), 2);
}

} // namespace test_date_edit
