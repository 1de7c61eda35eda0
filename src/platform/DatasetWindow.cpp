// Making a list's window and opening it: the plan of its pages, the fields of
// its order.
#include "platform/DatasetWindow.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include <QSqlQuery>
#include <algorithm>
#include <utility>

namespace kf {

namespace {

// A condition that holds fewer rows than this many pages is served by its
// own index and its rows sorted, rather than by the order's index.
constexpr int FewRowsPages = 10;

// A screenful is some 40 rows; a far jump reads one page, so a page a few
// screens long keeps the jump short while scrolling still finds its rows kept.
int g_pageRows = 100;

} // namespace

int DatasetWindow::defaultPageRows() { return g_pageRows; }

void DatasetWindow::setDefaultPageRows(int rows) { g_pageRows = std::max(2, rows); }

std::unique_ptr<DatasetWindow> DatasetWindow::forQuery(const ListQuery& query, int pageRows)
{
    std::unique_ptr<DatasetWindow> w(new DatasetWindow(query));
    if (!w->m_statements.isValid())
        return nullptr;
    w->m_pageRows = pageRows > 0 ? std::max(2, pageRows) : g_pageRows;
    return w;
}

void DatasetWindow::choosePlan(Dataset& ds)
{
    // Following the order's index pays when the condition holds many rows;
    // a few (a week's receipts in a file of years) are found faster by the
    // condition's own index and sorted, than by reading the order's index
    // from its start up to them. A look at up to some pages' worth of keys
    // tells which.
    if (!m_statements.mayFollowOrderIndex())
        return;
    const int enough = m_pageRows * FewRowsPages;
    QSqlQuery q = ds.m_conn->query(m_statements.sampleSql(enough), ds.m_params);
    int rows = 0;
    while (rows < enough && q.next())
        ++rows;
    q.finish();
    followOrderIndex(rows >= enough);
}

bool DatasetWindow::openedWith(Dataset& ds, int rows)
{
    dropBackgroundCount();
    dropBesideReadings();
    m_termFields.clear();
    for (Term& t : m_statements.terms()) {
        const Field* f = ds.findField(t.column);
        if (!f || f->isCalculated())
            return false;
        if (!t.joined())
            t.text = !t.day && (f->type() == FieldType::String || f->type() == FieldType::Memo ||
                                f->type() == FieldType::WideMemo);
        m_termFields.push_back(f->index());
    }
    m_known.clear();
    m_pages.clear();
    if (rows > 0)
        m_pages.emplace_back(0, rows);
    m_countPending = rows >= m_pageRows;
    return true;
}

bool DatasetWindow::inMemory(Dataset& ds, int row) const
{
    // Read without making the chunk of a row never read (a walk over a list
    // of millions of rows asks this of every row).
    const auto& slot = std::as_const(ds.m_rows)[std::size_t(row)];
    return slot.full || !slot.packed.isEmpty();
}

int DatasetWindow::calculatingRow(const Dataset& ds)
{
    return ds.m_calcRow >= 0 ? ds.m_calcRow : -1;
}

bool DatasetWindow::isRowInMemory(const Dataset& ds, int row)
{
    if (row < 0 || row >= ds.knownRecordCount())
        return false;
    const auto& slot = ds.m_rows[std::size_t(row)];
    return !ds.isWindowed() || slot.full || !slot.packed.isEmpty();
}

DatasetWindow::~DatasetWindow()
{
    dropBackgroundCount();
    dropBesideReadings();
}

} // namespace kf
