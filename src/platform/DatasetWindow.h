#pragma once
// A long list read page by page: the dataset holds its first page, and the
// other rows are read a page at a time when a cell of theirs is first asked
// for, each page by a statement of its own written from the list's
// description (ListStatements.h). The count is a COUNT(*) of its own, run
// when the list first needs it or on a second connection while the window
// takes input (countInBackground). Only some pages stay in memory; the sort
// values of the first row of every page read are kept, so that going back
// reads one page again.
//
//     ds.setSql(query.sql(c.dialect()));
//     ds.setWindow(DatasetWindow::forQuery(query));
//     ds.open();

#include "platform/BackgroundQuery.h"
#include "platform/ListQuery.h"
#include "platform/ListStatements.h"
#include "platform/PackedRow.h"
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kf {

class Connection;
class Dataset;
struct RowLayout;

class DatasetWindow {
public:
    using Term = ListStatements::Term;
    using Statement = ListStatements::Statement;

    // nullptr when the description has no order or no key: such a list
    // reads every row. `pageRows` 0 takes the default page.
    static std::unique_ptr<DatasetWindow> forQuery(const ListQuery& query, int pageRows = 0);
    // Rows of a page (100); tests make it small to page through a few rows.
    static int defaultPageRows();
    static void setDefaultPageRows(int rows);

    // At every opening, before the first page: whether the pages follow the
    // order's index (many rows meet the condition) or the condition's.
    void choosePlan(Dataset& ds);
    // What choosePlan decides, given whether the condition holds many rows.
    void followOrderIndex(bool manyRows) { m_statements.followOrderIndex(manyRows); }
    // What the database holds of the order's columns (ListStatements::prepare);
    // the dataset calls it when it opens.
    void prepare(Connection& c) { m_statements.prepare(c); }

    int pageRows() const { return m_pageRows; }
    bool isKey(const QString& column) const { return m_statements.isKey(column); }
    const QList<Term>& order() const { return m_statements.terms(); }
    const ListStatements& statements() const { return m_statements; }
    bool countPending() const { return m_countPending; }
    // The sort values of every page's first row came from the second
    // connection (a long list, after its count): a jump reads one page.
    bool everyPageKnown() const { return m_everyPageKnown; }

    // A page of `limit` rows (ListStatements::pageStatements).
    QList<Statement> pageStatements(int limit, bool forward, const QVariantList& after, bool keysOnly,
                                    bool inclusive = false) const
    {
        return m_statements.pageStatements(limit, forward, after, keysOnly, inclusive);
    }
    // The first page: one statement, or where no index holds the days of a
    // day order, the period's days from its end a few at a time; read in
    // turn until the page is full. Known once the dataset opened.
    QList<Statement> firstPageStatements() const { return pageStatements(m_pageRows, true, {}, false); }
    QString firstPageSql() const { return firstPageStatements().first().sql; }
    QString countSql() const { return m_statements.countSql(); }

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
    // A view asks before it shows a row: true while the row is being read
    // beside the window, on the database's second connection (the view shows
    // it empty meanwhile, and the dataset's dataChanged tells when its rows
    // are in); false when its cells are at hand or are read at once (no
    // second connection, or no window).
    static bool readLater(Dataset& ds, int row);
    // Counts the rows and places them after the first page.
    void count(Dataset& ds);
    // Places `rows` rows as the count would, without counting: for a caller
    // that has just written the list's rows and knows how many there are.
    void countKnown(Dataset& ds, int rows);
    // Counts the rows on the database's second connection, on a thread of its
    // own, and places them when the count comes; `counted` then runs on the
    // thread of `context`, also when something needed the count first and
    // counted here. The sort values of every page's first row follow, walked
    // beside the pages after the count (BackgroundQuery::Lane::Pages).
    // Without a second connection the count runs at the next turn of the
    // event loop. A window reopened, closed or let go drops its count.
    void countInBackground(Dataset& ds, QObject* context, std::function<void()> counted);
    // The list went out of sight (another list is shown in its place): what
    // it has waiting or running beside the window is let go, so that the list
    // in sight is counted and read first. `show` asks again for what is still
    // missing: the count (told as above) and the rest of the sort values.
    void hide();
    void show(Dataset& ds);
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
    friend class Dataset;
    // The dataset's SQL is still the one the window was made for (set by
    // Dataset::setWindow).
    bool serves(const QString& sql) const { return sql == m_sql; }

    // One reading of rows next to a known row.
    struct Reading {
        int walkFrom;     // the known row it starts from, whose sort values are `key`
        QVariantList key; // (none: the list's start or end)
        int from;         // the row the rows follow, walked to from `walkFrom` where that is farther
        bool forward;
        int limit;
        bool inclusive;   // the rows start at `from` itself
        bool lookUp = false; // `key` holds the cells of a row in memory: lookUpKey before reading
    };
    // A page read beside the window: the rows it will fill, and its request.
    struct Beside {
        std::pair<int, int> rows;
        std::shared_ptr<BackgroundQuery::Request> request;
    };

    explicit DatasetWindow(const ListQuery& query) : m_statements(query) {}
    bool openedWith(Dataset& ds, int rows);
    void placeCount(Dataset& ds, int rows);
    // The sort values of every page's first row, read on the second
    // connection a stretch at a time from row `row` (after the sort values
    // `after`), so that a page read beside waits for one stretch at most.
    void walkMarks(Dataset& ds, BackgroundQuery& background, int row, const QVariantList& after);
    void dropBackgroundCount();
    void askCount(Dataset& ds);
    // The count on the window's own connection, told at once.
    void countHere(Dataset& ds);
    void walkMarksAfterCount(Dataset& ds);
    void dropBesideReadings();
    void tellCounted(bool later);
    QVariantList keyOfRow(Dataset& ds, int row);
    // The sort values of a row as its cells hold them: a term of another
    // table (the firm's name) still its key there, which lookUpKey turns
    // into the value, on whichever connection reads the rows.
    QVariantList cellsOfRow(Dataset& ds, int row) const;
    static QVariantList lookUpKey(Connection& c, const ListStatements& s, QVariantList cells);
    bool needsLookUp() const;
    bool inMemory(Dataset& ds, int row) const;
    // Where the rows around `row` are read from (a known row near it, or
    // the nearest known place to walk from).
    Reading plan(Dataset& ds, int row);
    // Reads `limit` rows next to the known row `from` (-1: before the first,
    // count: after the last) into their places.
    // With `inclusive` the rows start at `from` itself.
    void readRows(Dataset& ds, int from, const QVariantList& fromKey, bool forward, int limit, bool inclusive = false);
    // Reads the page around `row` on the second connection; false where there is none.
    bool readBeside(Dataset& ds, int row);
    // The rows of a reading into their places (rows another workstation
    // deleted meanwhile as empty rows); the rows placed, [first, last).
    std::pair<int, int> place(Dataset& ds, const Reading& r, std::vector<PackedRow> rows);
    // On any connection and its thread: the sort values from the known row
    // `from` to row `to` (those of every page's first row noted on the way),
    // and the rows of a reading after the sort values `key`.
    static QVariantList walk(Connection& c, const ListStatements& s, const QVariantMap& params, int from,
                             const QVariantList& fromKey, int to, int pageRows, std::map<int, QVariantList>& notes);
    static std::vector<PackedRow> readAfter(Connection& c, const ListStatements& s, const QVariantMap& params,
                                            const RowLayout& layout, const Reading& r, const QVariantList& key);
    void note(int row, const QVariantList& key);
    void trim(Dataset& ds, int keep);

    ListStatements m_statements;
    QString m_sql; // the dataset's SQL the window was made for
    int m_pageRows = 0;
    std::vector<int> m_termFields;
    bool m_countPending = false;
    std::shared_ptr<BackgroundQuery::Request> m_countRequest;
    std::shared_ptr<BackgroundQuery::Request> m_marksRequest;
    bool m_everyPageKnown = false;
    bool m_hidden = false;
    bool m_countAgain = false; // let go while out of sight: asked again when shown
    bool m_marksAgain = false;
    std::pair<int, QVariantList> m_marksFrom; // where the walk of the sort values goes on
    std::map<int, Beside> m_beside; // pages being read beside, by number
    int m_besideCount = 0;
    QPointer<QObject> m_countedContext;
    std::function<void()> m_counted;
    std::map<int, QVariantList> m_known; // sort values of rows not (or no longer) in memory
    std::deque<std::pair<int, int>> m_pages; // rows in memory [first, last), oldest first
};

} // namespace kf
