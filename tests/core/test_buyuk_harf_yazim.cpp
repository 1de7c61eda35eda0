// Upper-case typing on an edit bound to a field: the field must get the Turkish
// capitals of everything typed or pasted, the last letter included, because
// the binder writes the field as the edit announces the change.
#include <QApplication>
#include <QClipboard>
#include <QIntValidator>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "DbFixture.h"
#include "core/helpers/BuyukHarfYazim.h"
#include "platform/ui/Binder.h"

namespace test_buyuk_harf_yazim {
using namespace kf;

namespace {

// QTest::keyClicks knows only ASCII keys; Turkish letters go as key events
// carrying their text, as a Turkish keyboard sends them.
void yaz(QWidget* w, const QString& metin)
{
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

struct IlceEkrani : QWidget {
    explicit IlceEkrani(Dataset& ds) : binder(ds, this)
    {
        ilce->setParent(this);
        binder.bind(ilce, QStringLiteral("FTILCE"));
        BuyukHarfYaz(ilce);
    }
    QLineEdit* ilce = new QLineEdit;
    Binder binder;
};

class BuyukHarfYazimTest : public test::DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db().exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTILCE) VALUES ('A', '')"));
        ds().setSql(QStringLiteral("SELECT * FROM FTFATURA"));
        ds().open();
        ekran = std::make_unique<IlceEkrani>(ds());
        ekran->show();
        ekran->ilce->setFocus();
    }
    void TearDown() override
    {
        ekran.reset();
        DbFixture::TearDown();
    }
    Dataset& ds() { return *dm().AQFatura; }
    QString alan() { return ds().field(QStringLiteral("FTILCE")).asString(); }
    std::unique_ptr<IlceEkrani> ekran;
};

} // namespace

TEST_F(BuyukHarfYazimTest, TypedLettersReachTheFieldInTurkishCapitals)
{
    yaz(ekran->ilce, QStringLiteral("istanbul şişli"));
    EXPECT_EQ(ekran->ilce->text(), QStringLiteral("İSTANBUL ŞİŞLİ"));
    EXPECT_EQ(alan(), QStringLiteral("İSTANBUL ŞİŞLİ"));

    // A letter typed in the middle keeps the cursor where the user left it.
    ekran->ilce->setCursorPosition(8);
    yaz(ekran->ilce, QStringLiteral("ı"));
    EXPECT_EQ(alan(), QStringLiteral("İSTANBULI ŞİŞLİ"));
    EXPECT_EQ(ekran->ilce->cursorPosition(), 9);
}

TEST_F(BuyukHarfYazimTest, PastedTextReachesTheFieldInTurkishCapitals)
{
    QApplication::clipboard()->setText(QStringLiteral("kadıköy"));
    yaz(ekran->ilce, QStringLiteral("ı"));
    QTest::keySequence(ekran->ilce, QKeySequence::Paste); // the keyboard's paste
    EXPECT_EQ(alan(), QStringLiteral("IKADIKÖY"));
    ekran->ilce->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("üsküdar i"));
    ekran->ilce->paste(); // the context menu's paste
    EXPECT_EQ(ekran->ilce->text(), QStringLiteral("ÜSKÜDAR İ"));
    EXPECT_EQ(alan(), QStringLiteral("ÜSKÜDAR İ"));
}

// The edits of a screen are put in upper case in one sweep, numeric ones
// included: their own rule still decides what they take.
TEST(BuyukHarfYazim, AnEditsOwnValidatorStillRules)
{
    QLineEdit e;
    e.setValidator(new QIntValidator(0, 999, &e));
    BuyukHarfYaz(&e);
    yaz(&e, QStringLiteral("1i2"));
    EXPECT_EQ(e.text(), QStringLiteral("12"));

    QLineEdit bos;
    BuyukHarfYaz(&bos);
    BuyukHarfYaz(&bos); // twice is harmless
    yaz(&bos, QStringLiteral("çığ"));
    EXPECT_EQ(bos.text(), QStringLiteral("ÇIĞ"));
}

} // namespace test_buyuk_harf_yazim
