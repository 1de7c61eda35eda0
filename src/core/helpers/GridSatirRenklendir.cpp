#include "core/helpers/GridSatirRenklendir.h"

#include <QStyle>
#include <QStyleOptionViewItem>

namespace kf {

void GridSatirRenklendir(QStyleOptionViewItem& hucre)
{
    static const QColor gokMavisi(166, 202, 240);
    const bool secili = hucre.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    hucre.backgroundBrush = secili ? QBrush(gokMavisi) : hucre.palette.brush(QPalette::Base);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        hucre.palette.setColor(g, QPalette::Highlight, gokMavisi);
        hucre.palette.setColor(g, QPalette::Text, Qt::black);
        hucre.palette.setColor(g, QPalette::HighlightedText, Qt::black);
    }
}

void GridSatirRenklendirici::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    GridSatirRenklendir(*option);
}

} // namespace kf
