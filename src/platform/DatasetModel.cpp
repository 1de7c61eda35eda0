/*
 * Presents a Dataset as a Qt table model. setColumns keeps the field names and header texts it is
 * given, while the row and column counts, cells, headers and flags shown here answer as for an
 * empty table that cannot be edited.
 */
#include "platform/DatasetModel.h"

namespace kf {

DatasetModel::DatasetModel(Dataset* ds, QObject* parent) : QAbstractTableModel(parent), m_ds(ds) {}
// The two lists are stored as given; nothing here compares their lengths.
void DatasetModel::setColumns(const QStringList& fieldNames, const QStringList& headers)
{
    m_names = fieldNames;
    m_headers = headers;
}
int DatasetModel::fieldIndex(int) const { return -1; }
void DatasetModel::followSelection(QItemSelectionModel*) {}
int DatasetModel::rowCount(const QModelIndex&) const { return 0; }
int DatasetModel::columnCount(const QModelIndex&) const { return 0; }
QVariant DatasetModel::data(const QModelIndex&, int) const { return {}; }
bool DatasetModel::setData(const QModelIndex&, const QVariant&, int) { return false; }
QVariant DatasetModel::headerData(int, Qt::Orientation, int) const { return {}; }
Qt::ItemFlags DatasetModel::flags(const QModelIndex&) const { return Qt::NoItemFlags; }
void DatasetModel::reset() {}

} // namespace kf
