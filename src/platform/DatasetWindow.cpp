#include "platform/DatasetWindow.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/PackedRow.h"
#include "platform/SortKeys.h"
#include "platform/TurkishText.h"
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>

namespace kf {

namespace {

// Pages kept in memory besides the one in use.
constexpr int KeptPages = 6;
// A condition that holds fewer rows than this many pages is served by its
// own index and its rows sorted, rather than by the order's index.
constexpr int FewRowsPages = 10;
// Sort values read by one statement while walking to a far row.
constexpr int WalkRows = 20000;
// The widest window of days read at a time after a row (see conditions).
constexpr int DayWindowsUpTo = 64;

struct Word {
    QString upper;
    qsizetype pos;
};

// The words of the statement outside brackets and quotes.
QList<Word> topLevelWords(const QString& s)
{
    QList<Word> out;
    int depth = 0;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i;
            while (i < s.size()) {
                if (s[i] == close) {
                    if (close != u']' && i + 1 < s.size() && s[i + 1] == close) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
            continue;
        }
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if ((c.isLetter() || c == u'_') && (i == 0 || !(s[i - 1].isLetterOrNumber() || s[i - 1] == u'_'))) {
            qsizetype j = i;
            while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            if (depth == 0)
                out.append({s.mid(i, j - i).toUpper(), i});
            i = j;
            continue;
        }
        ++i;
    }
    return out;
}

// The order's terms at depth 0, split at their commas.
QStringList splitTerms(const QString& s)
{
    QStringList out;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'(')
            ++depth;
        else if (s[i] == u')')
            --depth;
        else if (s[i] == u',' && depth == 0) {
            out << s.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    out << s.mid(start).trimmed();
    return out;
}

QString param(int term) { return QStringLiteral("KFSIRA%1").arg(term + 1); }

// What a term sorts and compares by: its stored key, or its text under the
// Turkish collation (the server's order then agrees with its comparisons
// whatever the column's own collation), or its value.
QString sortedBy(const DatasetWindow::Term& t)
{
    if (!t.key.isEmpty())
        return t.key;
    return t.text ? t.expression + QStringLiteral(" COLLATE Turkish_CI_AS") : t.expression;
}

// What a term's IS NULL asks (a text has a key exactly when it is not null).
QString nullable(const DatasetWindow::Term& t) { return t.key.isEmpty() ? t.expression : t.key; }

} // namespace

namespace {
// A screenful is some 40 rows; a far jump reads one page, so a page a few
// screens long keeps the jump short while scrolling still finds its rows kept.
int g_pageRows = 100;
}

int DatasetWindow::defaultPageRows() { return g_pageRows; }

void DatasetWindow::setDefaultPageRows(int rows) { g_pageRows = std::max(2, rows); }

std::unique_ptr<DatasetWindow> DatasetWindow::forSql(const QString& sql, const QString& keyColumn, int pageRows)
{
    const QList<Word> words = topLevelWords(sql);
    if (words.size() < 2 || words[0].upper != QLatin1String("SELECT") || words[1].upper == QLatin1String("TOP") ||
        words[1].upper == QLatin1String("DISTINCT"))
        return nullptr;
    qsizetype from = -1, where = -1, order = -1, by = -1;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& w = words[i].upper;
        static const QStringList refused{QStringLiteral("GROUP"), QStringLiteral("HAVING"), QStringLiteral("UNION"),
                                         QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"),
                                         QStringLiteral("LIMIT"), QStringLiteral("OFFSET"), QStringLiteral("FOR")};
        if (refused.contains(w))
            return nullptr;
        if (w == QLatin1String("FROM") && from < 0)
            from = words[i].pos;
        else if (w == QLatin1String("WHERE") && from >= 0 && where < 0)
            where = words[i].pos;
        else if (w == QLatin1String("ORDER") && i + 1 < words.size() && words[i + 1].upper == QLatin1String("BY")) {
            if (order >= 0)
                return nullptr;
            order = words[i].pos;
            by = words[i + 1].pos + 2;
        }
    }
    if (from < 0 || order < 0 || (where >= 0 && where > order))
        return nullptr;

    std::unique_ptr<DatasetWindow> w(new DatasetWindow);
    w->m_sql = sql;
    w->m_key = keyColumn;
    w->m_pageRows = pageRows > 0 ? std::max(2, pageRows) : g_pageRows;
    const qsizetype columnsAt = words[0].pos + 6;
    w->m_columns = sql.mid(columnsAt, from - columnsAt).trimmed();
    w->m_from = sql.mid(from, (where >= 0 ? where : order) - from).trimmed();
    if (where >= 0)
        w->m_where = sql.mid(where + 5, order - where - 5).trimmed();

    static const QRegularExpression direction(QStringLiteral(R"(^(.*\S)\s+(ASC|DESC)$)"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression column(QStringLiteral(R"(^\[?(?:\w+\]?\.\[?)?(\w+)\]?$)"));
    static const QRegularExpression day(QStringLiteral(R"(^cast\s*\(\s*\[?(\w+)\]?\s+as\s+date\s*\)$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    // "(SELECT T.C FROM T WITH(NOLOCK) WHERE T.K = list.L)": another table's
    // value, read through a join where the list's rows are one table's and
    // it lists them all ("*").
    static const QRegularExpression lookedUp(
        QStringLiteral(R"(^\(\s*SELECT\s+(?:\[?(\w+)\]?\.)?\[?(\w+)\]?\s+FROM\s+\[?(\w+)\]?(?:\s+WITH\s*\(\s*NOLOCK\s*\))?\s+)"
                       R"(WHERE\s+(?:\[?(\w+)\]?\.)?\[?(\w+)\]?\s*=\s*(?:\[?(\w+)\]?\.)?\[?(\w+)\]?\s*\)$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString own = w->m_columns == QLatin1String("*") ? w->ownTable() : QString();
    bool keyInOrder = false;
    for (QString t : splitTerms(sql.mid(by))) {
        Term term;
        if (const auto m = direction.match(t); m.hasMatch()) {
            term.descending = m.captured(2).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
            t = m.captured(1).trimmed();
        }
        term.expression = t;
        if (const auto c = column.match(t); c.hasMatch()) {
            term.column = c.captured(1);
        } else if (const auto d = day.match(t); d.hasMatch()) {
            term.column = d.captured(1);
            term.day = true;
        } else if (const auto j = lookedUp.match(t); j.hasMatch() && w->m_terms.isEmpty()) {
            // The other table's key is the side of the equation it names.
            const QString other = j.captured(3);
            auto names = [&](int qualifier) { return j.captured(qualifier).compare(other, Qt::CaseInsensitive) == 0; };
            const bool keyLeft = names(4);
            if (keyLeft == names(6) || (!j.captured(1).isEmpty() && !names(1)))
                return nullptr;
            const QString ownQualifier = j.captured(keyLeft ? 6 : 4);
            if (own.isEmpty() || (!ownQualifier.isEmpty() && ownQualifier.compare(own, Qt::CaseInsensitive) != 0))
                return nullptr;
            term.joinTable = other;
            term.joinColumn = j.captured(2);
            term.joinKey = j.captured(keyLeft ? 5 : 7);
            term.column = j.captured(keyLeft ? 7 : 5);
            term.expression = other + u'.' + term.joinColumn;
            term.text = true; // a name; prepare() asks the catalogue
        } else {
            return nullptr;
        }
        keyInOrder = keyInOrder || (!term.day && term.column.compare(keyColumn, Qt::CaseInsensitive) == 0);
        w->m_terms << term;
    }
    if (w->m_terms.isEmpty() || keyColumn.isEmpty())
        return nullptr;
    if (!keyInOrder) {
        Term key;
        key.expression = key.column = keyColumn;
        key.descending = w->m_terms.last().descending;
        w->m_terms << key;
    }
    w->findDayRange();
    return w;
}

void DatasetWindow::findDayRange()
{
    // A list ordered by the day of the column its period limits: the period
    // as a range of days too, so that the embedded database reads the rows
    // in order from the index of days instead of sorting the whole period
    // (it cannot tell how many rows the period holds). Only where every
    // comparison of the condition must hold (no OR, no NOT).
    const Term& first = m_terms.first();
    static const QRegularExpression either(QStringLiteral(R"(\b(OR|NOT)\b)"), QRegularExpression::CaseInsensitiveOption);
    if (!first.day || m_where.isEmpty() || either.match(m_where).hasMatch())
        return;
    const QString c = QRegularExpression::escape(first.column);
    const QString literal = QStringLiteral(R"((\{ts\s*'[^']*'\}|'[^']*'))");
    const QRegularExpression low(QStringLiteral(R"(\b%1\s*>=?\s*)").arg(c) + literal, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression below(QStringLiteral(R"(\b%1\s*<\s*)").arg(c) + literal, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression upTo(QStringLiteral(R"(\b%1\s*<=\s*)").arg(c) + literal, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression between(QStringLiteral(R"(\b%1\s+BETWEEN\s+)").arg(c) + literal + QStringLiteral(R"(\s+AND\s+)") + literal,
                                     QRegularExpression::CaseInsensitiveOption);
    auto day = [&](const QString& lit) { return QStringLiteral("cast(%1 as date)").arg(lit); };
    auto dateOf = [](const QString& lit) {
        static const QRegularExpression ymd(QStringLiteral(R"((\d{4}-\d{2}-\d{2}))"));
        const auto m = ymd.match(lit);
        return m.hasMatch() ? QDate::fromString(m.captured(1), Qt::ISODate) : QDate();
    };
    if (const auto m = between.match(m_where); m.hasMatch()) {
        m_dayFrom = first.expression + QStringLiteral(" >= ") + day(m.captured(1));
        m_dayTo = first.expression + QStringLiteral(" <= ") + day(m.captured(2));
        m_firstDay = dateOf(m.captured(1));
        m_lastDay = dateOf(m.captured(2));
        return;
    }
    if (const auto m = low.match(m_where); m.hasMatch()) {
        m_dayFrom = first.expression + QStringLiteral(" >= ") + day(m.captured(1));
        m_firstDay = dateOf(m.captured(1));
    }
    if (const auto m = upTo.match(m_where); m.hasMatch()) {
        m_dayTo = first.expression + QStringLiteral(" <= ") + day(m.captured(1));
        m_lastDay = dateOf(m.captured(1));
    } else if (const auto b = below.match(m_where); b.hasMatch()) {
        // Before midnight of a day: the days before it; before another
        // moment: up to its day.
        static const QRegularExpression midnight(QStringLiteral(R"(00:00:00(\.0*)?'\}?$)"));
        const bool wholeDays = midnight.match(b.captured(1)).hasMatch();
        m_dayTo = first.expression + (wholeDays ? QStringLiteral(" < ") : QStringLiteral(" <= ")) + day(b.captured(1));
        m_lastDay = dateOf(b.captured(1)).addDays(wholeDays ? -1 : 0);
    }
}

QString DatasetWindow::ownTable() const
{
    static const QRegularExpression oneTable(QStringLiteral(R"(^FROM\s+(?:\[?dbo\]?\.)?\[?(\w+)\]?(?:\s+WITH\s*\([^()]*\))?$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = oneTable.match(m_from);
    return m.hasMatch() ? m.captured(1) : QString();
}

void DatasetWindow::prepare(Connection& c)
{
    m_joinInOrder = c.dialect().joinInOrder();
    const QString table = ownTable();
    if (table.isEmpty())
        return;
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

// ---- statements ---------------------------------------------------------------

QString DatasetWindow::orderBy(bool forward, int from) const
{
    QStringList out;
    for (const Term& t : m_terms.mid(from))
        out << sortedBy(t) + ((t.descending == forward) ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    return out.join(QStringLiteral(", "));
}

QString DatasetWindow::keyColumns(bool joined) const
{
    // A text with a stored key is walked by its key: the key's index then
    // holds every sort value a jump reads, no row of the table visited.
    // Another table's value outside the join is looked up row by row (its
    // statements hold it null, or read one row).
    QStringList out;
    for (const Term& t : m_terms) {
        const QString value = t.key.isEmpty() ? t.expression : t.key;
        if (t.joined() && !joined)
            out << QStringLiteral("(SELECT %1 FROM %2 WITH(NOLOCK) WHERE %2.%3 = %4.%5)")
                       .arg(value, t.joinTable, t.joinKey, ownTable(), t.column);
        else
            out << value;
    }
    return out.join(QStringLiteral(", "));
}

QString DatasetWindow::fromOf(bool joined) const
{
    if (!joined)
        return m_from;
    // The other table first: its index of the value gives the order, and
    // each of its rows finds the list's rows by the column that names it,
    // where the rows are many; a few the database finds as it sees fit (by
    // the condition's index, then sorted).
    const Term& t = m_terms.first();
    const QString join = m_hideWhere || m_where.isEmpty() ? m_joinInOrder : QStringLiteral("INNER JOIN");
    return QStringLiteral("FROM %1 WITH(NOLOCK) %2 %3 ON %4.%5 = %1.%6")
        .arg(t.joinTable, join, m_from.mid(5).trimmed(), ownTable(), t.column, t.joinKey);
}

QString DatasetWindow::joinedNull() const
{
    // The ids the list's rows use (from the list's index of the column), each
    // looked for among those of the other table's rows with a value (from
    // its index of the value), rather than every row of either.
    const Term& t = m_terms.first();
    const QString own = ownTable();
    return QStringLiteral("(%1.%2 IS NULL OR %1.%2 IN (SELECT KFBAG.%2 FROM (SELECT DISTINCT %2 FROM %1 WITH(NOLOCK)) KFBAG "
                          "WHERE KFBAG.%2 NOT IN (SELECT %3.%4 FROM %3 WITH(NOLOCK) WHERE %5 IS NOT NULL)))")
        .arg(own, t.column, t.joinTable, t.joinKey, nullable(t));
}

void DatasetWindow::readInOrder()
{
    if (m_where.isEmpty() || !m_dayFrom.isEmpty() || !m_dayTo.isEmpty())
        return;
    const QRegularExpression ranged(QStringLiteral(R"(\b%1\s*(?:[<>]|\bBETWEEN\b))").arg(QRegularExpression::escape(m_terms.first().column)),
                                    QRegularExpression::CaseInsensitiveOption);
    if (m_terms.first().day || ranged.match(m_where).hasMatch())
        return;
    m_mayHideWhere = true;
}

void DatasetWindow::choosePlan(Dataset& ds)
{
    // Following the order's index pays when the condition holds many rows;
    // a few (a week's receipts in a file of years) are found faster by the
    // condition's own index and sorted, than by reading the order's index
    // from its start up to them. A look at up to some pages' worth of keys
    // tells which.
    m_dayWindows = m_terms.first().day && !ds.m_conn->dialect().indexesDays();
    if (!m_mayHideWhere)
        return;
    const int enough = m_pageRows * FewRowsPages;
    QSqlQuery q = ds.m_conn->query(QStringLiteral("SELECT TOP %1 %2 %3 WHERE %4").arg(enough).arg(m_key, m_from, m_where),
                                   ds.m_params);
    int rows = 0;
    while (rows < enough && q.next())
        ++rows;
    q.finish();
    followOrderIndex(rows >= enough);
}

void DatasetWindow::followOrderIndex(bool manyRows) { m_hideWhere = manyRows && m_mayHideWhere; }

QString DatasetWindow::rowsSql(int limit, bool keysOnly, const Statement& st, bool forward) const
{
    const QString& condition = st.sql;
    const int fixed = st.fixed;
    QString columns = keysOnly ? keyColumns(st.joined) : m_columns;
    if (st.joined && !keysOnly)
        columns = ownTable() + QStringLiteral(".*"); // the list's columns only
    QStringList where;
    // The row's own bound comes first: where the list's condition bounds the
    // same column (a period on the date the list is ordered by), the embedded
    // database seeks by the first bound it meets and only tests the other,
    // so the period's bound first would read the index from the period's
    // start to the row on every page.
    if (!condition.isEmpty())
        where << condition;
    // A condition the order's index cannot serve is kept from the planner,
    // which would otherwise read the whole period by another index and sort
    // it for every page.
    if (!m_where.isEmpty())
        where << (m_hideWhere ? QStringLiteral("(CASE WHEN (") + m_where + QStringLiteral(") THEN 1 ELSE 0 END) = 1")
                              : u'(' + m_where + u')');
    QString sql = QStringLiteral("SELECT TOP %1 %2 %3").arg(limit).arg(columns, fromOf(st.joined));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // Terms held to one value are left out of the order: the embedded
    // database then finds the rest of it in the index (it cannot tell that
    // a day held to one value sorts as nothing).
    return sql + QStringLiteral(" ORDER BY ") + orderBy(forward, std::min(fixed, int(m_terms.size()) - 1));
}

QString DatasetWindow::firstPageSql() const { return firstPageStatements().first().sql; }

QString DatasetWindow::countSql() const
{
    QString sql = QStringLiteral("SELECT COUNT(*) ") + m_from;
    if (!m_where.isEmpty())
        sql += QStringLiteral(" WHERE (") + m_where + u')';
    return sql;
}

QList<DatasetWindow::Statement> DatasetWindow::conditions(bool forward, const QVariantList& after, bool inclusive) const
{
    // The period's days on the side the sort values leave open.
    auto within = [&](const QString& condition, bool from, bool to) {
        QStringList all;
        if (from && !m_dayFrom.isEmpty())
            all << m_dayFrom;
        if (to && !m_dayTo.isEmpty())
            all << m_dayTo;
        if (!condition.isEmpty())
            all << condition;
        return all.join(QStringLiteral(" AND "));
    };
    if (after.isEmpty()) {
        // From an end of the list where no index holds the days: the
        // period's days from that end, a few at a time, as after a row.
        const bool ascending = m_terms[0].descending != forward;
        const QDate edge = ascending ? m_firstDay.addDays(-1) : m_lastDay.addDays(1);
        if (m_dayWindows && edge.isValid())
            return dayWindows(edge, ascending, {}, {}, within);
        if (m_terms[0].joined()) {
            // The rows with a value in the other table come through the
            // join, the rest (nulls: first when ascending) by themselves.
            const Statement nulls{joinedNull(), {}, 1, false};
            const Statement values{nullable(m_terms[0]) + QStringLiteral(" IS NOT NULL"), {}, 0, true};
            return ascending ? QList<Statement>{nulls, values} : QList<Statement>{values, nulls};
        }
        return {Statement{within({}, true, true), {}}};
    }
    const int n = int(m_terms.size());
    QVariantMap params;
    for (int i = 0; i < n; ++i)
        if (!after[i].isNull())
            params.insert(param(i), m_terms[i].key.isEmpty() || after[i].typeId() == QMetaType::QByteArray
                                        ? after[i]
                                        : QVariant(turkishSortKey(after[i].toString())));
    auto value = [&](int i) -> QString {
        return m_terms[i].day ? QStringLiteral("cast(:%1 as date)").arg(param(i)) : u':' + param(i);
    };
    auto lhs = [&](int i) { return sortedBy(m_terms[i]); };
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
                    out << dayWindows(day, ascending, c, params, within);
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

QList<DatasetWindow::Statement> DatasetWindow::dayWindows(const QDate& day, bool ascending, const QString& condition,
                                                           const QVariantMap& params,
                                                           const std::function<QString(const QString&, bool, bool)>& within) const
{
    // The days after `day` in the reading order, 1, 2, 4, … at a time (a
    // seek on the stored date), then the rest: every window holds whole days
    // in the reading order, so the statements read the rows of the one
    // statement they stand for, in its order.
    static const std::unique_ptr<Dialect> server = Dialect::create(BackEnd::SqlServer);
    auto midnight = [&](int days) {
        return server->dateLiteral(QDateTime(day.addDays(ascending ? days : -days), QTime(0, 0)));
    };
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

QList<DatasetWindow::Statement> DatasetWindow::firstPageStatements() const
{
    return pageStatements(m_pageRows, true, {}, false);
}

QList<DatasetWindow::Statement> DatasetWindow::pageStatements(int limit, bool forward, const QVariantList& after,
                                                              bool keysOnly, bool inclusive) const
{
    QList<Statement> out = conditions(forward, after, inclusive);
    for (Statement& s : out)
        s.sql = rowsSql(limit, keysOnly, s, forward);
    return out;
}

// ---- the dataset's rows ---------------------------------------------------------

bool DatasetWindow::openedWith(Dataset& ds, int rows)
{
    dropBackgroundCount();
    m_dayWindows = m_terms.first().day && !ds.m_conn->dialect().indexesDays();
    m_termFields.clear();
    for (Term& t : m_terms) {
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
    const auto& slot = ds.m_rows[std::size_t(row)];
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

QVariantList DatasetWindow::keyOfRow(Dataset& ds, int row)
{
    QVariantList out;
    for (int i = 0; i < int(m_terms.size()); ++i) {
        const Field& f = ds.fieldAt(m_termFields[std::size_t(i)]);
        const QVariant cell = ds.cell(row, f.index());
        if (cell.isNull() || !cell.isValid())
            out << QVariant();
        else if (m_terms[i].joined())
            out << ds.m_conn->scalar(QStringLiteral("SELECT %1 FROM %2 WITH(NOLOCK) WHERE %2.%3 = :KFBAG")
                                         .arg(nullable(m_terms[i]), m_terms[i].joinTable, m_terms[i].joinKey),
                                     {{QStringLiteral("KFBAG"), ds.bindValue(f, cell)}});
        else if (m_terms[i].day)
            out << QVariant(cell.toDateTime().date());
        else
            out << ds.bindValue(f, cell);
    }
    return out;
}

void DatasetWindow::note(int row, const QVariantList& key)
{
    if (!key.isEmpty())
        m_known[row] = key;
}

DatasetWindow::~DatasetWindow() { dropBackgroundCount(); }

void DatasetWindow::dropBackgroundCount()
{
    if (m_countRequest)
        m_countRequest->cancel();
    m_countRequest.reset();
    m_everyPageKnown = false;
    m_counted = nullptr;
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
    if (m_countRequest)
        m_countRequest->cancel();
    placeCount(ds, n);
    // A screen waiting for the background count hears at the next turn of
    // the event loop: this count may have been asked for in the middle of
    // painting.
    if (auto counted = std::exchange(m_counted, nullptr); counted && m_countedContext)
        QTimer::singleShot(0, m_countedContext.data(), std::move(counted));
    m_countedContext.clear();
}

void DatasetWindow::countInBackground(Dataset& ds, QObject* context, std::function<void()> counted)
{
    dropBackgroundCount();
    m_movedWhileCounting = false;
    m_counted = std::move(counted);
    m_countedContext = context;
    BackgroundQuery* background = ds.m_conn ? ds.m_conn->background() : nullptr;
    QPointer<Dataset> owner(&ds);
    // The request goes with this window (reopened or let go), so its answer
    // never finds the window gone.
    auto place = [this, owner](const QVariant& answer, const QString& error) {
        if (!owner || !owner->isOpen() || owner->window() != this || !owner->isWindowed())
            return;
        try {
            if (error.isEmpty()) {
                const QVariantList counted = answer.toList();
                placeCount(*owner, counted.value(0).toInt());
                placeMarks(*owner, counted.value(1).toList());
            } else {
                count(*owner); // no second connection: this one counts, and says why when it fails
            }
        } catch (const std::exception&) {
            return; // the count box stays empty; the list reads on as before
        }
        // Here between two turns of the event loop: the screen hears at once.
        if (auto told = std::exchange(m_counted, nullptr); told && m_countedContext)
            told();
        m_countedContext.clear();
    };
    if (!background) {
        QTimer::singleShot(0, context, [place] { place({}, QStringLiteral("no second connection")); });
        return;
    }
    // The rows are counted by walking their sort values in the list's order
    // (from the order's index), and the values of every page's first row are
    // kept: once the list knows its length, a jump to any place reads one
    // page instead of walking there on this thread.
    const QList<Statement> walk = pageStatements(std::numeric_limits<int>::max(), true, {}, true);
    const QVariantMap params = ds.m_params;
    const int every = m_pageRows;
    const int terms = int(m_terms.size());
    auto read = [walk, params, every, terms](Connection& c) {
        QVariantList marks;
        qint64 row = 0;
        for (const Statement& st : walk) {
            QVariantMap p = params;
            p.insert(st.params);
            QSqlQuery q = c.query(st.sql, p);
            while (q.next()) {
                if (row > 0 && row % every == 0) {
                    QVariantList key;
                    for (int i = 0; i < terms; ++i)
                        key << q.value(i);
                    marks << QVariant(key);
                }
                ++row;
            }
        }
        return QVariant(QVariantList{row, marks});
    };
    m_countRequest = background->run(countSql(), read, context, place);
}

void DatasetWindow::placeMarks(Dataset& ds, const QVariantList& marks)
{
    // Rows inserted or removed since the walk began stand elsewhere now.
    if (std::exchange(m_movedWhileCounting, false))
        return;
    const int rows = int(ds.m_rows.size());
    for (int i = 0; i < marks.size(); ++i) {
        const int row = (i + 1) * m_pageRows;
        if (row < rows)
            m_known.emplace(row, marks[i].toList());
    }
    m_everyPageKnown = true;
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
    ds.m_calcValid.resize(std::size_t(n), 0);
    if (ds.m_cur >= 0)
        ds.m_eof = false;
    emit ds.rowsAppended();
}

void DatasetWindow::readRows(Dataset& ds, int from, const QVariantList& fromKey, bool forward, int limit, bool inclusive)
{
    const int n = int(ds.m_rows.size());
    const int step = forward ? 1 : -1;
    int pos = inclusive ? from : from + step;
    const int first = pos;
    int remaining = limit;
    for (const Statement& c : conditions(forward, fromKey, inclusive)) {
        if (remaining <= 0)
            break;
        QVariantMap params = ds.m_params;
        params.insert(c.params);
        auto rows = ds.fetch(rowsSql(remaining, false, c, forward), params, false);
        for (auto& r : rows) {
            if (pos < 0 || pos >= n)
                break;
            if (!inMemory(ds, pos)) {
                ds.m_rows[std::size_t(pos)].packed = std::move(r.packed);
                ds.m_calcValid[std::size_t(pos)] = 0;
            }
            pos += step;
        }
        remaining -= int(rows.size());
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
        ds.m_calcValid[std::size_t(pos)] = 0;
    }
    const int last = pos - step;
    if ((last - first) * step >= 0)
        m_pages.emplace_back(std::min(first, last), std::max(first, last) + 1);
}

QVariantList DatasetWindow::walkKeys(Dataset& ds, int from, const QVariantList& fromKey, int to)
{
    const bool forward = to > from;
    QVariantList key = fromKey;
    int pos = from;
    while (pos != to) {
        const int limit = std::min(WalkRows, std::abs(to - pos));
        int got = 0;
        for (const Statement& c : conditions(forward, key, false)) {
            if (got >= limit)
                break;
            QVariantMap params = ds.m_params;
            params.insert(c.params);
            QSqlQuery q = ds.m_conn->query(rowsSql(limit - got, true, c, forward), params);
            while (q.next()) {
                key.clear();
                for (int i = 0; i < int(m_terms.size()); ++i)
                    key << q.value(i);
                pos += forward ? 1 : -1;
                ++got;
                if (pos % m_pageRows == 0)
                    note(pos, key);
            }
        }
        if (got < limit) // fewer rows than counted: stop where they end
            return key;
    }
    return key;
}

void DatasetWindow::load(Dataset& ds, int row)
{
    const int n = int(ds.m_rows.size());
    // A known row at most a page before or after: one page read from it.
    for (int d = 1; d <= m_pageRows; ++d) {
        const int before = row - d;
        if (before >= -1 && (before == -1 || inMemory(ds, before) || m_known.count(before))) {
            if (before == -1 || inMemory(ds, before)) {
                const QVariantList key = before == -1 ? QVariantList() : keyOfRow(ds, before);
                readRows(ds, before, key, true, std::min(m_pageRows, n - before - 1));
            } else {
                readRows(ds, before, m_known[before], true, std::min(m_pageRows, n - before - 1));
            }
            return trim(ds, row);
        }
        const int after = row + d;
        if (after <= n && (after == n ? !m_countPending : (inMemory(ds, after) || m_known.count(after)))) {
            const QVariantList key = after == n ? QVariantList() : inMemory(ds, after) ? keyOfRow(ds, after) : m_known[after];
            readRows(ds, after, key, false, std::min(m_pageRows, after));
            return trim(ds, row);
        }
    }
    if (const auto it = m_known.find(row); it != m_known.end()) {
        readRows(ds, row, it->second, true, std::min(m_pageRows, n - row), true);
        return trim(ds, row);
    }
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
    if (fromKey.isEmpty() && from >= 0 && from < n)
        fromKey = keyOfRow(ds, from);
    const bool forward = from < row;
    const int next = forward ? row - 1 : row + 1;
    const QVariantList key = walkKeys(ds, from, fromKey, next);
    if (forward)
        readRows(ds, next, key, true, std::min(m_pageRows, n - row));
    else
        readRows(ds, next, key, false, std::min(m_pageRows, row + 1));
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
        // reads from them.
        if (inMemory(ds, first))
            note(first, keyOfRow(ds, first));
        if (inMemory(ds, last - 1))
            note(last - 1, keyOfRow(ds, last - 1));
        for (int r = first; r < last && r < int(ds.m_rows.size()); ++r) {
            if (r == ds.m_cur || r == ds.m_calcRow)
                continue;
            auto& slot = ds.m_rows[std::size_t(r)];
            slot.packed = PackedRow();
            slot.full.reset();
            ds.m_calcValid[std::size_t(r)] = 0;
        }
    }
}

int DatasetWindow::placeOf(Dataset& ds, const QVariant& key)
{
    const int keyTerm = int(m_terms.size()) - 1;
    QVariantMap params = ds.m_params;
    params.insert(QStringLiteral("KFANAHTAR"), ds.bindValue(ds.fieldAt(m_termFields[std::size_t(keyTerm)]), key));
    QVariantList values;
    {
        QString sql = QStringLiteral("SELECT TOP 1 %1 %2 WHERE ").arg(keyColumns(false), m_from);
        if (!m_where.isEmpty())
            sql += u'(' + m_where + QStringLiteral(") AND ");
        QSqlQuery q = ds.m_conn->query(sql + m_terms[keyTerm].expression + QStringLiteral(" = :KFANAHTAR"), params);
        if (!q.next())
            return -1;
        for (int i = 0; i < int(m_terms.size()); ++i)
            values << q.value(i);
    }
    // The rows before it in the list's order.
    int place = 0;
    for (const Statement& c : conditions(false, values, false)) {
        QVariantMap p = ds.m_params;
        p.insert(c.params);
        QString sql = QStringLiteral("SELECT COUNT(*) ") + fromOf(c.joined) + QStringLiteral(" WHERE ") + c.sql;
        if (!m_where.isEmpty())
            sql += QStringLiteral(" AND (") + m_where + u')';
        QSqlQuery q = ds.m_conn->query(sql, p);
        if (q.next())
            place += q.value(0).toInt();
    }
    if (place >= int(ds.m_rows.size()) && m_countPending)
        count(ds);
    if (place >= int(ds.m_rows.size()))
        return -1;
    if (!inMemory(ds, place))
        note(place, values);
    return place;
}

DatasetWindow::RowChange DatasetWindow::rereadRow(Dataset& ds, int row)
{
    if (row < 0 || row >= int(ds.m_rows.size()) || !inMemory(ds, row) || m_termFields.empty())
        return RowChange::Moved;
    const int keyTerm = int(m_terms.size()) - 1;
    const Field& keyField = ds.fieldAt(m_termFields[std::size_t(keyTerm)]);
    QVariantMap params = ds.m_params;
    params.insert(QStringLiteral("KFANAHTAR"), ds.bindValue(keyField, ds.cell(row, keyField.index())));
    QString sql = QStringLiteral("SELECT %1 %2 WHERE ").arg(m_columns, m_from);
    if (!m_where.isEmpty())
        sql += u'(' + m_where + QStringLiteral(") AND ");
    auto fresh = ds.fetch(sql + m_terms[keyTerm].expression + QStringLiteral(" = :KFANAHTAR"), params, false);
    if (fresh.size() != 1)
        return RowChange::Moved;

    Dataset::Slot& slot = ds.m_rows[std::size_t(row)];
    bool changed = false;
    for (int i = 0; i < ds.m_dataCount; ++i) {
        const QVariant shown = slot.full ? (*slot.full)[std::size_t(i)] : slot.packed.cell(i);
        const QVariant now = fresh.front().packed.cell(i);
        if (shown.isValid() == now.isValid() && (!shown.isValid() || shown == now))
            continue;
        // A sort value that changed moves the row (a day term even for
        // another hour of the same day: the list is then read again).
        if (std::find(m_termFields.begin(), m_termFields.end(), i) != m_termFields.end())
            return RowChange::Moved;
        changed = true;
    }
    if (!changed)
        return RowChange::None;

    // The page holding the row is read again from its first row; a row kept
    // apart from the pages (the current one) takes the row just read.
    const auto page = std::find_if(m_pages.begin(), m_pages.end(),
                                   [row](const std::pair<int, int>& p) { return row >= p.first && row < p.second; });
    int first = row, last = row + 1;
    if (page != m_pages.end() && inMemory(ds, page->first)) {
        std::tie(first, last) = *page;
        const QVariantList firstKey = keyOfRow(ds, first);
        m_pages.erase(page);
        for (int r = first; r < last; ++r) {
            auto& s = ds.m_rows[std::size_t(r)];
            s.packed = PackedRow();
            s.full.reset();
            ds.m_calcValid[std::size_t(r)] = 0;
        }
        readRows(ds, first, firstKey, true, last - first, true);
    } else {
        slot.packed = std::move(fresh.front().packed);
        slot.full.reset();
        ds.m_calcValid[std::size_t(row)] = 0;
    }
    for (int r = first; r < last; ++r)
        emit ds.dataChanged(r);
    return RowChange::InPlace;
}

void DatasetWindow::rowsMoved(Dataset& ds)
{
    m_everyPageKnown = false;
    m_movedWhileCounting = m_countRequest != nullptr;
    m_known.clear();
    m_pages.clear();
    const int n = int(ds.m_rows.size());
    for (int r = 0; r < n;) {
        if (!inMemory(ds, r)) {
            ++r;
            continue;
        }
        const int first = r;
        while (r < n && inMemory(ds, r))
            ++r;
        m_pages.emplace_back(first, r);
    }
}

} // namespace kf
