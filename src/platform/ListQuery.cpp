#include "platform/ListQuery.h"

#include "platform/Dialect.h"
#include "platform/Select.h"

#include <QDateTime>

namespace kf {

QString ListQuery::Term::expression(const Dialect& dialect, const QString& table) const
{
    if (joined())
        return QStringLiteral("(SELECT %1.%2 FROM %1%3 WHERE %1.%4 = %5.%6)")
            .arg(joinTable, joinColumn, dialect.nolock(), joinKey, table, column);
    return day ? dialect.day(column) : column;
}

QString periodCondition(const Dialect& dialect, const QString& column, const QDate& first, const QDate& last)
{
    // In parentheses so that the two comparisons stay one condition next to
    // an OR or a NOT of the caller.
    return u'(' + column + QStringLiteral(" >= ") + dialect.dateLiteral(QDateTime(first, QTime(0, 0))) +
           QStringLiteral(" AND ") + column + QStringLiteral(" < ") +
           dialect.dateLiteral(QDateTime(last.addDays(1), QTime(0, 0))) + u')';
}

QString ListQuery::condition(const Dialect& dialect) const
{
    QStringList all;
    if (period.isSet())
        all << periodCondition(dialect, period.column, period.first, period.last);
    const bool several = all.size() + conditions.size() > 1;
    for (const QString& c : conditions)
        all << (several ? u'(' + c + u')' : c);
    return all.join(QStringLiteral(" AND "));
}

QString ListQuery::sql(const Dialect& dialect) const
{
    Select s{.columns = columns, .from = {table}};
    if (const QString where = condition(dialect); !where.isEmpty())
        s.where = {where};
    for (const Term& t : order)
        s.orderBy << OrderTerm{t.expression(dialect, table), t.descending, t.text || t.joined()};
    return s.sql(dialect);
}

} // namespace kf
