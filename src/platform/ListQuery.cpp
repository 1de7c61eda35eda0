#include "platform/ListQuery.h"

#include "platform/Dialect.h"

#include <QDateTime>

namespace kf {

QString ListQuery::Term::expression(const QString& table) const
{
    if (joined())
        return QStringLiteral("(SELECT %1.%2 FROM %1 WITH(NOLOCK) WHERE %1.%3 = %4.%5)")
            .arg(joinTable, joinColumn, joinKey, table, column);
    return day ? QStringLiteral("cast(%1 as date)").arg(column) : column;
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
    QString out = QStringLiteral("SELECT %1 FROM %2 WITH(NOLOCK)").arg(columns, table);
    if (const QString where = condition(dialect); !where.isEmpty())
        out += QStringLiteral("\nWHERE ") + where;
    QStringList terms;
    for (const Term& t : order)
        terms << t.expression(table) + (t.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    if (!terms.isEmpty())
        out += QStringLiteral("\nORDER BY ") + terms.join(QStringLiteral(", "));
    return out;
}

} // namespace kf
