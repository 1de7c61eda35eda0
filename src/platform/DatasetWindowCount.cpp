// How many rows a list has, placed after its first page: counted here when
// something needs it at once, or on the second connection while the window
// takes input; and the sort values of every page's first row, walked there
// after the count.
#include "platform/DatasetWindow.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include <QSqlQuery>
#include <QTimer>
#include <map>
#include <memory>

namespace kf {

void DatasetWindow::dropBackgroundCount()
{
    for (auto* request : {&m_countRequest, &m_marksRequest}) {
        if (*request)
            (*request)->cancel();
        request->reset();
    }
    m_everyPageKnown = false;
    m_countAgain = m_marksAgain = false;
    m_counted = nullptr;
    m_countedContext.clear();
}

void DatasetWindow::tellCounted(bool later)
{
    // A count asked for in the middle of painting tells the screen at the
    // next turn of the event loop; one that came from the second connection
    // is here between two turns, and tells at once.
    if (auto counted = std::exchange(m_counted, nullptr); counted && m_countedContext) {
        if (later)
            QTimer::singleShot(0, m_countedContext.data(), std::move(counted));
        else
            counted();
    }
    m_countedContext.clear();
}

void DatasetWindow::count(Dataset& ds)
{
    if (m_countRequest)
        m_countRequest->cancel();
    QSqlQuery q = ds.m_conn->query(countSql(), ds.m_params);
    const int n = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    countKnown(ds, n);
}

void DatasetWindow::countKnown(Dataset& ds, int n)
{
    const bool asked = m_countRequest || m_countAgain;
    if (m_countRequest)
        m_countRequest->cancel();
    m_countRequest.reset();
    m_countAgain = false;
    placeCount(ds, n);
    tellCounted(true);
    if (asked)
        walkMarksAfterCount(ds);
}

void DatasetWindow::walkMarksAfterCount(Dataset& ds)
{
    BackgroundQuery* background = ds.m_conn ? ds.m_conn->background() : nullptr;
    if (!background || m_marksRequest || m_everyPageKnown)
        return;
    if (m_hidden)
        m_marksAgain = true;
    else
        walkMarks(ds, *background, m_marksFrom.first, m_marksFrom.second);
}

void DatasetWindow::countInBackground(Dataset& ds, QObject* context, std::function<void()> counted)
{
    dropBackgroundCount();
    m_counted = std::move(counted);
    m_countedContext = context;
    m_marksFrom = {0, {}};
    if (!ds.m_conn || !ds.m_conn->background()) {
        QPointer<Dataset> owner(&ds);
        QTimer::singleShot(0, context, [this, owner] {
            if (owner && owner->isOpen() && owner->window() == this && owner->isWindowed())
                countHere(*owner);
        });
        return;
    }
    if (m_hidden)
        m_countAgain = true; // asked for when the list is shown
    else
        askCount(ds);
}

void DatasetWindow::countHere(Dataset& ds)
{
    try {
        count(ds); // no second connection: this one counts, and says why when it fails
    } catch (const std::exception&) {
        return; // the count box stays empty; the list reads on as before
    }
    tellCounted(false);
}

void DatasetWindow::askCount(Dataset& ds)
{
    BackgroundQuery& background = *ds.m_conn->background();
    QPointer<Dataset> owner(&ds);
    // The requests go with this window (reopened, let go or out of sight),
    // so their answers never find the window gone.
    auto place = [this, owner](const QVariant& answer, const QString& error) {
        if (!owner || !owner->isOpen() || owner->window() != this || !owner->isWindowed())
            return;
        m_countRequest.reset();
        if (!error.isEmpty())
            return countHere(*owner);
        placeCount(*owner, answer.toInt());
        tellCounted(false);
        walkMarksAfterCount(*owner); // the count placed the rows their sort values are kept for
    };
    m_countRequest = background.scalar(countSql(), ds.m_params, &ds, place);
}

void DatasetWindow::hide()
{
    if (m_hidden)
        return;
    m_hidden = true;
    for (auto [request, again] : {std::pair{&m_countRequest, &m_countAgain}, std::pair{&m_marksRequest, &m_marksAgain}}) {
        if (!*request)
            continue;
        (*request)->cancel();
        request->reset();
        *again = true;
    }
    dropBesideReadings();
}

void DatasetWindow::show(Dataset& ds)
{
    if (!m_hidden)
        return;
    m_hidden = false;
    const bool countAgain = std::exchange(m_countAgain, false);
    const bool marksAgain = std::exchange(m_marksAgain, false);
    if (!ds.isOpen() || !ds.isWindowed() || ds.window() != this)
        return;
    if (countAgain && m_countPending)
        askCount(ds);
    else if (countAgain || marksAgain)
        walkMarksAfterCount(ds);
}

void DatasetWindow::walkMarks(Dataset& ds, BackgroundQuery& background, int row, const QVariantList& after)
{
    // The sort values of the rows in the list's order (from the order's
    // index), of which those of every page's first row are kept: once they
    // are here, a jump to any place reads one page instead of walking there
    // on the window's connection.
    constexpr int Stretch = 20000;
    struct Walked {
        std::map<int, QVariantList> marks;
        QVariantList last;
        int rows = 0;
    };
    m_marksFrom = {row, after};
    auto walked = std::make_shared<Walked>();
    const ListStatements statements = m_statements;
    const QVariantMap params = ds.m_params;
    const int every = m_pageRows;
    auto read = [statements, params, every, row, after, walked](Connection& c) {
        const int terms = int(statements.terms().size());
        for (const Statement& st : statements.conditions(true, after, false)) {
            if (walked->rows >= Stretch || BackgroundQuery::cancelledHere())
                break;
            QVariantMap p = params;
            p.insert(st.params);
            QSqlQuery q = c.query(statements.rowsSql(Stretch - walked->rows, true, st, true), p);
            while (q.next()) {
                walked->last.clear();
                for (int i = 0; i < terms; ++i)
                    walked->last << q.value(i);
                const int at = row + walked->rows++;
                if (at > 0 && at % every == 0)
                    walked->marks.emplace(at, walked->last);
            }
        }
        return QVariant();
    };
    QPointer<Dataset> owner(&ds);
    auto place = [this, owner, walked, row](const QVariant&, const QString& error) {
        if (!owner || !owner->isOpen() || owner->window() != this || !owner->isWindowed())
            return;
        m_marksRequest.reset();
        if (!error.isEmpty())
            return;
        const int rows = int(owner->m_rows.size());
        for (const auto& [at, key] : walked->marks)
            if (at < rows)
                m_known.emplace(at, key);
        BackgroundQuery* background = owner->m_conn->background();
        if (walked->rows < Stretch || !background)
            m_everyPageKnown = walked->rows < Stretch;
        else
            walkMarks(*owner, *background, row + Stretch, walked->last);
    };
    m_marksRequest = background.run(QStringLiteral("sort values from row %1").arg(row), read, &ds, place,
                                    BackgroundQuery::Lane::Pages);
}

void DatasetWindow::placeCount(Dataset& ds, int n)
{
    m_countRequest.reset();
    if (!m_countPending)
        return;
    m_countPending = false;
    const int had = int(ds.m_rows.size());
    if (n <= had)
        return;
    emit ds.rowsAboutToBeAppended(had, n - 1);
    ds.m_rows.resize(std::size_t(n));
    if (ds.m_cur >= 0)
        ds.m_eof = false;
    emit ds.rowsAppended();
}

} // namespace kf
