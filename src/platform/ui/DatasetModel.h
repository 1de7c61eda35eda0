#pragma once
#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <span>
#include "platform/Dataset.h"
#include "platform/ui/FormDescription.h"

class QItemSelectionModel;

namespace kf {

// A table view over a Dataset. Columns are the dataset's fields, or a chosen
// list of them with their own headers. Display text follows the fields'
// display formats, but an amount always shows as money: grouped, two
// decimals (an ungrouped mask or one of more decimals keeps its form: rates,
// foreign values kept at their own precision). An edited cell goes into the dataset's edit
// buffer; the screen decides when to post() (a grid never writes the
// database by itself).
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset* ds, QObject* parent = nullptr);
    // Column names (fields of the dataset) with their headers; an empty header
    // takes the field's display label.
    void setColumns(const QStringList& fieldNames, const QStringList& headers = {});
    // The columns of a grid's description, each with its header and alignment.
    // Columns set by name only align by their field's type.
    void setColumns(std::span<const form::GridColumn> columns);
    Dataset* dataset() const { return m_ds; }
    int fieldIndex(int column) const;
    // The dataset's current record follows the selection's current row.
    void followSelection(QItemSelectionModel* selection);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Read-only by default.
    void setReadOnly(bool ro) { m_readOnly = ro; }

signals:
    // A typed value the field refused, or a move away from a row with unsaved
    // changes: the "HATA: " text for the screen's message layer.
    void editRefused(const QString& message);

private:
    void remap();
    QPointer<Dataset> m_ds;
    QStringList m_names;
    QStringList m_headers;
    std::vector<Qt::Alignment> m_aligns;
    std::vector<int> m_map;
    bool m_readOnly = true;
    bool m_syncing = false;
};

} // namespace kf
