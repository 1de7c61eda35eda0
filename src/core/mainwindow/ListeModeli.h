#pragma once
#include "core/helpers/GridSatirRenklendir.h"
#include "core/mainwindow/ListeTanimlari.h"

#include <QIdentityProxyModel>
#include <optional>

namespace kf {
class Dataset;
class DatasetModel;

// The columns of one main-window list over its dataset, with the bold
// columns and, for the invoices, the font colour of each row.
class ListeModeli : public QIdentityProxyModel {
    Q_OBJECT
public:
    ListeModeli(const ListeTanimi& tanim, Dataset* ds, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Dataset* dataset() const { return ds_; }

private:
    int alanNo(const char* ad) const;
    // The row colour's three fields by index, found once per opening of the
    // dataset (an opening may rebuild its fields), not by name per cell.
    struct RenkAlanlari {
        int tur = -1, durum = -1, iptal = -1;
        bool var() const { return tur >= 0 && durum >= 0 && iptal >= 0; }
    };
    const RenkAlanlari& renkAlanlari() const;

    const ListeTanimi& tanim_;
    Dataset* ds_;
    DatasetModel* kaynak_;
    mutable std::optional<RenkAlanlari> renkAlanlari_;
};

// Invoice-list cells: the grid's colours, then the row's own font colour.
class FaturaSatirRenklendirici : public GridSatirRenklendirici {
    Q_OBJECT
public:
    using GridSatirRenklendirici::GridSatirRenklendirici;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace kf
