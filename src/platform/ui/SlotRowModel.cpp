/*
 * Presents numbered fields of one dataset record as a table, where row r and column c show the
 * field named by fieldName for slot r+1 and the c-th suffix. Each listed dataset signal marks
 * every cell changed through allChanged. data reads through fieldAt, and setData starts editing
 * before it writes; a DbError from the write becomes editRefused.
 */
#include "platform/ui/SlotRowModel.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/MoneyText.h"
#include "platform/ui/Binder.h"

namespace kf {

SlotRowModel::SlotRowModel(Dataset& ds, QString prefix, int slotCount, QStringList suffixes, QObject* parent)
    : QAbstractTableModel(parent), m_ds(&ds), m_prefix(std::move(prefix)), m_slots(slotCount), m_suffixes(std::move(suffixes))
{
    for (auto signal : {&Dataset::afterOpen, &Dataset::afterClose, &Dataset::afterScroll, &Dataset::afterPost,
                        &Dataset::afterCancel, &Dataset::bufferChanged})
        connect(&ds, signal, this, &SlotRowModel::allChanged);
}

QString SlotRowModel::fieldName(const QString& prefix, int slot, const QString& suffix)
{
    // Slot 3 with prefix P and suffix X gives P3X. Slots in names count from 1, while rows count
    // from 0.
    return prefix + QString::number(slot) + suffix;
}

void SlotRowModel::setHeaders(const QStringList& headers)
{
    m_headers = headers;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void SlotRowModel::allChanged()
{
    // An empty model has no valid corner indexes, so nothing is signalled then.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int SlotRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_slots; }

int SlotRowModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_suffixes.size()); }

Field* SlotRowModel::fieldAt(const QModelIndex& index) const
{
    // Null for a closed dataset or for an index outside the slots and suffixes.
    if (!m_ds || !m_ds->isOpen() || !index.isValid() || index.row() >= m_slots || index.column() >= m_suffixes.size())
        return nullptr;
    return m_ds->findField(fieldName(index.row() + 1, m_suffixes.at(index.column())));
}

QVariant SlotRowModel::data(const QModelIndex& index, int role) const
{
    Field* f = fieldAt(index);
    // With no current record and no edit in progress, every cell is empty.
    if (!f || (!m_ds->isEditing() && m_ds->recNo() < 0))
        return {};
    try {
        // A Boolean field answers only the check state, so its cell shows a check box without
        // text.
        if (f->type() == FieldType::Boolean) {
            if (role == Qt::CheckStateRole)
                return f->asBoolean() ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        switch (role) {
        case Qt::DisplayRole:
            // Money under a money mask is written with moneyText; under any other format it falls
            // back to the field's own display text.
            if (f->type() == FieldType::Money && isMoneyMask(f->displayFormat()))
                return f->isNull() ? QString() : moneyText(f->asMoney());
            return f->displayText();
        case Qt::EditRole:
            // The editor gets money in the locale's form with the dataset's decimals for that
            // field, so the text it sends back parses with moneyFromLocaleText in setData.
            if (f->type() == FieldType::Money)
                return f->isNull() ? QString() : moneyToLocaleText(f->asMoney(), moneyDecimalsOf(*m_ds, *f));
            return f->asString();
        case Qt::TextAlignmentRole:
            return f->type() == FieldType::Money || f->type() == FieldType::Integer || f->type() == FieldType::Decimal
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    } catch (const std::exception&) {
        return {};
    }
}

bool SlotRowModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Field* f = fieldAt(index);
    if (!f || f->isReadOnly())
        return false;
    const bool check = f->type() == FieldType::Boolean;
    // The role must fit the field: check state for a Boolean field and edit for any other. Any
    // other pairing is refused.
    if (check != (role == Qt::CheckStateRole) || (!check && role != Qt::EditRole))
        return false;
    try {
        // Writing starts editing on its own, so a cell edit needs no earlier edit call.
        if (!m_ds->isEditing())
            m_ds->edit();
        if (check)
            f->setBoolean(value.toInt() == Qt::Checked);
        else if (f->type() == FieldType::Money && value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            const auto amount = moneyFromLocaleText(text);
            // Blank text clears the field. Text that does not parse is refused through editRefused
            // and leaves the field's value as it was.
            if (!text.isEmpty() && !amount)
                throw DbError(QStringLiteral("HATA: '%1' değeri %2 alanı için geçerli değil.").arg(text, f->name()));
            if (amount)
                f->setMoney(*amount);
            else
                f->clear();
        } else {
            f->setValue(value);
        }
    } catch (const DbError& e) {
        emit editRefused(e.databaseMessage());
        return false;
    }
    return true;
}

QVariant SlotRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The vertical header numbers rows from 1, matching the slot numbers.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < m_headers.size())
        return m_headers.at(section);
    // A column without a header shows its suffix.
    return section < m_suffixes.size() ? QVariant(m_suffixes.at(section)) : QVariant();
}

Qt::ItemFlags SlotRowModel::flags(const QModelIndex& index) const
{
    Field* f = fieldAt(index);
    if (!f)
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (!f->isReadOnly())
        fl |= f->type() == FieldType::Boolean ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return fl;
}

} // namespace kf
