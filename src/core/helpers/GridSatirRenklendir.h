#pragma once
#include <QStyledItemDelegate>

class QStyleOptionViewItem;

namespace kf {

// Colours of one list-grid cell: sky blue behind a selected or focused cell, the
// window colour otherwise, black text; the default drawing does the rest.
void GridSatirRenklendir(QStyleOptionViewItem& hucre);

// Delegate that applies GridSatirRenklendir to every cell of a grid.
class GridSatirRenklendirici : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace kf
