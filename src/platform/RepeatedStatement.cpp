#include "platform/RepeatedStatement.h"

namespace kf {

RepeatedStatement::RepeatedStatement(Connection& c, const QString& sql) : m_c(c), m_sql(sql) {}

RepeatedStatement::~RepeatedStatement() = default;

Connection::Prepared& RepeatedStatement::prepared()
{
    if (!m_prepared) {
        m_c.checkText(m_sql);
        m_prepared = std::make_unique<Connection::Prepared>(m_c.prepare(m_sql, true));
    }
    return *m_prepared;
}

void RepeatedStatement::exec(const QVariantMap& params)
{
    if (m_c.runsWithUnicode(params))
        return m_c.exec(m_sql, params);
    m_c.refuseUnstorableText(params);
    m_c.m_unicodeFirstValue = QVariant();
    m_c.execute(prepared(), params);
}

QVariant RepeatedStatement::scalar(const QVariantMap& params)
{
    if (m_c.runsWithUnicode(params))
        return m_c.scalar(m_sql, params);
    m_c.refuseUnstorableText(params);
    m_c.m_unicodeFirstValue = QVariant();
    QSqlQuery& q = prepared().query;
    m_c.execute(*m_prepared, params);
    const QVariant value = q.next() ? q.value(0) : QVariant();
    // One reading open at a time on the shared database.
    q.finish();
    return value;
}

} // namespace kf
