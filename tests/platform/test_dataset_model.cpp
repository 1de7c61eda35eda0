#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include "TestDb.h"
#include "platform/Connection.h"
#include "platform/Select.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GridColumns.h"

namespace test_dataset_model {
using namespace kf;

namespace {

struct Fixture {
    Fixture()
    {
        Dialect& d = db.c().dialect();
        db.c().exec(QStringLiteral("CREATE TABLE FIRMA (%1, ADI %2, BAKIYE %3)")
                        .arg(d.identityColumn(QStringLiteral("FIRMAID")), d.columnType(ColType::Varchar, 40),
                             d.columnType(ColType::Numeric, 18, 2)));
        for (int i = 1; i <= 6; ++i)
            db.c().exec(QStringLiteral("INSERT INTO FIRMA (ADI, BAKIYE) VALUES (:A, :B)"),
                        {{QStringLiteral("A"), QStringLiteral("Firma %1").arg(i)},
                         {QStringLiteral("B"), QVariant::fromValue(Money::fromInt(i * 1000))}});
        ds.setSql(Select{.from = {QStringLiteral("FIRMA")}, .orderBy = {{QStringLiteral("FIRMAID")}}});
        ds.setUpdateTable(QStringLiteral("FIRMA"), QStringLiteral("FIRMAID"));
    }
    test::TempDb db{test::Db::Sqlite};
    Dataset ds{&db.c(), QStringLiteral("DsFirma")};
};

} // namespace

TEST(DatasetModel, StaysConsistentThroughOpenEditAppendRemoveAndClose)
{
    Fixture f;
    DatasetModel model(&f.ds);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    f.ds.open();
    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.columnCount(), 3);
    f.ds.field(QStringLiteral("BAKIYE")).setDisplayFormat(QStringLiteral("###,###,###,##0.00"));
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), QStringLiteral("2.000,00"));
    EXPECT_EQ(model.data(model.index(1, 2), Qt::EditRole).toString(), QStringLiteral("2.000,00"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("ADI"));

    f.ds.append();
    f.ds.field(QStringLiteral("ADI")).setString(QStringLiteral("Yeni"));
    f.ds.post();
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.data(model.index(6, 1)).toString(), QStringLiteral("Yeni"));
    EXPECT_EQ(model.data(model.index(6, 0)).toLongLong(), f.ds.field(QStringLiteral("FIRMAID")).asInteger());

    f.ds.setRecNo(0);
    f.ds.remove();
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("Firma 2"));

    // A cell edited in the grid waits in the buffer until the screen posts it;
    // a refused value is reported, not swallowed.
    model.setReadOnly(false);
    QSignalSpy refused(&model, &DatasetModel::editRefused);
    const auto stored = [&] { return f.db.c().scalar(QStringLiteral("SELECT COUNT(*) FROM FIRMA WHERE ADI = 'Değişti'")).toInt(); };
    EXPECT_TRUE(model.setData(model.index(2, 1), QStringLiteral("Değişti")));
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), QStringLiteral("Değişti"));
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(model.setData(model.index(2, 2), QStringLiteral("sayı değil")));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_TRUE(refused.at(0).at(0).toString().startsWith(QStringLiteral("HATA: ")));
    EXPECT_FALSE(model.setData(model.index(3, 1), QStringLiteral("Başka satır")));
    EXPECT_EQ(refused.count(), 2);
    EXPECT_EQ(f.ds.state(), Dataset::State::Edit);
    f.ds.post();
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(f.ds.state(), Dataset::State::Browse);

    f.ds.refresh();
    EXPECT_EQ(model.rowCount(), 6);
    f.ds.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(DatasetModel, ChosenColumnsAndHeaders)
{
    Fixture f;
    f.ds.addCalcField(QStringLiteral("BAKIYESTR"), FieldType::String, 30);
    f.ds.setCalcHandler([](Dataset& d) {
        d.field(QStringLiteral("BAKIYESTR")).setString(d.field(QStringLiteral("BAKIYE")).asMoney().toString(0) + QStringLiteral(" TL"));
    });
    f.ds.open();
    DatasetModel model(&f.ds);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.ds.field(QStringLiteral("ADI")).setDisplayLabel(QStringLiteral("Firma Adı"));
    model.setColumns({QStringLiteral("ADI"), QStringLiteral("BAKIYESTR")}, {QString(), QStringLiteral("Bakiye")});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Firma Adı"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bakiye"));
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), QStringLiteral("3000 TL"));
    EXPECT_FALSE(model.flags(model.index(2, 1)) & Qt::ItemIsEditable);
    // Closed (a document's lines before they are read), the columns keep their headers.
    f.ds.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bakiye"));
}

TEST(DatasetModel, CurrentRowFollowsTheGridAndTheGridFollowsTheDataset)
{
    Fixture f;
    f.ds.open();
    DatasetModel model(&f.ds);
    QTableView view;
    view.setModel(&model);
    model.followSelection(view.selectionModel());
    view.show();
    view.setCurrentIndex(model.index(3, 1));
    EXPECT_EQ(f.ds.recNo(), 3);
    EXPECT_EQ(f.ds.field(QStringLiteral("ADI")).asString(), QStringLiteral("Firma 4"));
    f.ds.last();
    EXPECT_EQ(view.currentIndex().row(), 5);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(5, {}));

    // A row with unsaved changes keeps the cursor until the screen saves or cancels.
    QSignalSpy refused(&model, &DatasetModel::editRefused);
    f.ds.edit();
    f.ds.field(QStringLiteral("ADI")).setString(QStringLiteral("Yarım"));
    view.setCurrentIndex(model.index(1, 1));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(f.ds.recNo(), 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.currentIndex().row(), 5);
    f.ds.cancel();
    view.setCurrentIndex(model.index(1, 1));
    EXPECT_EQ(f.ds.recNo(), 1);
}

// Every money column of a grid shows the money format, whatever mask its
// field carries, unless the mask asks for more than two decimals.
TEST(DatasetModel, AmountsShowAsMoneyWithTwoDecimals)
{
    Fixture f;
    f.ds.open();
    DatasetModel model(&f.ds);
    struct Durum {
        const char* maske;
        const char* tutar;
        const char* gorunen;
    };
    const Durum durumlar[] = {
        {"", "269.5", "269,50"},
        {"", "19999999999999.8008", "19.999.999.999.999,80"},
        {"###,###,###,###,###,###.##", "4731", "4.731,00"},
        {"###,###,###,###,###,###.##", "0", "0,00"},
        {"###,###,###,###,###,###.00", "-10.25", "-10,25"},
        {"#,##0", "1400", "1.400,00"},
        {"###,###,###,###,###,###.#####", "1000.5", "1.000,5"},
        {"##########.##", "18", "18"},
    };
    Field& bakiye = f.ds.field(QStringLiteral("BAKIYE"));
    for (const Durum& d : durumlar) {
        f.ds.first();
        f.ds.edit();
        bakiye.setMoney(*Money::parse(QString::fromLatin1(d.tutar)));
        f.ds.post();
        bakiye.setDisplayFormat(QString::fromLatin1(d.maske));
        EXPECT_EQ(model.data(model.index(0, 2)).toString(), QString::fromUtf8(d.gorunen)) << d.maske << " " << d.tutar;
    }
    f.ds.first();
    f.ds.edit();
    bakiye.clear();
    f.ds.post();
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QString());
}

// A grid's description says where each column sets its values; a column
// named without one aligns by its field's type.
TEST(DatasetModel, DescribedColumnsCarryTheirAlignment)
{
    Fixture f;
    f.ds.open();
    DatasetModel model(&f.ds);
    const auto hiza = [&](int c) { return Qt::Alignment(model.data(model.index(0, c), Qt::TextAlignmentRole).toInt()); };
    const form::GridColumn sutunlar[] = {{"FIRMAID", "No", form::Align::Center},
                                         {"ADI", "Adı", form::Align::Left, true},
                                         {"BAKIYE", "Bakiye", form::Align::Right},
                                         {"FIRMAID", "No (soldan)"}};
    model.setColumns(sutunlar);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Adı"));
    EXPECT_EQ(hiza(0), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(hiza(1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(hiza(2), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(hiza(3), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(form::fillColumn(sutunlar), 1);
    model.setColumns({QStringLiteral("FIRMAID"), QStringLiteral("ADI")});
    EXPECT_EQ(hiza(0), Qt::AlignRight | Qt::AlignVCenter);
}

// The column fit: each column as wide as its values, one line a row, the name
// taking what the others leave and never less than its own values; a row
// read later with a longer value widens its column.
TEST(DatasetModel, ColumnsFitTheirValuesAndTheNameTakesTheRest)
{
    Fixture f;
    f.ds.open();
    DatasetModel model(&f.ds);
    QTableView grid;
    const form::GridColumn sutunlar[] = {{"FIRMAID", "No", form::Align::Center},
                                         {"ADI", "Adı", form::Align::Left, true},
                                         {"BAKIYE", "Bakiye", form::Align::Right}};
    setUpGrid(&grid, &model, sutunlar);
    grid.resize(700, 300);
    grid.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(grid.wordWrap());
    const auto gereken = [&](int r, int c) { return grid.sizeHintForIndex(model.index(r, c)).width(); };
    EXPECT_GE(grid.columnWidth(2), gereken(0, 2));
    EXPECT_LT(grid.columnWidth(2), 200);
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), grid.viewport()->width());

    f.ds.append();
    f.ds.field(QStringLiteral("ADI")).setString(QString(40, QChar(u'Ş')));
    f.ds.field(QStringLiteral("BAKIYE")).setMoney(*Money::parse(QStringLiteral("922337203685477.58")));
    f.ds.post();
    QCoreApplication::processEvents();
    const int son = model.rowCount() - 1;
    EXPECT_GE(grid.columnWidth(2), gereken(son, 2));
    EXPECT_GE(grid.columnWidth(1), gereken(son, 1));

    grid.resize(300, 300);
    QCoreApplication::processEvents();
    EXPECT_GE(grid.columnWidth(1), gereken(son, 1)) << "the name keeps its values; the grid scrolls";
}

} // namespace test_dataset_model
