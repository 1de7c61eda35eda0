#pragma once
// A read described by its parts, which the connection's dialect writes for
// its back end (Dialect::select): the shared database gets the text SQL
// Server 2008 reads, the embedded database SQLite's own, and neither a form
// of the other (a table hint, TOP, a collation of the server's). Rules and
// screens describe their reads with it; the few pieces of an expression that
// the back ends spell otherwise come from the dialect as well (ifNull,
// joinText, day, left, textCollation).
//
//     Select s;
//     s.columns = QStringLiteral("ADI, VERGINO");
//     s.from = {QStringLiteral("ADRES")};
//     s.where = {QStringLiteral("ADRESSAHIBICINSI = :CINS"), QStringLiteral("IPTAL <> 1")};
//     s.orderBy = {OrderTerm::byText(QStringLiteral("ADI"))};
//     QSqlQuery q = c.query(s.sql(c.dialect()), {{QStringLiteral("CINS"), 1}});
//
// SQL Server:  SELECT ADI, VERGINO FROM ADRES WITH(NOLOCK) WHERE ADRESSAHIBICINSI = :CINS AND IPTAL <> 1 ORDER BY ADI
// SQLite:      SELECT ADI, VERGINO FROM ADRES WHERE ADRESSAHIBICINSI = :CINS AND IPTAL <> 1 ORDER BY ADI COLLATE TURKISH
//
// A statement is written once where it is used many times (before a loop,
// not in it): writing it is a few appends, but no statement needs it twice.
#include <QList>
#include <QString>
#include <QStringList>

namespace kf {

class Dialect;

// How a statement reads a table.
enum class TableRead {
    Dirty,     // without waiting for another workstation's writes: lists, look-ups, reports
    Plain,     // as the database reads by default
    ForUpdate, // holding the rows read for the update that follows in the same transaction
    Held,      // the rows stay as read until the transaction ends (a report's moment, ReadingMoment.h)
};

struct TableRef {
    QString name;
    QString alias{};
    TableRead read = TableRead::Dirty;
};

struct Join {
    enum Kind {
        Inner,
        Left,
        // The left table read as the outer loop (Dialect::joinInOrder), so
        // that its index gives the order of the rows.
        InOrder,
    };
    Kind kind = Inner;
    TableRef table;
    QString on;
};

struct OrderTerm {
    QString expression;
    bool descending = false;
    // A text: sorted in the Turkish order on both back ends (the shared
    // database's collation; the embedded database's TURKISH).
    bool text = false;

    static OrderTerm byText(const QString& expression, bool descending = false)
    {
        return {expression, descending, true};
    }
};

struct Select {
    QString columns = QStringLiteral("*");
    TableRef from{};
    QList<Join> joins{};
    // Conditions all of which a row meets; one holding an OR at its top is
    // put in parentheses.
    QStringList where{};
    QStringList groupBy{};
    QString having{};
    QList<OrderTerm> orderBy{};
    int limit = 0; // rows at most; 0: all
    bool distinct = false;

    QString sql(const Dialect& dialect) const;
};

} // namespace kf
