#include "platform/ui/DatasetModel.h"
#include "platform/Connection.h"
#include "platform/DatasetWindow.h"
#include "platform/DateText.h"
#include "platform/MoneyText.h"
#include "platform/ui/Binder.h"
#include <QItemSelectionModel>

namespace kf {

namespace {

// A rate or a foreign value shown at its own precision is no money column.
bool showsAsMoney(const Field& f)
{
    return isMoneyMask(f.displayFormat());
}

} // namespace

DatasetModel::DatasetModel(Dataset* ds, QObject* parent) : QAbstractTableModel(parent), m_ds(ds)
{
    connect(ds, &Dataset::rowsAboutToReset, this, [this] { beginResetModel(); });
    connect(ds, &Dataset::rowsReset, this, [this] {
        remap();
        endResetModel();
    });
    connect(ds, &Dataset::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(ds, &Dataset::rowInserted, this, [this](int) { endInsertRows(); });
    connect(ds, &Dataset::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(ds, &Dataset::rowRemoved, this, [this](int) { endRemoveRows(); });
    connect(ds, &Dataset::rowsAboutToBeAppended, this, [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(ds, &Dataset::rowsAppended, this, [this] { endInsertRows(); });
    connect(ds, &Dataset::dataChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            emit QAbstractTableModel::dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    remap();
}

void DatasetModel::setColumns(const QStringList& fieldNames, const QStringList& headers)
{
    beginResetModel();
    m_names = fieldNames;
    m_headers = headers;
    m_aligns.clear();
    remap();
    endResetModel();
}

void DatasetModel::setColumns(std::span<const form::GridColumn> columns)
{
    QStringList names, headers;
    std::vector<Qt::Alignment> aligns;
    for (const form::GridColumn& c : columns) {
        names << QString::fromLatin1(c.field);
        headers << QString::fromUtf8(c.title);
        aligns.push_back(c.align == form::Align::Right    ? Qt::AlignRight
                         : c.align == form::Align::Center ? Qt::AlignHCenter
                                                          : Qt::AlignLeft);
    }
    setColumns(names, headers);
    m_aligns = std::move(aligns);
}

void DatasetModel::remap()
{
    m_map.clear();
    if (!m_ds || !m_ds->isOpen())
        return;
    if (m_names.isEmpty()) {
        for (int i = 0; i < m_ds->fieldCount(); ++i)
            if (m_ds->fieldAt(i).isVisible())
                m_map.push_back(i);
        return;
    }
    for (const QString& n : m_names) {
        const Field* f = m_ds->findField(n);
        m_map.push_back(f ? f->index() : -1);
    }
}

int DatasetModel::fieldIndex(int column) const
{
    return column >= 0 && column < int(m_map.size()) ? m_map[std::size_t(column)] : -1;
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_ds || !m_ds->isOpen())
        return 0;
    // A windowed list shows its first page until its count comes.
    return m_ds->knownRecordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Named columns stand, with their headers, also while the dataset is closed.
    return int(m_names.isEmpty() ? m_map.size() : m_names.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_ds || index.row() >= rowCount())
        return {};
    const int f = fieldIndex(index.column());
    if (f < 0)
        return {};
    // A row of a long list whose page is being read beside the window shows
    // empty until the dataset says it is in.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && DatasetWindow::readLater(*m_ds, index.row()))
        return {};
    // A calculation handler that fails must not take the view down with it.
    try {
        switch (role) {
        case Qt::DisplayRole:
            if (m_ds->fieldAt(f).type() == FieldType::Money && showsAsMoney(m_ds->fieldAt(f))) {
                const QVariant c = m_ds->cell(index.row(), f);
                return c.isValid() ? moneyText(Money::fromRaw(c.toLongLong())) : QString();
            }
            return m_ds->cellText(index.row(), f);
        case Qt::EditRole: {
            const QVariant c = m_ds->cell(index.row(), f);
            // An amount goes to the editor as its exact text, never as a
            // binary fraction (sixteen digits would not survive a double).
            if (c.isValid() && m_ds->fieldAt(f).type() == FieldType::Money)
                return moneyToLocaleText(Money::fromRaw(c.toLongLong()), moneyDecimalsOf(*m_ds, m_ds->fieldAt(f)));
            if (c.isValid() && m_ds->fieldAt(f).type() == FieldType::DateTime)
                return localClock(c.toDateTime());
            return c;
        }
        case Qt::TextAlignmentRole:
            if (std::size_t(index.column()) < m_aligns.size())
                return QVariant(m_aligns[std::size_t(index.column())] | Qt::AlignVCenter);
            switch (m_ds->fieldAt(f).type()) {
            case FieldType::Integer:
            case FieldType::Money:
            case FieldType::Decimal:
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            default:
                return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
            }
        default:
            return {};
        }
    } catch (const std::exception&) {
        return {};
    }
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (m_readOnly || role != Qt::EditRole || !index.isValid() || !m_ds)
        return false;
    const int f = fieldIndex(index.column());
    if (f < 0)
        return false;
    // The cell goes into the dataset's edit buffer; the screen posts it.
    try {
        if (m_ds->recNo() != index.row() || m_ds->state() == Dataset::State::Insert)
            m_ds->setRecNo(index.row());
        m_ds->edit();
        m_ds->fieldAt(f).setValue(value);
    } catch (const DbError& e) {
        emit editRefused(e.databaseMessage());
        return false;
    }
    return true;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= columnCount())
        return {};
    if (section < m_headers.size() && !m_headers[section].isEmpty())
        return m_headers[section];
    const int f = fieldIndex(section);
    if (f < 0)
        return section < m_names.size() ? QVariant(m_names[section]) : QVariant();
    return m_ds->fieldAt(f).displayLabel();
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    const int f = fieldIndex(index.column());
    if (!m_readOnly && f >= 0 && !m_ds->fieldAt(f).isReadOnly())
        fl |= Qt::ItemIsEditable;
    return fl;
}

void DatasetModel::followSelection(QItemSelectionModel* selection)
{
    QPointer<QItemSelectionModel> sel(selection);
    connect(selection, &QItemSelectionModel::currentRowChanged, this, [this, sel](const QModelIndex& current) {
        if (m_syncing || !m_ds || !m_ds->isOpen() || !current.isValid() || current.row() == m_ds->recNo())
            return;
        m_syncing = true;
        QString refused;
        try {
            m_ds->setRecNo(current.row());
        } catch (const DbError& e) {
            refused = e.databaseMessage();
        }
        m_syncing = false;
        if (!refused.isEmpty()) {
            // The row being edited keeps the cursor until the screen saves or cancels it.
            QMetaObject::invokeMethod(this, [this, sel] {
                if (sel && m_ds && m_ds->recNo() >= 0)
                    sel->setCurrentIndex(index(m_ds->recNo(), std::max(0, sel->currentIndex().column())),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            }, Qt::QueuedConnection);
            emit editRefused(refused);
        }
    });
    connect(m_ds, &Dataset::afterScroll, selection, [this, sel] {
        if (m_syncing || !sel || !m_ds || m_ds->recNo() < 0 || columnCount() == 0)
            return;
        m_syncing = true;
        const QModelIndex cur = sel->currentIndex();
        const int column = cur.isValid() ? cur.column() : 0;
        sel->setCurrentIndex(index(m_ds->recNo(), column),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_syncing = false;
    });
}

} // namespace kf
