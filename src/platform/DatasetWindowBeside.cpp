// A page read beside the window: where the database has its second
// connection, the page a view is about to show is read there, on its thread,
// while the window goes on answering (on a busy machine a page that waits
// for the disk would hold the window still for a good part of a second). The
// view shows the row empty until the dataset says its rows are in; any other
// reader of a row (a command, the current record) reads it at once as before.
#include "platform/DatasetWindow.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DatasetRows.h"

namespace kf {

bool DatasetWindow::readLater(Dataset& ds, int row)
{
    if (!ds.m_windowed || row < 0 || row >= int(ds.m_rows.size()))
        return false;
    DatasetWindow& w = *ds.m_window;
    if (w.inMemory(ds, row))
        return false;
    for (const auto& [number, beside] : w.m_beside)
        if (row >= beside.rows.first && row < beside.rows.second)
            return true;
    return w.readBeside(ds, row);
}

bool DatasetWindow::readBeside(Dataset& ds, int row)
{
    BackgroundQuery* background = ds.m_conn->background();
    if (!background)
        return false;
    const Reading r = plan(ds, row);
    const int step = r.forward ? 1 : -1;
    const int first = r.inclusive ? r.from : r.from + step;
    const int last = first + step * std::max(0, r.limit - 1);
    const std::pair<int, int> rows{std::min(first, last), std::max(first, last) + 1};

    struct Read {
        std::map<int, QVariantList> notes;
        std::vector<PackedRow> rows;
        std::function<void()> keep; // what the page's look-up read, kept on this thread
    };
    auto read = std::make_shared<Read>();
    const ListStatements statements = m_statements;
    const QVariantMap params = ds.m_params;
    const RowLayout layout = rowLayoutOf(ds);
    const int pageRows = m_pageRows;
    Dataset::PageLookUp lookUpTexts = ds.m_pageLookUp ? ds.m_pageLookUp() : nullptr;
    auto work = [r, read, statements, params, layout, pageRows, lookUpTexts](Connection& c) {
        QVariantList key = r.lookUp ? lookUpKey(c, statements, r.key) : r.key;
        if (r.walkFrom != r.from)
            key = walk(c, statements, params, r.walkFrom, key, r.from, pageRows, read->notes);
        read->rows = readAfter(c, statements, params, layout, r, key);
        // The texts the rows show are read here too: looked up when they are
        // shown, they would wait for the disk on the window's thread.
        if (lookUpTexts && !BackgroundQuery::cancelledHere()) {
            try {
                read->keep = lookUpTexts(c, layout, read->rows);
            } catch (const std::exception&) {
            }
        }
        return QVariant();
    };
    // A window reopened, let go, out of sight or whose rows moved drops its
    // readings (dropBesideReadings): an answer here is this window's and in
    // place. A reading a page or more away from this one is of rows no longer
    // in view (the scroll bar dragged on, a jump): let go too, so that the
    // rows in view are not read after them.
    for (auto it = m_beside.begin(); it != m_beside.end();) {
        const auto [first, last] = it->second.rows;
        if (last + m_pageRows <= rows.first || first >= rows.second + m_pageRows) {
            it->second.request->cancel();
            it = m_beside.erase(it);
        } else {
            ++it;
        }
    }
    const int number = ++m_besideCount;
    auto answer = [this, ds = &ds, r, read, row, number](const QVariant&, const QString& error) {
        m_beside.erase(number);
        if (!error.isEmpty() || !ds->isOpen() || !ds->isWindowed())
            return; // the rows stay unread: the next look at them asks again
        for (const auto& [place, values] : read->notes)
            note(place, values);
        if (read->keep)
            read->keep();
        const auto [from, to] = place(*ds, r, std::move(read->rows));
        trim(*ds, row);
        for (int i = from; i < to; ++i)
            emit ds->dataChanged(i);
    };
    m_beside[number] = {rows, background->run(QStringLiteral("page at row %1").arg(row), work, &ds, answer,
                                              BackgroundQuery::Lane::Pages)};
    return true;
}

void DatasetWindow::dropBesideReadings()
{
    for (auto& [number, beside] : m_beside)
        beside.request->cancel();
    m_beside.clear();
}

} // namespace kf
