#pragma once
// The grid's model of the item pivot: the invoice id (hidden), the eight
// fixed columns and one column per code, read from the pivot's pages as the
// grid shows the lines, so that a year's million lines cost a few pages.
#include <QAbstractTableModel>

namespace kf {

class KalemPivotSayfalari;

class KalemPivotModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    KalemPivotModeli(KalemPivotSayfalari& sayfalar, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display: the text as the grid shows it (dates in the short format,
    // amounts "%20.2n"); UserRole: the value; TextAlignmentRole.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    KalemPivotSayfalari& sayfalar_;
    QStringList basliklar_;
    QString tarihBicimi_;
};

} // namespace kf
