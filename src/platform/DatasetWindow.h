#pragma once
// A long list read page by page. The statement of the list is cut into its
// select, where and order; each page is a statement of its own, read to its
// end, that starts after a row whose sort values it knows (the order plus
// the key, so that no two rows tie):
//
//     SELECT TOP 400 <columns> FROM <from> WHERE (<where>) AND (<after the row>) ORDER BY <order>, <key>
//
// No result set stays open between pages and no page skips rows by
// counting (the server has no OFFSET). The count is a COUNT(*) of its own,
// run when the list first needs it or on a second connection while the
// window takes input (countInBackground); until then the dataset holds the
// first page. Only some pages stay in memory; the sort values of the first row of
// every page read are kept, so that going back reads one page again.

#include "platform/BackgroundQuery.h"
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kf {

class Connection;
class Dataset;

class DatasetWindow {
public:
    struct Term {
        QString expression; // as the list writes it
        QString column;     // the column it sorts by
        bool day = false;   // "cast(column as date)"
        bool descending = false;
        bool text = false;  // compared under the Turkish collation, as it sorts
        QString key;        // the stored sort key the file orders this text by (empty: none)
        // A value of another table that a column of the list's (`column`)
        // names by that table's key, as the list writes it:
        //     (SELECT T.C FROM T WHERE T.K = list.column)
        // Only the first term; its pages read the other table's index of
        // C in order and the list's rows of each of its rows by `column`
        // (see joinedFrom). Empty for a column of the list's own table.
        QString joinTable, joinKey, joinColumn;
        bool joined() const { return !joinTable.isEmpty(); }
    };

    // nullptr when the statement has no order made of columns (or days of
    // date columns) or is not one plain SELECT: such a list reads every row.
    // `pageRows` 0 takes the default page.
    static std::unique_ptr<DatasetWindow> forSql(const QString& sql, const QString& keyColumn, int pageRows = 0);
    // Rows of a page (100); tests make it small to page through a few rows.
    static int defaultPageRows();
    static void setDefaultPageRows(int rows);

    // The list's condition is one most rows meet (a period, a kind of
    // document), not a search: its pages follow the index of the order, not
    // that of the condition (a page then stops after its rows instead of
    // sorting all rows of the condition).
    void readInOrder();
    // At every opening, before the first page: whether the pages follow the
    // order's index (many rows meet the condition) or the condition's.
    void choosePlan(Dataset& ds);
    // What choosePlan decides, given whether the condition holds many rows.
    void followOrderIndex(bool manyRows);

    // What the database holds of the order's columns, before the first page:
    // which terms are text (sorted and compared under the Turkish collation,
    // the server's order and comparisons alike) and which of those the file
    // orders by a stored key (see SortKeys.h), whose missing keys it fills
    // first. The dataset calls it when it opens.
    void prepare(Connection& c);

    const QString& sql() const { return m_sql; }
    int pageRows() const { return m_pageRows; }
    bool serves(const QString& sql) const { return sql == m_sql; }
    bool isKey(const QString& column) const { return column.compare(m_key, Qt::CaseInsensitive) == 0; }
    const QList<Term>& order() const { return m_terms; }
    bool countPending() const { return m_countPending; }
    // The sort values of every page's first row came from the second
    // connection (a long list, after its count): a jump reads one page.
    bool everyPageKnown() const { return m_everyPageKnown; }

    // The statements, written for the server (the embedded database
    // translates them): a page of `limit` rows in the list's order
    // (`forward`) or against it, after the row with the sort values in
    // `after` (none: from the start or the end); `keysOnly` reads only the
    // sort values. One reading may take two statements (the rows with the
    // first sort value still to come, then the rest): see pageStatements.
    struct Statement {
        QString sql;
        QVariantMap params;
        int fixed = 0; // leading sort terms the condition holds to one value: left out of its order
        // Read through the join with the first term's table (rows whose
        // value there is not null); false: from the list's table alone.
        bool joined = false;
    };
    QList<Statement> pageStatements(int limit, bool forward, const QVariantList& after, bool keysOnly,
                                    bool inclusive = false) const;
    QString firstPageSql() const;
    // The first page: one statement, or where no index holds the days of a
    // day order, the period's days from its end a few at a time; read in
    // turn until the page is full. Known once the dataset opened.
    QList<Statement> firstPageStatements() const;
    QString countSql() const;

    // ---- what the dataset asks of its window ---------------------------------
    // The first page was read: false when the dataset lacks a column the
    // order needs (it then reads every row).
    template <class Rows>
    bool opened(Dataset& ds, const Rows& rows)
    {
        return openedWith(ds, int(rows.size()));
    }
    // Reads the page around `row`, which is not in memory.
    void load(Dataset& ds, int row);
    // Counts the rows and places them after the first page.
    void count(Dataset& ds);
    // Places `rows` rows as the count would, without counting: for a caller
    // that has just written the list's rows and knows how many there are.
    void countKnown(Dataset& ds, int rows);
    // Counts the rows on the database's second connection, on a thread of its
    // own (walking their sort values, of which those of every page's first
    // row are kept), and places them when the count comes; `counted` then runs on the
    // thread of `context`, also when something needed the count first and
    // counted here. Without a second connection the count runs at the next
    // turn of the event loop. A window reopened or let go drops its count.
    void countInBackground(Dataset& ds, QObject* context, std::function<void()> counted);
    ~DatasetWindow();
    // Where the row with this key stands in the list; -1 when it is not in it.
    int placeOf(Dataset& ds, const QVariant& key);
    // Rows were inserted or removed: the places noted no longer hold.
    void rowsMoved(Dataset& ds);

    // What became of a row after a screen of its own worked on its document,
    // told by the row read again by its key (with the list's condition) and
    // set beside the one shown, every column.
    enum class RowChange {
        None,    // it shows what the database holds; nothing else was read
        InPlace, // it changed but sorts where it stood: the page holding it was read again
        Moved,   // it sorts elsewhere now, or left the list: the list is to be read again
    };
    RowChange rereadRow(Dataset& ds, int row);

    // What a look-up beside any dataset, windowed or not, may read without
    // reading pages: the row whose calculated fields its handler is filling
    // (-1 for the edit buffer or when no handler runs), and whether the stored
    // cells of a row are at hand.
    static int calculatingRow(const Dataset& ds);
    static bool isRowInMemory(const Dataset& ds, int row);

private:
    DatasetWindow() = default;
    bool openedWith(Dataset& ds, int rows);
    void placeCount(Dataset& ds, int rows);
    void dropBackgroundCount();
    void placeMarks(Dataset& ds, const QVariantList& marks);
    void findDayRange();
    QList<Statement> dayWindows(const QDate& day, bool ascending, const QString& condition, const QVariantMap& params,
                                const std::function<QString(const QString&, bool, bool)>& within) const;
    QVariantList keyOfRow(Dataset& ds, int row);
    bool inMemory(Dataset& ds, int row) const;
    // Reads `limit` rows next to the known row `from` (-1: before the first,
    // count: after the last) into their places.
    // With `inclusive` the rows start at `from` itself.
    void readRows(Dataset& ds, int from, const QVariantList& fromKey, bool forward, int limit, bool inclusive = false);
    // The conditions of one reading after `after`, in the order they are read.
    QList<Statement> conditions(bool forward, const QVariantList& after, bool inclusive) const;
    // Walks the sort values from the known row `from` to `to`; returns the sort values at `to`.
    QVariantList walkKeys(Dataset& ds, int from, const QVariantList& fromKey, int to);
    void note(int row, const QVariantList& key);
    void trim(Dataset& ds, int keep);
    QString orderBy(bool forward, int from = 0) const;
    QString keyColumns(bool joined) const;
    QString rowsSql(int limit, bool keysOnly, const Statement& condition, bool forward) const;
    // The FROM of a statement: the list's own, or the first term's table
    // joined with it.
    QString fromOf(bool joined) const;
    // The rows whose first term, a value of another table, is null: no row
    // there, or one without the value.
    QString joinedNull() const;
    QString ownTable() const;

    QString m_sql;
    QString m_key;
    int m_pageRows = 0;
    QString m_columns; // the select list
    QString m_from;    // "FROM …" up to the where
    QString m_where;   // the condition, without WHERE; empty for none
    QString m_joinInOrder = QStringLiteral("INNER JOIN"); // the dialect's (see fromOf)
    QList<Term> m_terms; // the order, the key last
    QString m_dayFrom, m_dayTo; // the period's days, when the order starts with them
    QDate m_firstDay, m_lastDay; // the same as dates, where the condition names them
    bool m_dayWindows = false;  // read the days after a row a few at a time (no index of days)
    bool m_mayHideWhere = false; // readInOrder: the pages may follow the order's index
    bool m_hideWhere = false;    // choosePlan: they do, for the rows now open
    std::vector<int> m_termFields;
    bool m_countPending = false;
    std::shared_ptr<BackgroundQuery::Request> m_countRequest;
    bool m_everyPageKnown = false;
    bool m_movedWhileCounting = false;
    QPointer<QObject> m_countedContext;
    std::function<void()> m_counted;
    std::map<int, QVariantList> m_known; // sort values of rows not (or no longer) in memory
    std::deque<std::pair<int, int>> m_pages; // rows in memory [first, last), oldest first
};

} // namespace kf
