// A dataset's fields by name, its cells by row and the calculated fields,
// which a handler fills per row on first use.
#include "platform/Dataset.h"
#include "platform/Connection.h"

namespace kf {

Field& Dataset::field(const QString& name)
{
    Field* f = findField(name);
    if (!f)
        throw DbError(QStringLiteral("HATA: %1: '%2' alanı bulunamadı.").arg(objectName(), name));
    return *f;
}

Field* Dataset::findField(const QString& name)
{
    // Lookup is by the upper-cased name, so "qty" and "QTY" find the same field.
    const auto it = m_byName.constFind(name.toUpper());
    return it == m_byName.cend() ? nullptr : m_fields[std::size_t(*it)];
}

std::vector<Field*> Dataset::fields() const { return m_fields; }

Field& Dataset::addField(const QString& name, FieldType type, int size)
{
    if (isOpen())
        throw DbError(QStringLiteral("HATA: %1 açıkken alan eklenemez.").arg(objectName()));
    auto f = std::make_unique<Field>(this, 0, name, type, size, false);
    f->m_declared = true;
    Field* raw = f.get();
    m_owned.push_back(std::move(f));
    // Declared data fields come before the calculated ones.
    m_fields.insert(m_fields.begin() + m_dataCount, raw);
    ++m_dataCount;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->m_index = int(i);
    m_byName.clear();
    // Inserting from last to first lets the lowest index win when two fields share a name.
    for (std::size_t i = m_fields.size(); i-- > 0;)
        m_byName.insert(m_fields[i]->name().toUpper(), int(i));
    return *raw;
}

Field& Dataset::addCalcField(const QString& name, FieldType type, int size)
{
    if (isOpen())
        throw DbError(QStringLiteral("HATA: %1 açıkken alan eklenemez.").arg(objectName()));
    // The index is the current size, which is the field's position once pushed to the end.
    auto f = std::make_unique<Field>(this, int(m_fields.size()), name, type, size, true);
    f->m_declared = true;
    Field* raw = f.get();
    m_owned.push_back(std::move(f));
    m_fields.push_back(raw);
    // A name already taken keeps its mapping, so a calculated field sharing it is reached only
    // through fields().
    if (!m_byName.contains(name.toUpper()))
        m_byName.insert(name.toUpper(), raw->m_index);
    return *raw;
}

void Dataset::setCalcHandler(std::function<void(Dataset&)> handler)
{
    m_calcHandler = std::move(handler);
    // A new handler marks every held row's calculated cells stale, so they are recomputed on their
    // next read.
    m_rows.forEachHeld([](Slot& s) { s.calcValid = false; });
    m_bufferCalcValid = false;
}

Dataset::Row& Dataset::rowFor(int row)
{
    if (row == BufferRow)
        return m_buffer;
    Slot& slot = slotAt(row);
    if (!slot.full) {
        // Unpacking copies the data cells; the calculated cells start as empty QVariants and are
        // marked invalid so the handler fills them.
        auto full = std::make_unique<Row>(m_fields.size());
        for (int i = 0; i < m_dataCount; ++i)
            (*full)[std::size_t(i)] = slot.packed.cell(i);
        slot.full = std::move(full);
        slot.calcValid = false;
        m_unpacked.push_back(row);
        // The new row is listed first, then the list is trimmed with this row spared.
        forgetUnpackedRows(row);
    }
    return *slot.full;
}

// Unpacked rows are copies of their packed form plus calculated cells, which
// come back on the next read; letting the oldest go keeps a long list small
// after the user has paged through it or it was exported.
void Dataset::forgetUnpackedRows(int keep)
{
    // Oldest rows go first; the kept row, the current row and the row being calculated are never
    // dropped, so the list can stay above KeptRows when only those remain.
    while (m_unpacked.size() > KeptRows) {
        const auto it = std::find_if(m_unpacked.begin(), m_unpacked.end(),
                                     [&](int r) { return r != keep && r != m_cur && r != m_calcRow; });
        if (it == m_unpacked.end())
            return;
        const int row = *it;
        m_unpacked.erase(it);
        if (row < knownRecordCount()) {
            m_rows[std::size_t(row)].full.reset();
            m_rows[std::size_t(row)].calcValid = false;
        }
    }
}

PackedRow Dataset::pack(const Row& row) const
{
    RowPacker packer;
    packer.start(m_dataCount);
    for (int i = 0; i < m_dataCount; ++i)
        packer.add(row[std::size_t(i)]);
    return packer.finish();
}

void Dataset::ensureCalculated(int row)
{
    // While a handler runs, reads of calculated cells do not start a nested calculation.
    if (!m_calcHandler || m_calcRow != NoRow)
        return;
    Row& r = rowFor(row);
    // The row is marked valid and its calculated cells cleared before the handler runs, so the
    // handler starts from empty values.
    if (row == BufferRow ? m_bufferCalcValid : m_rows[std::size_t(row)].calcValid)
        return;
    if (row == BufferRow)
        m_bufferCalcValid = true;
    else
        m_rows[std::size_t(row)].calcValid = true;
    for (std::size_t i = std::size_t(m_dataCount); i < r.size(); ++i)
        r[i] = QVariant();
    m_calcRow = row;
    try {
        m_calcHandler(*this);
    } catch (...) {
        m_calcRow = NoRow;
        throw;
    }
    m_calcRow = NoRow;
}

QVariant Dataset::readCell(int column)
{
    // During a calculation every read comes from the row being calculated.
    if (m_calcRow != NoRow)
        return rowFor(m_calcRow)[std::size_t(column)];
    if (isEditing()) {
        if (column >= m_dataCount)
            ensureCalculated(BufferRow);
        return m_buffer[std::size_t(column)];
    }
    if (m_cur < 0 || m_state == State::Inactive)
        return {};
    return cell(m_cur, column);
}

void Dataset::writeCell(int column, QVariant value)
{
    Field* f = m_fields[std::size_t(column)];
    if (m_calcRow != NoRow) {
        if (!f->isCalculated())
            throw DbError(QStringLiteral("HATA: %1: hesaplama sırasında '%2' alanı değiştirilemez.").arg(objectName(), f->name()));
        rowFor(m_calcRow)[std::size_t(column)] = std::move(value);
        return;
    }
    if (!isEditing())
        throw DbError(QStringLiteral("HATA: %1 düzenleme kipinde değil; '%2' alanı yazılamaz.").arg(objectName(), f->name()));
    m_buffer[std::size_t(column)] = std::move(value);
    // Changing a data cell makes the buffer's calculated cells stale; writing a calculated cell
    // does not.
    if (!f->isCalculated())
        m_bufferCalcValid = false;
    // dataChanged names m_cur only in Edit state; bufferChanged fires in every editing state.
    if (m_state == State::Edit)
        emit dataChanged(m_cur);
    emit bufferChanged();
}

QVariant Dataset::cell(int row, int column)
{
    // Out-of-range rows or columns give an invalid QVariant rather than throwing.
    if (row < 0 || row >= knownRecordCount() || column < 0 || column >= fieldCount())
        return {};
    // The row being edited is read from the buffer, so views show the edits before they are
    // posted.
    if (m_state == State::Edit && row == m_cur) {
        if (column >= m_dataCount)
            ensureCalculated(BufferRow);
        return m_buffer[std::size_t(column)];
    }
    if (column >= m_dataCount) {
        ensureCalculated(row);
        return rowFor(row)[std::size_t(column)];
    }
    // Reading a stored cell needs no unpacked row: searches and exports go
    // through every row without keeping them all.
    const Slot& slot = slotAt(row);
    return slot.full ? (*slot.full)[std::size_t(column)] : slot.packed.cell(column);
}

QString Dataset::cellText(int row, int column)
{
    if (column < 0 || column >= fieldCount())
        return {};
    // The field formats the value; cell() handles the row checks.
    return m_fields[std::size_t(column)]->formatCell(cell(row, column));
}

} // namespace kf
