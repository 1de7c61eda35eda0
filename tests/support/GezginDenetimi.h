#pragma once
// What a person expects of the record navigator under a list: it is there,
// the moves that have nowhere to go are off, each move takes the dataset's
// current row where it says and the grid shows that row.
//
//     test::GezginiDene(f.findChild<RecordNavigator*>(), *dm.AQFtBanka, f.Grid);
#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/Dataset.h"
#include "platform/ui/RecordNavigator.h"

namespace kf::test {

// `ds` holds at least three rows; `grid`, when given, shows it.
inline void GezginiDene(RecordNavigator* n, Dataset& ds, QAbstractItemView* grid = nullptr)
{
    ASSERT_NE(n, nullptr) << "the list has no navigator";
    ASSERT_TRUE(ds.isOpen());
    ASSERT_GE(ds.recordCount(), 3);
    EXPECT_EQ(n->dataset(), &ds);
    for (QToolButton* b : {n->first, n->prior, n->next, n->last})
        EXPECT_TRUE(b->isVisibleTo(n->window())) << b->objectName().toStdString();
    const int son = ds.recordCount() - 1;
    auto yerinde = [&](int satir, const char* hareket) {
        EXPECT_EQ(ds.recNo(), satir) << hareket;
        if (grid) {
            EXPECT_EQ(grid->selectionModel()->currentIndex().row(), satir) << hareket;
        }
        EXPECT_EQ(n->first->isEnabled(), satir > 0) << hareket;
        EXPECT_EQ(n->prior->isEnabled(), satir > 0) << hareket;
        EXPECT_EQ(n->next->isEnabled(), satir < son) << hareket;
        EXPECT_EQ(n->last->isEnabled(), satir < son) << hareket;
    };
    n->last->click();
    yerinde(son, "last");
    n->first->click();
    yerinde(0, "first");
    n->next->click();
    yerinde(1, "next");
    n->last->click();
    yerinde(son, "last");
    n->prior->click();
    yerinde(son - 1, "prior");
    n->first->click();
    yerinde(0, "first again");
}

} // namespace kf::test
