#include "platform/PartedRewrite.h"

#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Transaction.h"

namespace kf {

PartedRewrite::PartedRewrite(Connection& c, std::function<void()> undo)
    : m_c(c), m_undo(std::move(undo)), m_inParts(c.dialect().writeHoldsWholeDatabase() && !Transaction::active(c))
{
    if (!m_inParts)
        m_whole = std::make_unique<Transaction>(c, true);
}

PartedRewrite::~PartedRewrite()
{
    if (m_finished || !m_inParts || !m_wrote || !m_undo)
        return; // the whole transaction, if any, rolls back with m_whole
    try {
        m_undo();
    } catch (...) {
        // The next run deletes them before it writes.
    }
}

void PartedRewrite::apart(const std::function<void()>& work)
{
    m_wrote = true;
    work();
}

void PartedRewrite::part(const std::function<void()>& work)
{
    if (!m_inParts) {
        work();
        return;
    }
    m_wrote = true;
    Transaction t(m_c, true);
    work();
    t.commit();
}

void PartedRewrite::finish()
{
    if (m_whole)
        m_whole->commit();
    m_finished = true;
}

} // namespace kf
