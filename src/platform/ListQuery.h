#pragma once
// A list's statement described by its parts: the table and columns it reads,
// the period and conditions its rows meet, and its order. The list's plain
// statement and every statement its window reads (a page after a row, the
// count, a row by its key) are written from these parts; none is taken
// apart again.
//
//     ListQuery q;
//     q.table = QStringLiteral("FTDEKONT");
//     q.period = {QStringLiteral("FTDTARIH"), QDate(2031, 1, 1), QDate(2031, 12, 31)};
//     q.order = {{.column = QStringLiteral("FTDTARIH"), .descending = true}};
//     q.key = QStringLiteral("FTDEKONTID");
//     ds.setSql(q.sql(c.dialect()));   // SELECT * FROM FTDEKONT WITH(NOLOCK) WHERE … ORDER BY FTDTARIH DESC
//     ds.setWindow(DatasetWindow::forQuery(q));
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kf {

class Dialect;

struct ListQuery {
    struct Term {
        QString column{};   // the list's column it sorts by
        bool day = false;   // by the column's day (Dialect::day)
        bool descending = false;
        bool text = false;  // a text: sorted in the Turkish order
        // A value of another table that `column` names by that table's key
        // (a firm's name for the firm's id): `joinColumn` of the row of
        // `joinTable` whose `joinKey` is `column`.
        QString joinTable{}, joinKey{}, joinColumn{};
        bool joined() const { return !joinTable.isEmpty(); }
        // As the list's statement writes it; `table` is the list's own.
        QString expression(const Dialect& dialect, const QString& table) const;
    };
    // Whole days of a date column: from the first day's midnight up to, not
    // including, the midnight after the last.
    struct Period {
        QString column;
        QDate first, last;
        bool isSet() const { return !column.isEmpty(); }
    };

    QString table;
    QString columns = QStringLiteral("*"); // the select list
    Period period;
    // Conditions besides the period, each an SQL condition (values bound as
    // parameters of the dataset), all of which a row meets.
    QStringList conditions;
    QList<Term> order;
    // The key column: a value of every row, alone in its row; the order ends
    // with it where it does not name it.
    QString key;
    // The conditions are ones most rows meet (a period, a kind of document),
    // not a search: the list's pages may follow the order's index.
    bool conditionHoldsMost = false;

    // The period and the conditions joined; empty where there are none.
    QString condition(const Dialect& dialect) const;
    // The whole statement, as a dataset reads it at once. A search is a
    // condition of its own in place of the period and the others.
    QString sql(const Dialect& dialect) const;
};

// "(C >= <first day> AND C < <the day after the last>)", the literals the
// dialect's: a range on the stored column, which an index of it serves.
QString periodCondition(const Dialect& dialect, const QString& column, const QDate& first, const QDate& last);

} // namespace kf
