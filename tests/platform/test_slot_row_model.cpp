// The invoice's numbered free lines as one table: each row a slot's fields
// by their suffixes, edited through the model into the edit buffer.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "BagliFaturaTest.h"
#include "platform/ui/SlotRowModel.h"

namespace test_slot_row_model {
using namespace kf;
using test::BagliEkran;

namespace {

class SlotRowModelTest : public test::BagliFaturaTest {};

} // namespace

TEST_F(SlotRowModelTest, FreeLineSlotsAreOneTableOfSuffixes)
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

} // namespace test_slot_row_model
