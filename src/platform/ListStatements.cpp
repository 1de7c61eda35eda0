#include "platform/ListStatements.h"

#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/SortKeys.h"
#include "platform/TurkishText.h"

#include <QDateTime>
#include <QHash>
#include <memory>

namespace kf {

namespace {

// The widest window of days read at a time after a row (see conditions).
constexpr int DayWindowsUpTo = 64;

QString param(int term) { return QStringLiteral("KFSIRA%1").arg(term + 1); }

// What a term sorts and compares by: its stored key, or its text under the
// Turkish collation (the server's order then agrees with its comparisons
// whatever the column's own collation), or its value.
QString sortedBy(const Dialect& d, const ListStatements::Term& t)
{
    if (!t.key.isEmpty())
        return t.key;
    return t.text ? t.expression + d.textCollation() : t.expression;
}

// What a term's IS NULL asks (a text has a key exactly when it is not null).
QString nullable(const ListStatements::Term& t) { return t.key.isEmpty() ? t.expression : t.key; }

// Before a connection's: the statements are the server's.
const Dialect& serverDialect()
{
    static const std::unique_ptr<Dialect> server = Dialect::create(BackEnd::SqlServer);
    return *server;
}

} // namespace

ListStatements::ListStatements(const ListQuery& query)
    : m_query(query), m_key(query.key)
{
    bool keyInOrder = false;
    for (const ListQuery::Term& o : query.order) {
        Term t;
        t.column = o.column;
        t.day = o.day;
        t.descending = o.descending;
        t.expression = o.column;
        if (o.joined()) {
            // Read through a join where the list's rows are one table's and
            // it lists them all.
            if (!m_terms.isEmpty() || query.columns != QLatin1String("*")) {
                m_terms.clear();
                return;
            }
            t.joinTable = o.joinTable;
            t.joinKey = o.joinKey;
            t.joinColumn = o.joinColumn;
            t.expression = o.joinTable + u'.' + o.joinColumn;
            t.text = true; // a name; prepare() asks the catalogue
        }
        keyInOrder = keyInOrder || (!t.day && isKey(t.column));
        m_terms << t;
    }
    if (m_terms.isEmpty() || m_key.isEmpty()) {
        m_terms.clear();
        return;
    }
    if (!keyInOrder) {
        Term key;
        key.expression = key.column = m_key;
        key.descending = m_terms.last().descending;
        m_terms << key;
    }
    // A condition that bounds the first term's column (the period of a date
    // order) serves the pages itself.
    const Term& first = m_terms.first();
    const bool periodOnFirst = query.period.isSet() && query.period.column.compare(first.column, Qt::CaseInsensitive) == 0;
    m_mayHideWhere = query.conditionHoldsMost && (query.period.isSet() || !query.conditions.isEmpty()) && !first.day &&
                     !periodOnFirst;
    write(serverDialect());
}

void ListStatements::write(const Dialect& dialect)
{
    m_dialect = &dialect;
    m_from = QStringLiteral("FROM ") + m_query.table + dialect.nolock();
    for (Term& t : m_terms)
        if (t.day)
            t.expression = dialect.day(t.column);
    m_where = m_query.condition(dialect);
    // A list ordered by the day of the column its period limits: the period
    // as a range of days too, so that the embedded database reads the rows
    // in order from the index of days instead of sorting the whole period
    // (it cannot tell how many rows the period holds).
    const Term& first = m_terms.first();
    const ListQuery::Period& p = m_query.period;
    if (!first.day || !p.isSet() || p.column.compare(first.column, Qt::CaseInsensitive) != 0)
        return;
    auto day = [&](const QDate& d) { return dialect.day(dialect.dateLiteral(QDateTime(d, QTime(0, 0)))); };
    m_dayFrom = first.expression + QStringLiteral(" >= ") + day(p.first);
    m_dayTo = first.expression + QStringLiteral(" < ") + day(p.last.addDays(1));
    m_firstDay = p.first;
    m_lastDay = p.last;
}

QString ListStatements::dateLiteral(const QDate& day) const
{
    return m_dialect->dateLiteral(QDateTime(day, QTime(0, 0)));
}

void ListStatements::prepare(Connection& c)
{
    m_joinInOrder = c.dialect().joinInOrder();
    m_dayWindows = m_terms.first().day && !c.dialect().indexesDays();
    write(c.dialect());
    const QString& table = m_query.table;
    for (Term& t : m_terms) {
        t.key.clear();
        if (t.day)
            continue;
        const QString in = t.joined() ? t.joinTable : table;
        const QString column = t.joined() ? t.joinColumn : t.column;
        QHash<QString, QString> types;
        for (const CatalogueColumn& col : c.catalogueColumns(in))
            types.insert(col.name.toUpper(), col.declaredType.toLower());
        const QString type = types.value(column.toUpper());
        if (type.isEmpty())
            continue;
        t.text = type.contains(QLatin1String("char")) || type.contains(QLatin1String("text"));
        for (const SortKeyColumn& k : sortKeyColumns(in)) {
            if (!t.text || k.text.compare(column, Qt::CaseInsensitive) != 0 || !types.contains(k.key.toUpper()))
                continue;
            // A row without its key would sort with the nulls: keys missing
            // are written first. Where they cannot be, the text sorts itself.
            try {
                fillMissingSortKeys(c, k);
                t.key = t.joined() ? t.joinTable + u'.' + k.key : k.key;
            } catch (const DbError&) {
            }
        }
    }
}

// ---- pieces ---------------------------------------------------------------------

QString ListStatements::orderBy(bool forward, int from) const
{
    QStringList out;
    for (const Term& t : m_terms.mid(from))
        out << sortedBy(*m_dialect, t) + ((t.descending == forward) ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    return out.join(QStringLiteral(", "));
}

QString ListStatements::keyColumns(bool joined) const
{
    // A text with a stored key is walked by its key: the key's index then
    // holds every sort value a jump reads, no row of the table visited.
    // Another table's value outside the join is looked up row by row (its
    // statements hold it null, or read one row).
    QStringList out;
    for (const Term& t : m_terms) {
        const QString value = t.key.isEmpty() ? t.expression : t.key;
        if (t.joined() && !joined)
            out << QStringLiteral("(SELECT %1 FROM %2%3 WHERE %2.%4 = %5.%6)")
                       .arg(value, t.joinTable, m_dialect->nolock(), t.joinKey, m_query.table, t.column);
        else
            out << value;
    }
    return out.join(QStringLiteral(", "));
}

QString ListStatements::fromOf(bool joined) const
{
    if (!joined)
        return m_from;
    // The other table first: its index of the value gives the order, and
    // each of its rows finds the list's rows by the column that names it,
    // where the rows are many; a few the database finds as it sees fit (by
    // the condition's index, then sorted).
    const Term& t = m_terms.first();
    const QString join = m_hideWhere || m_where.isEmpty() ? m_joinInOrder : QStringLiteral("INNER JOIN");
    const QString hint = m_dialect->nolock();
    return QStringLiteral("FROM %1%2 %3 %4%2 ON %4.%5 = %1.%6").arg(t.joinTable, hint, join, m_query.table, t.column, t.joinKey);
}

QString ListStatements::joinedNull() const
{
    // The ids the list's rows use (from the list's index of the column), each
    // looked for among those of the other table's rows with a value (from
    // its index of the value), rather than every row of either.
    const Term& t = m_terms.first();
    return QStringLiteral("(%1.%2 IS NULL OR %1.%2 IN (SELECT KFBAG.%2 FROM (SELECT DISTINCT %2 FROM %1%6) KFBAG "
                          "WHERE KFBAG.%2 NOT IN (SELECT %3.%4 FROM %3%6 WHERE %5 IS NOT NULL)))")
        .arg(m_query.table, t.column, t.joinTable, t.joinKey, nullable(t), m_dialect->nolock());
}

// ---- statements -----------------------------------------------------------------

QString ListStatements::rowsSql(int limit, bool keysOnly, const Statement& st, bool forward) const
{
    QString columns = keysOnly ? keyColumns(st.joined) : m_query.columns;
    if (st.joined && !keysOnly)
        columns = m_query.table + QStringLiteral(".*"); // the list's columns only
    QStringList where;
    // The row's own bound comes first: where the list's condition bounds the
    // same column (a period on the date the list is ordered by), the embedded
    // database seeks by the first bound it meets and only tests the other,
    // so the period's bound first would read the index from the period's
    // start to the row on every page.
    if (!st.sql.isEmpty())
        where << st.sql;
    // A condition the order's index cannot serve is kept from the planner,
    // which would otherwise read the whole period by another index and sort
    // it for every page.
    if (!m_where.isEmpty())
        where << (m_hideWhere ? QStringLiteral("(CASE WHEN (") + m_where + QStringLiteral(") THEN 1 ELSE 0 END) = 1")
                              : u'(' + m_where + u')');
    QString sql = columns + u' ' + fromOf(st.joined);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // Terms held to one value are left out of the order: the embedded
    // database then finds the rest of it in the index (it cannot tell that
    // a day held to one value sorts as nothing).
    sql += QStringLiteral(" ORDER BY ") + orderBy(forward, std::min(st.fixed, int(m_terms.size()) - 1));
    return m_dialect->limitedSelect(limit, sql);
}

QString ListStatements::countSql() const
{
    QString sql = QStringLiteral("SELECT COUNT(*) ") + m_from;
    if (!m_where.isEmpty())
        sql += QStringLiteral(" WHERE (") + m_where + u')';
    return sql;
}

QString ListStatements::countSql(const Statement& c) const
{
    QString sql = QStringLiteral("SELECT COUNT(*) ") + fromOf(c.joined) + QStringLiteral(" WHERE ") + c.sql;
    if (!m_where.isEmpty())
        sql += QStringLiteral(" AND (") + m_where + u')';
    return sql;
}

QString ListStatements::rowByKeySql(bool keysOnly) const
{
    QString sql = (keysOnly ? keyColumns(false) : m_query.columns) + u' ' + m_from + QStringLiteral(" WHERE ");
    if (!m_where.isEmpty())
        sql += u'(' + m_where + QStringLiteral(") AND ");
    sql += m_terms.last().expression + QStringLiteral(" = :KFANAHTAR");
    return keysOnly ? m_dialect->limitedSelect(1, sql) : QStringLiteral("SELECT ") + sql;
}

QString ListStatements::sampleSql(int rows) const
{
    QString sql = m_key + u' ' + m_from;
    if (!m_where.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_where;
    return m_dialect->limitedSelect(rows, sql);
}

QString ListStatements::joinedValueSql(const Term& t) const
{
    return QStringLiteral("SELECT %1 FROM %2%3 WHERE %2.%4 = :KFBAG").arg(nullable(t), t.joinTable, m_dialect->nolock(), t.joinKey);
}

QList<ListStatements::Statement> ListStatements::pageStatements(int limit, bool forward, const QVariantList& after,
                                                                bool keysOnly, bool inclusive) const
{
    QList<Statement> out = conditions(forward, after, inclusive);
    for (Statement& s : out)
        s.sql = rowsSql(limit, keysOnly, s, forward);
    return out;
}

QString ListStatements::within(const QString& condition, bool from, bool to) const
{
    QStringList all;
    if (from && !m_dayFrom.isEmpty())
        all << m_dayFrom;
    if (to && !m_dayTo.isEmpty())
        all << m_dayTo;
    if (!condition.isEmpty())
        all << condition;
    return all.join(QStringLiteral(" AND "));
}

QList<ListStatements::Statement> ListStatements::fromEnd(bool forward) const
{
    // Where no index holds the days: the period's days from that end, a few
    // at a time, as after a row.
    const bool ascending = m_terms[0].descending != forward;
    const QDate edge = ascending ? m_firstDay.addDays(-1) : m_lastDay.addDays(1);
    if (m_dayWindows && edge.isValid())
        return dayWindows(edge, ascending, {}, {});
    if (m_terms[0].joined()) {
        // The rows with a value in the other table come through the join,
        // the rest (nulls: first when ascending) by themselves.
        const Statement nulls{joinedNull(), {}, 1, false};
        const Statement values{nullable(m_terms[0]) + QStringLiteral(" IS NOT NULL"), {}, 0, true};
        return ascending ? QList<Statement>{nulls, values} : QList<Statement>{values, nulls};
    }
    return {Statement{within({}, true, true), {}}};
}

QList<ListStatements::Statement> ListStatements::conditions(bool forward, const QVariantList& after, bool inclusive) const
{
    if (after.isEmpty())
        return fromEnd(forward);
    const int n = int(m_terms.size());
    QVariantMap params;
    for (int i = 0; i < n; ++i)
        if (!after[i].isNull())
            params.insert(param(i), m_terms[i].key.isEmpty() || after[i].typeId() == QMetaType::QByteArray
                                        ? after[i]
                                        : QVariant(turkishSortKey(after[i].toString())));
    auto value = [&](int i) -> QString {
        return m_terms[i].day ? m_dialect->day(u':' + param(i)) : u':' + param(i);
    };
    auto lhs = [&](int i) { return sortedBy(*m_dialect, m_terms[i]); };
    auto isNull = [&](const Term& t) { return t.joined() ? joinedNull() : nullable(t) + QStringLiteral(" IS NULL"); };
    auto same = [&](int i) -> QString {
        if (after[i].isNull())
            return isNull(m_terms[i]);
        return lhs(i) + QStringLiteral(" = ") + value(i);
    };

    // The rows after the given one, in the reading order: those with its
    // first n-1 sort values and a later last one, then those with its first
    // n-2 values and a later value of the one after, and so on up to those
    // with a later first value. Each statement is equalities and one range,
    // without OR (nulls have statements of their own): the index of the
    // order seeks to its first row and reads on in order, so that no
    // statement sorts (one day of a long list holds thousands of rows).
    // Nulls come first in an ascending order and last in a descending one.
    QList<Statement> out;
    QStringList equal;
    for (int i = 0; i < n; ++i)
        equal << same(i);
    auto add = [&](int i, const QString& condition) {
        QStringList all = equal.mid(0, i);
        if (!condition.isEmpty())
            all << condition;
        const bool nulls = i < n && condition == isNull(m_terms[i]);
        out << Statement{all.join(QStringLiteral(" AND ")), params, nulls ? i + 1 : i};
    };
    if (inclusive)
        add(n, {});
    for (int i = n - 1; i >= 0; --i) {
        const Term& t = m_terms[i];
        const bool ascending = t.descending != forward;
        // The key has a value in every row.
        const bool mayBeNull = t.day || !isKey(t.column);
        QStringList later;
        if (after[i].isNull()) {
            if (ascending)
                later << nullable(t) + QStringLiteral(" IS NOT NULL");
        } else if (ascending) {
            later << lhs(i) + QStringLiteral(" > ") + value(i);
        } else {
            later << lhs(i) + QStringLiteral(" < ") + value(i);
            if (mayBeNull)
                later << isNull(t);
        }
        if (i > 0) {
            for (const QString& c : later)
                add(i, c);
            continue;
        }
        // Past the first value the period's days bound the range.
        for (const QString& c : later) {
            if (c == isNull(t)) {
                out << Statement{c, params, 1};
            } else if (after[0].isNull()) {
                out << Statement{within(c, true, true), params};
            } else {
                // Where no index holds the days, each statement sorts the
                // rows it reads in full: the days after the row are read
                // 1, 2, 4, … at a time (a seek on the stored date), so that
                // one page sorts about its own rows, not the period's rest.
                // Every window holds whole days in the reading order, and
                // the last statement reads the rest.
                const QDate day = after[0].toDate();
                if (m_dayWindows && day.isValid()) {
                    out << dayWindows(day, ascending, c, params);
                    continue;
                }
                out << Statement{within(c, !ascending, ascending), params};
            }
        }
    }
    // Another table's value: read through the join, but where the statement
    // holds it null.
    if (m_terms[0].joined())
        for (Statement& s : out)
            s.joined = !s.sql.contains(joinedNull());
    return out;
}

QList<ListStatements::Statement> ListStatements::dayWindows(const QDate& day, bool ascending, const QString& condition,
                                                            const QVariantMap& params) const
{
    // The days after `day` in the reading order, 1, 2, 4, … at a time (a
    // seek on the stored date), then the rest: every window holds whole days
    // in the reading order, so the statements read the rows of the one
    // statement they stand for, in its order.
    auto midnight = [&](int days) { return dateLiteral(day.addDays(ascending ? days : -days)); };
    const QString& stored = m_terms[0].column;
    const QString first = condition.isEmpty() ? QString() : condition + QStringLiteral(" AND ");
    QList<Statement> out;
    int near = 1;
    for (int width = 1; width <= DayWindowsUpTo; near += width, width *= 2) {
        const QString range = ascending
            ? QStringLiteral("%1 >= %2 AND %1 < %3").arg(stored, midnight(near), midnight(near + width))
            : QStringLiteral("%1 >= %2 AND %1 < %3").arg(stored, midnight(near + width - 1), midnight(near - 1));
        out << Statement{within(first + range, !ascending, ascending), params};
    }
    const QString rest = ascending ? QStringLiteral("%1 >= %2").arg(stored, midnight(near))
                                   : QStringLiteral("%1 < %2").arg(stored, midnight(near - 1));
    out << Statement{within(first + rest, !ascending, ascending), params};
    return out;
}

} // namespace kf
