// A row of a list by its key: where it stands, what became of it after its
// document's screen, and the places noted when rows come and go.
#include "platform/DatasetWindow.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include <QSqlQuery>
#include <algorithm>
#include <tuple>

namespace kf {

int DatasetWindow::placeOf(Dataset& ds, const QVariant& key)
{
    const int terms = int(m_statements.terms().size());
    QVariantMap params = ds.m_params;
    params.insert(QStringLiteral("KFANAHTAR"), ds.bindValue(ds.fieldAt(m_termFields[std::size_t(terms - 1)]), key));
    QVariantList values;
    {
        QSqlQuery q = ds.m_conn->query(m_statements.rowByKeySql(true), params);
        if (!q.next())
            return -1;
        for (int i = 0; i < terms; ++i)
            values << q.value(i);
    }
    // The rows before it in the list's order.
    int place = 0;
    for (const Statement& c : m_statements.conditions(false, values, false)) {
        QVariantMap p = ds.m_params;
        p.insert(c.params);
        QSqlQuery q = ds.m_conn->query(m_statements.countSql(c), p);
        if (q.next())
            place += q.value(0).toInt();
    }
    if (place >= int(ds.m_rows.size()) && m_countPending)
        count(ds);
    if (place >= int(ds.m_rows.size()))
        return -1;
    if (!inMemory(ds, place))
        note(place, values);
    return place;
}

DatasetWindow::RowChange DatasetWindow::rereadRow(Dataset& ds, int row)
{
    if (row < 0 || row >= int(ds.m_rows.size()) || !inMemory(ds, row) || m_termFields.empty())
        return RowChange::Moved;
    const Field& keyField = ds.fieldAt(m_termFields.back());
    QVariantMap params = ds.m_params;
    params.insert(QStringLiteral("KFANAHTAR"), ds.bindValue(keyField, ds.cell(row, keyField.index())));
    auto fresh = ds.fetch(m_statements.rowByKeySql(false), params, false);
    if (fresh.size() != 1)
        return RowChange::Moved;

    Dataset::Slot& slot = ds.m_rows[std::size_t(row)];
    bool changed = false;
    for (int i = 0; i < ds.m_dataCount; ++i) {
        const QVariant shown = slot.full ? (*slot.full)[std::size_t(i)] : slot.packed.cell(i);
        const QVariant now = fresh.front().packed.cell(i);
        if (shown.isValid() == now.isValid() && (!shown.isValid() || shown == now))
            continue;
        // A sort value that changed moves the row (a day term even for
        // another hour of the same day: the list is then read again).
        if (std::find(m_termFields.begin(), m_termFields.end(), i) != m_termFields.end())
            return RowChange::Moved;
        changed = true;
    }
    if (!changed)
        return RowChange::None;

    // The page holding the row is read again from its first row; a row kept
    // apart from the pages (the current one) takes the row just read.
    const auto page = std::find_if(m_pages.begin(), m_pages.end(),
                                   [row](const std::pair<int, int>& p) { return row >= p.first && row < p.second; });
    int first = row, last = row + 1;
    if (page != m_pages.end() && inMemory(ds, page->first)) {
        std::tie(first, last) = *page;
        const QVariantList firstKey = keyOfRow(ds, first);
        m_pages.erase(page);
        for (int r = first; r < last; ++r) {
            auto& s = ds.m_rows[std::size_t(r)];
            s.packed = PackedRow();
            s.full.reset();
            s.calcValid = false;
        }
        readRows(ds, first, firstKey, true, last - first, true);
    } else {
        slot.packed = std::move(fresh.front().packed);
        slot.full.reset();
        slot.calcValid = false;
    }
    for (int r = first; r < last; ++r)
        emit ds.dataChanged(r);
    return RowChange::InPlace;
}

void DatasetWindow::rowsMoved(Dataset& ds)
{
    // The places of the sort values walked or being walked no longer hold,
    // nor those of the pages being read.
    if (m_marksRequest)
        m_marksRequest->cancel();
    m_marksRequest.reset();
    m_everyPageKnown = false;
    dropBesideReadings();
    m_known.clear();
    m_pages.clear();
    const int n = int(ds.m_rows.size());
    for (int r = 0; r < n;) {
        if (!inMemory(ds, r)) {
            ++r;
            continue;
        }
        const int first = r;
        while (r < n && inMemory(ds, r))
            ++r;
        m_pages.emplace_back(first, r);
    }
}

} // namespace kf
