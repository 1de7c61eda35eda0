#include "core/helpers/GridSutunlari.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

namespace kf {

void SutunlariSigdir(QTableView* grid, int genisSutun)
{
    QHeaderView* baslik = grid->horizontalHeader();
    const int sutunSayisi = grid->model() ? grid->model()->columnCount() : 0;
    baslik->setStretchLastSection(false);
    for (int i = 0; i < sutunSayisi; ++i) {
        baslik->setSectionResizeMode(i, QHeaderView::Interactive);
        grid->resizeColumnToContents(i);
    }
    if (genisSutun >= 0 && genisSutun < sutunSayisi)
        baslik->setSectionResizeMode(genisSutun, QHeaderView::Stretch);
}

} // namespace kf
