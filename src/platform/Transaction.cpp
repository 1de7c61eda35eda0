#include "platform/Transaction.h"
#include "platform/Connection.h"
#include "platform/TemporaryTablesOnly.h"
#include "platform/TransactionEnd.h"
#include <QSqlError>
#include <QSqlQuery>
#include <exception>
#include <utility>

namespace kf {

namespace {

void runAfterEnd(TransactionState& s)
{
    const std::vector<std::function<void()>> then = std::exchange(s.afterEnd, {});
    for (const auto& f : then) {
        try {
            f();
        } catch (...) {
        }
    }
}

} // namespace

bool whenTransactionEnds(Connection& c, std::function<void()> then)
{
    if (!Transaction::active(c))
        return false;
    c.m_transaction.afterEnd.push_back(std::move(then));
    return true;
}

Transaction::Transaction(Connection& c, bool writeLock) : m_c(c), m_exceptionsAtStart(std::uncaught_exceptions())
{
    TransactionState& s = m_c.m_transaction;
    m_writesAtStart = s.writes;
    if (s.depth > 0) {
        ++s.depth;
        m_open = true;
        return;
    }
    const QString begin = writeLock ? m_c.dialect().writeTransactionStatement() : QString();
    if (!begin.isEmpty()) {
        // A plain BEGIN on the embedded database takes the write lock only at
        // the first write and then fails with "database is locked"; take it
        // now, waiting if need be, in turn with the other workstations.
        m_c.beginWriting(begin);
        m_manual = true;
    } else if (!m_c.db().transaction()) {
        throw DbError(sqlErrorText(m_c.db().lastError()), QStringLiteral("BEGIN"));
    }
    s.depth = 1;
    s.doomed = false;
    s.undo.clear();
    s.afterEnd.clear();
    m_open = true;
    m_outer = true;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    const bool unwinding = std::uncaught_exceptions() > m_exceptionsAtStart;
    try {
        leave(unwinding || m_c.m_transaction.writes != m_writesAtStart);
    } catch (...) {
    }
}

bool Transaction::active(const Connection& c) { return c.m_transaction.depth > 0; }

bool Transaction::onRollback(Connection& c, std::function<void()> undo)
{
    if (c.m_transaction.depth == 0)
        return false;
    c.m_transaction.undo.push_back(std::move(undo));
    return true;
}

void Transaction::commit()
{
    if (!m_open)
        return;
    m_open = false;
    TransactionState& s = m_c.m_transaction;
    --s.depth;
    if (!m_outer)
        return;
    if (s.doomed) {
        end(false);
        throw DbError(QStringLiteral("HATA: İşlem geri alındı."), QStringLiteral("COMMIT"));
    }
    try {
        end(true);
    } catch (...) {
        end(false);
        throw;
    }
}

void Transaction::rollback()
{
    if (m_open)
        leave(true);
}

void Transaction::leave(bool dooms)
{
    m_open = false;
    TransactionState& s = m_c.m_transaction;
    --s.depth;
    if (!m_outer) {
        if (dooms)
            s.doomed = true;
        return;
    }
    end(false);
}

void Transaction::end(bool commit)
{
    TransactionState& s = m_c.m_transaction;
    if (!commit)
        runUndo();
    // A failed commit is rolled back next: its undo is kept for that until
    // the commit has worked.
    if (m_manual) {
        QSqlQuery q(m_c.db());
        const QString sql = commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK");
        // The rollback that follows a failed commit gives the turn up.
        if (!q.exec(sql) && commit)
            throw refusedStatement(m_c, q.lastError(), sql);
        m_c.endWriting();
        s.undo.clear();
        runAfterEnd(s);
        return;
    }
    if (commit ? !m_c.db().commit() : !m_c.db().rollback()) {
        if (commit)
            throw refusedStatement(m_c, m_c.db().lastError(), QStringLiteral("COMMIT"));
    }
    s.undo.clear();
    runAfterEnd(s);
}

void Transaction::runUndo()
{
    auto undo = std::move(m_c.m_transaction.undo);
    m_c.m_transaction.undo.clear();
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
        }
    }
}

} // namespace kf
