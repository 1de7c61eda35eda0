#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "Bekle.h"
#include "core/helpers/GridAra.h"
#include "core/helpers/GridSatirRenklendir.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"

namespace test_grid_ara {
using namespace kf;

namespace {

class GridAraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        c = Connection::openSqlite(dir.filePath(u"g.db"_qs));
        c->exec(u"CREATE TABLE FIRMA (ID INTEGER PRIMARY KEY, ADI VARCHAR(60), IL VARCHAR(20))"_qs);
        const char16_t* satirlar[][2] = {
            {u"ANKARA NAKLİYAT", u"ANKARA"}, {u"istanbul gümrük", u"İSTANBUL"}, {u"IŞIK TİCARET", u"İZMİR"},
            {u"BURSA İSTİF", u"BURSA"}, {u"İSTANBUL LOJİSTİK", u"İZMİR"},
        };
        int id = 0;
        for (const auto& s : satirlar)
            c->exec(u"INSERT INTO FIRMA VALUES (:I, :A, :L)"_qs,
                    {{u"I"_qs, ++id}, {u"A"_qs, QString::fromUtf16(s[0])}, {u"L"_qs, QString::fromUtf16(s[1])}});
        ds = std::make_unique<Dataset>(c.get());
        ds->setSql(u"SELECT * FROM FIRMA ORDER BY ID"_qs);
        ds->open();
    }

    QTemporaryDir dir;
    std::unique_ptr<Connection> c;
    std::unique_ptr<Dataset> ds;
};

TEST_F(GridAraTest, Durumlar)
{
    const struct {
        int baslangic;
        const char16_t* aranan;
        char16_t tus;
        const char16_t* aranan2;
        bool bastan, icerir;
        int sonuc;
    } durumlar[] = {
        {0, u"İST", 0, u"", false, false, 1},        // field in Turkish upper case: "istanbul" -> "İSTANBUL"
        {1, u"İST", 0, u"", false, false, 4},        // the next match after the current row
        {4, u"İST", 0, u"", false, false, 1},        // from the last row: wraps to the first
        {4, u"AN", u'K', u"", false, false, 0},      // the typed key completes the text
        {2, u"YOK", 0, u"", false, false, 2},        // no match: stays
        {4, u"İST", 0, u"", true, false, 1},         // start at the first row
        {0, u"İSTİF", 0, u"", false, true, 3},       // contains
        {3, u"", 0, u"", false, true, 3},            // empty text contains nothing
        {3, u"", 0, u"", false, false, 4},           // empty text begins every row: next row
        {0, u"I", 0, u"İZ", false, false, 2},        // second field must match too
        {2, u"İ", 0, u"İZ", false, false, 4},
        {0, u"ış", 0, u"", false, false, 0},         // the search text is compared unchanged
    };
    for (const auto& d : durumlar) {
        ds->setRecNo(d.baslangic);
        GridAra(*ds, u"ADI"_qs, QString::fromUtf16(d.aranan), QChar(d.tus), u"IL"_qs, QString::fromUtf16(d.aranan2),
                QChar(), d.bastan, d.icerir);
        EXPECT_EQ(ds->recNo(), d.sonuc) << QString::fromUtf16(d.aranan).toStdString() << " from " << d.baslangic;
    }
}

TEST_F(GridAraTest, IzleyiciYalnizSonucuGorur)
{
    ds->setRecNo(0);
    QSignalSpy kaydirma(ds.get(), &Dataset::afterScroll);
    GridAra(*ds, u"ADI"_qs, u"BURSA"_qs, QChar(), QString(), QString(), QChar(), false, false);
    EXPECT_EQ(ds->recNo(), 3);
    EXPECT_EQ(kaydirma.count(), 1);
    GridAra(*ds, u"ADI"_qs, u"YOK"_qs, QChar(), QString(), QString(), QChar(), false, false);
    EXPECT_EQ(ds->recNo(), 3);
    EXPECT_EQ(kaydirma.count(), 1);
}

TEST(GridSatirRenklendir, SeciliVeNormalHucre)
{
    QStyleOptionViewItem secili;
    secili.state = QStyle::State_Selected;
    GridSatirRenklendir(secili);
    EXPECT_EQ(secili.backgroundBrush.color(), QColor(166, 202, 240));
    EXPECT_EQ(secili.palette.color(QPalette::HighlightedText), QColor(Qt::black));

    QStyleOptionViewItem odak;
    odak.state = QStyle::State_HasFocus;
    GridSatirRenklendir(odak);
    EXPECT_EQ(odak.backgroundBrush.color(), QColor(166, 202, 240));

    QStyleOptionViewItem normal;
    normal.palette.setColor(QPalette::Base, QColor(250, 250, 250));
    GridSatirRenklendir(normal);
    EXPECT_EQ(normal.backgroundBrush.color(), QColor(250, 250, 250));
    EXPECT_EQ(normal.palette.color(QPalette::Text), QColor(Qt::black));
}

TEST(GridSatirRenklendir, IzgaradaSeciliSatirGokMavisi)
{
    QStandardItemModel model(3, 2);
    QTableView grid;
    grid.setModel(&model);
    grid.setItemDelegate(new GridSatirRenklendirici(&grid));
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, kf::test::kAskiMs));
    grid.selectRow(1);
    const QImage resim = grid.viewport()->grab().toImage();
    const QRect secili = grid.visualRect(model.index(1, 1));
    const QRect normal = grid.visualRect(model.index(2, 1));
    EXPECT_EQ(QColor(resim.pixel(secili.center())), QColor(166, 202, 240));
    EXPECT_NE(QColor(resim.pixel(normal.center())), QColor(166, 202, 240));
}

} // namespace
} // namespace test_grid_ara
