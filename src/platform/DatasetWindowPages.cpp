// Reading a list's rows page by page: the page around a row not in memory,
// walking the sort values to a far row, and letting go of pages no longer in
// use.
#include "platform/DatasetWindow.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DatasetRows.h"
#include "platform/PackedRow.h"
#include <QSqlQuery>
#include <algorithm>

namespace kf {

namespace {

// Pages kept in memory besides the one in use.
constexpr int KeptPages = 6;
// Sort values read by one statement while walking to a far row.
constexpr int WalkRows = 20000;

} // namespace

QVariantList DatasetWindow::keyOfRow(Dataset& ds, int row)
{
    return lookUpKey(*ds.m_conn, m_statements, cellsOfRow(ds, row));
}

QVariantList DatasetWindow::cellsOfRow(Dataset& ds, int row) const
{
    const QList<Term>& terms = m_statements.terms();
    QVariantList out;
    for (int i = 0; i < int(terms.size()); ++i) {
        const Field& f = ds.fieldAt(m_termFields[std::size_t(i)]);
        const QVariant cell = ds.cell(row, f.index());
        if (cell.isNull() || !cell.isValid())
            out << QVariant();
        else if (terms[i].day)
            out << QVariant(cell.toDateTime().date());
        else
            out << ds.bindValue(f, cell);
    }
    return out;
}

QVariantList DatasetWindow::lookUpKey(Connection& c, const ListStatements& s, QVariantList cells)
{
    const QList<Term>& terms = s.terms();
    for (int i = 0; i < int(terms.size()) && i < int(cells.size()); ++i)
        if (terms[i].joined() && cells[i].isValid() && !cells[i].isNull())
            cells[i] = c.scalar(s.joinedValueSql(terms[i]), {{QStringLiteral("KFBAG"), cells[i]}});
    return cells;
}

bool DatasetWindow::needsLookUp() const
{
    const QList<Term>& terms = m_statements.terms();
    return std::any_of(terms.begin(), terms.end(), [](const Term& t) { return t.joined(); });
}

void DatasetWindow::note(int row, const QVariantList& key)
{
    if (!key.isEmpty())
        m_known[row] = key;
}

QVariantList DatasetWindow::walk(Connection& c, const ListStatements& s, const QVariantMap& params, int from,
                                 const QVariantList& fromKey, int to, int pageRows, std::map<int, QVariantList>& notes)
{
    const bool forward = to > from;
    const int terms = int(s.terms().size());
    QVariantList key = fromKey;
    int pos = from;
    while (pos != to && !BackgroundQuery::cancelledHere()) {
        const int limit = std::min(WalkRows, std::abs(to - pos));
        int got = 0;
        for (const Statement& st : s.conditions(forward, key, false)) {
            if (got >= limit || BackgroundQuery::cancelledHere())
                break;
            QVariantMap p = params;
            p.insert(st.params);
            QSqlQuery q = c.query(s.rowsSql(limit - got, true, st, forward), p);
            while (q.next()) {
                key.clear();
                for (int i = 0; i < terms; ++i)
                    key << q.value(i);
                pos += forward ? 1 : -1;
                ++got;
                if (pos % pageRows == 0)
                    notes[pos] = key;
            }
        }
        if (got < limit) // fewer rows than counted: stop where they end
            return key;
    }
    return key;
}

std::vector<PackedRow> DatasetWindow::readAfter(Connection& c, const ListStatements& s, const QVariantMap& params,
                                                const RowLayout& layout, const Reading& r, const QVariantList& key)
{
    std::vector<PackedRow> out;
    for (const Statement& st : s.conditions(r.forward, key, r.inclusive)) {
        const int remaining = r.limit - int(out.size());
        if (remaining <= 0)
            break;
        QVariantMap p = params;
        p.insert(st.params);
        for (PackedRow& row : readPackedRows(c, s.rowsSql(remaining, false, st, r.forward), p, layout))
            out.push_back(std::move(row));
    }
    return out;
}

std::pair<int, int> DatasetWindow::place(Dataset& ds, const Reading& r, std::vector<PackedRow> rows)
{
    const int n = int(ds.m_rows.size());
    const int step = r.forward ? 1 : -1;
    int pos = r.inclusive ? r.from : r.from + step;
    const int first = pos;
    int remaining = r.limit;
    for (PackedRow& row : rows) {
        if (pos < 0 || pos >= n || remaining <= 0)
            break;
        if (!inMemory(ds, pos)) {
            ds.m_rows[std::size_t(pos)].packed = std::move(row);
            ds.m_rows[std::size_t(pos)].calcValid = false;
        }
        pos += step;
        --remaining;
    }
    // Rows another workstation deleted since the count leave empty rows, not
    // places read again and again.
    RowPacker empty;
    for (; remaining > 0 && pos >= 0 && pos < n; --remaining, pos += step) {
        if (inMemory(ds, pos))
            continue;
        empty.start(ds.m_dataCount);
        for (int i = 0; i < ds.m_dataCount; ++i)
            empty.addNull();
        ds.m_rows[std::size_t(pos)].packed = empty.finish();
        ds.m_rows[std::size_t(pos)].calcValid = false;
    }
    const int last = pos - step;
    if ((last - first) * step < 0)
        return {0, 0};
    const std::pair<int, int> placed{std::min(first, last), std::max(first, last) + 1};
    m_pages.push_back(placed);
    return placed;
}

void DatasetWindow::readRows(Dataset& ds, int from, const QVariantList& fromKey, bool forward, int limit, bool inclusive)
{
    const Reading r{from, fromKey, from, forward, limit, inclusive};
    CommandTimeout timeout(*ds.m_conn, ds.m_commandTimeout);
    place(ds, r, readAfter(*ds.m_conn, m_statements, ds.m_params, rowLayoutOf(ds), r, fromKey));
}

DatasetWindow::Reading DatasetWindow::plan(Dataset& ds, int row)
{
    const int n = int(ds.m_rows.size());
    // Reads nothing: a row in memory gives its cells, whose value in another
    // table (a firm's name) is looked up where the rows are read.
    const bool lookUp = needsLookUp();
    auto keyAt = [&](int r) { return inMemory(ds, r) ? cellsOfRow(ds, r) : m_known[r]; };
    // A known row at most a page before or after: one page read from it.
    for (int d = 1; d <= m_pageRows; ++d) {
        const int before = row - d;
        if (before >= -1 && (before == -1 || inMemory(ds, before) || m_known.count(before))) {
            const QVariantList key = before == -1 ? QVariantList() : keyAt(before);
            return {before, key, before, true, std::min(m_pageRows, n - before - 1), false,
                    lookUp && before >= 0 && inMemory(ds, before)};
        }
        const int after = row + d;
        if (after <= n && (after == n ? !m_countPending : (inMemory(ds, after) || m_known.count(after)))) {
            const QVariantList key = after == n ? QVariantList() : keyAt(after);
            return {after, key, after, false, std::min(m_pageRows, after), false,
                    lookUp && after < n && inMemory(ds, after)};
        }
    }
    if (const auto it = m_known.find(row); it != m_known.end())
        return {row, it->second, row, true, std::min(m_pageRows, n - row), true};
    // Far from every row read: walk the sort values from the nearest known
    // place (the start, the end, a row noted before) up to the row.
    int from = -1;
    QVariantList fromKey;
    auto consider = [&](int place, const QVariantList& key) {
        if (std::abs(place - row) < std::abs(from - row)) {
            from = place;
            fromKey = key;
        }
    };
    if (!m_countPending)
        consider(n, {});
    if (auto it = m_known.lower_bound(row); it != m_known.end())
        consider(it->first, it->second);
    if (auto it = m_known.lower_bound(row); it != m_known.begin())
        consider(std::prev(it)->first, std::prev(it)->second);
    for (const auto& [first, last] : m_pages) {
        if (last - 1 < row && inMemory(ds, last - 1))
            consider(last - 1, {});
        if (first > row && inMemory(ds, first))
            consider(first, {});
    }
    bool fromCells = false;
    if (fromKey.isEmpty() && from >= 0 && from < n) {
        fromKey = cellsOfRow(ds, from);
        fromCells = lookUp;
    }
    // The page starts at the row either way: a view asks for the rows it
    // shows from the top, so read backwards it ends a page below the row.
    const bool forward = from < row;
    const int next = forward ? row - 1 : std::min(from, row + m_pageRows);
    return {from, fromKey, next, forward, forward ? std::min(m_pageRows, n - row) : std::min(m_pageRows, next), false,
            fromCells};
}

void DatasetWindow::load(Dataset& ds, int row)
{
    const Reading r = plan(ds, row);
    QVariantList key = r.lookUp ? lookUpKey(*ds.m_conn, m_statements, r.key) : r.key;
    if (r.walkFrom != r.from) {
        std::map<int, QVariantList> notes;
        key = walk(*ds.m_conn, m_statements, ds.m_params, r.walkFrom, key, r.from, m_pageRows, notes);
        for (const auto& [place, values] : notes)
            note(place, values);
    }
    CommandTimeout timeout(*ds.m_conn, ds.m_commandTimeout);
    place(ds, r, readAfter(*ds.m_conn, m_statements, ds.m_params, rowLayoutOf(ds), r, key));
    trim(ds, row);
}

void DatasetWindow::trim(Dataset& ds, int keep)
{
    std::size_t held = 0;
    for (const auto& [first, last] : m_pages)
        held += std::size_t(last - first);
    for (std::size_t turns = m_pages.size();
         turns > 0 && held > std::size_t(KeptPages + 1) * std::size_t(m_pageRows) && m_pages.size() > 1; --turns) {
        const auto [first, last] = m_pages.front();
        m_pages.pop_front();
        held -= std::size_t(last - first);
        if (keep >= first && keep < last) {
            m_pages.emplace_back(first, last);
            held += std::size_t(last - first);
            continue;
        }
        // The first and last rows' sort values stay, so that coming back
        // reads from them; not where that needs a look-up (this runs on the
        // window's thread): coming back then reads from the nearest known row.
        for (const int edge : {first, last - 1})
            if (inMemory(ds, edge) && !needsLookUp())
                note(edge, cellsOfRow(ds, edge));
        for (int r = first; r < last && r < int(ds.m_rows.size()); ++r) {
            if (r == ds.m_cur || r == ds.m_calcRow)
                continue;
            auto& slot = ds.m_rows[std::size_t(r)];
            slot.packed = PackedRow();
            slot.full.reset();
            slot.calcValid = false;
        }
    }
}

} // namespace kf
