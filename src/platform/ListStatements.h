#pragma once
// The statements of a list read page by page, written from its description
// (ListQuery.h). Each page is a statement of its own, read to its end, that
// starts after a row whose sort values it knows (the order plus the key, so
// that no two rows tie):
//
//     SELECT TOP 400 <columns> FROM <table> WHERE <after the row> AND (<condition>) ORDER BY <order>, <key>
//
// No result set stays open between pages and no page skips rows by counting
// (the server has no OFFSET). The count is a COUNT(*) over the list's table
// and condition alone: neither the order nor the join of a looked-up value
// changes how many rows there are. Written by the connection's dialect once
// prepared (the server's before).
#include "platform/ListQuery.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace kf {

class Connection;
class Dialect;

class ListStatements {
public:
    struct Term {
        QString expression; // what the statements compare and sort
        QString column;     // the list's column it sorts by
        bool day = false;   // by the column's day (Dialect::day)
        bool descending = false;
        bool text = false;  // compared under the Turkish collation, as it sorts
        QString key;        // the stored sort key the file orders this text by (empty: none)
        // Another table's value that `column` names by that table's key;
        // only the first term. Its pages read the other table's index of
        // the value in order and the list's rows of each of its rows by
        // `column` (see fromOf). Empty for a column of the list's own table.
        QString joinTable, joinKey, joinColumn;
        bool joined() const { return !joinTable.isEmpty(); }
    };

    // One reading: the condition after a row (`sql`, with its `params`)
    // until a page is made of it, then the whole statement.
    struct Statement {
        QString sql;
        QVariantMap params;
        int fixed = 0; // leading sort terms the condition holds to one value: left out of its order
        // Read through the join with the first term's table (rows whose
        // value there is not null); false: from the list's table alone.
        bool joined = false;
    };

    // The terms of the description, the key last. Valid with an order and
    // a key.
    explicit ListStatements(const ListQuery& query);
    bool isValid() const { return !m_terms.isEmpty() && !m_key.isEmpty(); }

    // What the database holds of the order's columns, before the first page:
    // which terms are text (sorted and compared under the Turkish collation,
    // the server's order and comparisons alike) and which of those the file
    // orders by a stored key (SortKeys.h), whose missing keys it fills first;
    // the dialect's literals and join, and whether an index holds days.
    void prepare(Connection& c);

    // The plan (DatasetWindow::choosePlan): a condition most rows meet may
    // leave the pages to the order's index.
    bool mayFollowOrderIndex() const { return m_mayHideWhere; }
    void followOrderIndex(bool manyRows) { m_hideWhere = manyRows && m_mayHideWhere; }

    const QList<Term>& terms() const { return m_terms; }
    QList<Term>& terms() { return m_terms; }
    const QString& keyColumn() const { return m_key; }
    const ListQuery& query() const { return m_query; }
    bool isKey(const QString& column) const { return column.compare(m_key, Qt::CaseInsensitive) == 0; }

    // A page of `limit` rows in the list's order (`forward`) or against it,
    // after the row with the sort values `after` (none: from the start or
    // the end); `keysOnly` reads only the sort values; `inclusive` starts
    // at the row itself. One reading may take several statements (the
    // rows with the first sort value still to come, then the rest).
    QList<Statement> pageStatements(int limit, bool forward, const QVariantList& after, bool keysOnly,
                                    bool inclusive = false) const;
    // The conditions of one reading after `after`, in the order they are read.
    QList<Statement> conditions(bool forward, const QVariantList& after, bool inclusive) const;
    QString rowsSql(int limit, bool keysOnly, const Statement& condition, bool forward) const;
    QString countSql() const;
    // The rows a condition of a reading backwards from a row counts (the rows
    // before it).
    QString countSql(const Statement& condition) const;
    // The list's row whose key is ":KFANAHTAR": its sort values, or every column.
    QString rowByKeySql(bool keysOnly) const;
    // Up to `rows` keys of the rows the condition holds, in no order: whether
    // it holds a few pages or more.
    QString sampleSql(int rows) const;
    // Another table's value of a term as the order compares it, by that
    // table's key (":KFBAG").
    QString joinedValueSql(const Term& t) const;

private:
    // The condition and the period's days in the dialect's literals.
    void write(const Dialect& dialect);
    QString orderBy(bool forward, int from = 0) const;
    QString keyColumns(bool joined) const;
    QString fromOf(bool joined) const;
    QString joinedNull() const;
    QString dateLiteral(const QDate& day) const;
    // `condition` with the period's days on the sides the sort values leave open.
    QString within(const QString& condition, bool from, bool to) const;
    // The conditions of a reading from an end of the list.
    QList<Statement> fromEnd(bool forward) const;
    QList<Statement> dayWindows(const QDate& day, bool ascending, const QString& condition,
                                const QVariantMap& params) const;

    ListQuery m_query;
    QString m_key;
    QList<Term> m_terms; // the order, the key last
    QString m_from;      // "FROM <table>" and the dialect's hint
    QString m_where;     // the condition, without WHERE; empty for none
    const Dialect* m_dialect = nullptr; // the connection's, once prepared
    QString m_joinInOrder = QStringLiteral("INNER JOIN"); // the dialect's (see fromOf)
    QString m_dayFrom, m_dayTo;  // the period's days, when the order starts with them
    QDate m_firstDay, m_lastDay; // the same as dates
    bool m_dayWindows = false;   // read the days after a row a few at a time (no index of days)
    bool m_mayHideWhere = false; // the pages may follow the order's index
    bool m_hideWhere = false;    // they do, for the rows now open
};

} // namespace kf
