// A small screen declared with the binder over the invoice dataset: what the
// user types reaches the edit buffer exactly, read-only fields refuse input,
// and every widget follows the current row and the buffer.
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Bekle.h"
#include "DbFixture.h"
#include "platform/Connection.h"
#include "platform/ui/Binder.h"
#include "platform/UserError.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EditRoom.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MoneyEdit.h"
#include "platform/ui/SlotRowModel.h"

namespace test_binder_ekrani {
using namespace kf;

namespace {

struct DenemeEkrani : QWidget {
    explicit DenemeEkrani(Dataset& ds) : binder(ds, this)
    {
        auto* l = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{seri, tarih, tutar, kdv, toplam, kapali, tur})
            l->addWidget(w);
        binder.bind(seri, QStringLiteral("FTFATURASERI"));
        binder.bind(tarih, QStringLiteral("FTFATURATARIHI"));
        binder.bind(tutar, QStringLiteral("FTFATURATUTARI"));
        binder.bind(kdv, QStringLiteral("FTKDVTUTARI"));
        binder.bind(toplam, QStringLiteral("FTTOPLAMTUTAR"), Binder::ReadOnly);
        binder.bind(kapali, QStringLiteral("FTKAPALI"));
        binder.bind(tur, QStringLiteral("EFATURATYPE"),
                    {{0, QStringLiteral("Kağıt")}, {1, QStringLiteral("e-Fatura")}, {2, QStringLiteral("e-Arşiv")}});
    }
    QLineEdit* seri = new QLineEdit;
    DateEdit* tarih = new DateEdit;
    MoneyEdit* tutar = new MoneyEdit;
    MoneyEdit* kdv = new MoneyEdit;
    MoneyEdit* toplam = new MoneyEdit;
    QCheckBox* kapali = new QCheckBox(QStringLiteral("Kapalı"));
    QComboBox* tur = new QComboBox;
    Binder binder;
};

class BinderEkraniTest : public test::DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db().exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURATARIHI, FTFATURATUTARI, FTKDVTUTARI, "
                                 "FTTOPLAMTUTAR, FTKAPALI, EFATURATYPE) VALUES "
                                 "('A', :A, 100, 18, 118, 0, 0), ('B', :B, 2000.5, 400.1, 2400.6, 1, 2)"),
                  {{QStringLiteral("A"), QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
                   {QStringLiteral("B"), QDateTime(QDate(2024, 4, 1), QTime(10, 30))}});
        ds().setSql(QStringLiteral("SELECT * FROM FTFATURA ORDER BY FTFATURAID"));
        ds().open();
    }
    Dataset& ds() { return *dm().AQFatura; }
    // Shown and active, so that focus moves as the user moves it.
    static void goster(QWidget& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, kf::test::kAskiMs));
    }
    static void tikla(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    QString storedTutar(int id)
    {
        return db().dialect()
            .readMoney(db().scalar(QStringLiteral("SELECT FTFATURATUTARI FROM FTFATURA WHERE FTFATURAID = :I"),
                                   {{QStringLiteral("I"), id}}))
            ->toString(4);
    }
};

} // namespace

TEST_F(BinderEkraniTest, TypedAmountReachesTheBufferExactlyAndThePostStoresIt)
{
    DenemeEkrani e(ds());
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

TEST_F(BinderEkraniTest, ReadOnlyFieldsRefuseInput)
{
    ds().field(QStringLiteral("FTKDVTUTARI")).setReadOnly(true);
    DenemeEkrani e(ds());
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

TEST_F(BinderEkraniTest, SwitchingRowsRefreshesEveryWidget)
{
    DenemeEkrani e(ds());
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
TEST_F(BinderEkraniTest, WidgetsShowASaveOnceItsTransactionHasEnded)
{
    DenemeEkrani e(ds());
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

TEST_F(BinderEkraniTest, DatesAreTypedWithTheShortcutsAndBadOnesReportedOnLeaving)
{
    DenemeEkrani e(ds());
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
TEST_F(BinderEkraniTest, ABadDateKeepsTheFocusAndStopsTheSave)
{
    DenemeEkrani e(ds());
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

TEST_F(BinderEkraniTest, TheCalculatorWritesIntoTheMoneyEdit)
{
    DenemeEkrani e(ds());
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

TEST_F(BinderEkraniTest, FreeLineSlotsAreOneTableOfSuffixes)
{
    SlotRowModel satirlar(ds(), QStringLiteral("FTSERBEST"), 14,
                          {QStringLiteral("STR"), QStringLiteral("DEGER"), QStringLiteral("TC")});
    QAbstractItemModelTester tester(&satirlar, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(satirlar.rowCount(), 14);
    EXPECT_EQ(satirlar.fieldAt(satirlar.index(13, 1))->name(), QStringLiteral("FTSERBEST14DEGER"));

    EXPECT_TRUE(satirlar.setData(satirlar.index(2, 0), QStringLiteral("Ardiye")));
    EXPECT_TRUE(satirlar.setData(satirlar.index(2, 1), QStringLiteral("1.234,5")));
    EXPECT_TRUE(satirlar.setData(satirlar.index(2, 2), Qt::Checked, Qt::CheckStateRole));
    QSignalSpy reddedilen(&satirlar, &SlotRowModel::editRefused);
    EXPECT_FALSE(satirlar.setData(satirlar.index(2, 1), QStringLiteral("on iki")));
    EXPECT_EQ(reddedilen.count(), 1);
    EXPECT_EQ(ds().field(QStringLiteral("FTSERBEST3STR")).asString(), QStringLiteral("Ardiye"));
    EXPECT_EQ(ds().field(QStringLiteral("FTSERBEST3DEGER")).asMoney().raw(), 12345000);
    EXPECT_TRUE(ds().field(QStringLiteral("FTSERBEST3TC")).asBoolean());
    EXPECT_EQ(satirlar.data(satirlar.index(2, 1), Qt::EditRole).toString(), QStringLiteral("1.234,50"));
    ds().post();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FTSERBEST3STR FROM FTFATURA WHERE FTFATURAID = 1")).toString(),
              QStringLiteral("Ardiye"));
    ds().next();
    EXPECT_TRUE(satirlar.data(satirlar.index(2, 0)).toString().isEmpty());
}

// An amount edit that a screen made narrow (a rate's seven characters) still
// shows the largest amount of the column it is bound to whole, and no more
// room than that column needs.
TEST_F(BinderEkraniTest, AnAmountEditIsAsWideAsItsColumnsLargestAmount)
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

} // namespace test_binder_ekrani
