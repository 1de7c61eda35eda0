#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <deque>
#include <functional>
#include <memory>
#include <vector>
#include "platform/Money.h"
#include "platform/ChunkedSlots.h"
#include "platform/PackedRow.h"

class QSqlQuery;

namespace kf {

class Connection;
struct Select;
class DbError;
class Dataset;
class DatasetWindow;
struct RowLayout;

enum class FieldType { Integer, String, Money, Decimal, DateTime, Boolean, Blob, Memo, WideMemo };

// One column of a dataset, seen at the dataset's current record (while the
// dataset is editing: at its edit buffer; while the calculation handler runs:
// at the row being calculated). Cells are kept in one canonical form per
// type: Integer qlonglong, String/Memo/WideMemo QString, Money qlonglong
// ten-thousandths, Decimal double, DateTime QDateTime (wall clock, UTC spec;
// the getters hand out local time), Boolean bool, Blob QByteArray; a null
// cell is an invalid QVariant.
class Field {
public:
    Field(Dataset* owner, int index, QString name, FieldType type, int size, bool calculated);

    const QString& name() const { return m_name; }
    FieldType type() const { return m_type; }
    int size() const { return m_size; }
    int index() const { return m_index; }
    bool isCalculated() const { return m_calculated; }

    bool isNull() const;
    qint64 asInteger() const;       // null → 0
    QString asString() const;       // null → ""
    Money asMoney() const;          // null → 0
    long double asDecimal() const;  // null → 0
    QDateTime asDateTime() const;   // null → invalid
    bool asBoolean() const;         // null → false
    QByteArray asBytes() const;
    // Money comes as a kf::Money inside the QVariant (it converts to QString
    // and double); everything else in its canonical form; null → invalid.
    QVariant value() const;

    // Converts the value to the field's type. Text that is no number (or no
    // date) for a number (date) field throws DbError with a "HATA: " message
    // and leaves the field as it was. Text longer than a string field's size
    // is cut to the size, as the field holds no more.
    void setValue(const QVariant& v);
    void setInteger(qint64 v);
    void setString(const QString& v);
    void setMoney(Money v);
    void setDecimal(long double v);
    void setDateTime(const QDateTime& v);
    void setBoolean(bool v);
    void setBytes(const QByteArray& v);
    void clear();

    // Masks in the style "###,###,###,##0.00" for numbers and
    // "dd.mm.yyyy hh:mm:ss" for dates; empty shows the default text.
    void setDisplayFormat(const QString& mask) { m_displayFormat = mask; }
    const QString& displayFormat() const { return m_displayFormat; }
    QString displayText() const;
    void setDisplayLabel(const QString& label) { m_label = label; }
    // The message of a value a field of this caption does not take ("abc" for a number).
    static QString refusedValueMessage(const QString& value, const QString& caption);
    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    void setDisplayWidth(int chars) { m_displayWidth = chars; }
    int displayWidth() const { return m_displayWidth; }
    void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }
    // Widgets and grids bound to a read-only field do not write it (the
    // program itself still may, e.g. computed totals); calculated fields are
    // read-only to them as well.
    void setReadOnly(bool ro) { m_readOnly = ro; }
    bool isReadOnly() const { return m_readOnly || m_calculated; }
    // Text of a stored cell of this field, as displayText() would show it
    // (asString() shows it without the mask).
    QString formatCell(const QVariant& cell, bool useMask = true) const;
    // A value of any type brought to this field's canonical form (throws DbError).
    QVariant toCanonical(const QVariant& v) const;

private:
    friend class Dataset;
    Dataset* m_ds;
    int m_index;
    QString m_name;
    FieldType m_type;
    int m_size;
    bool m_calculated;
    bool m_declared = false;
    bool m_visible = true;
    bool m_readOnly = false;
    int m_displayWidth = 0;
    QString m_displayFormat;
    QString m_label;
};

// A named, re-openable query with parameters and a static client-side copy of
// its rows, a current record, editing by key on one update table, and
// calculated fields filled per row by a handler.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Dataset(Connection* connection = nullptr, const QString& name = {}, QObject* parent = nullptr);
    ~Dataset() override;

    void setConnection(Connection* c) { m_conn = c; }
    Connection* connection() const { return m_conn; }

    void setSql(const QString& sql) { m_sql = sql; }
    // A described read, written by the connection's dialect (Select.h).
    void setSql(const Select& s);
    const QString& sql() const { return m_sql; }
    // Parameters are bound by name (":NAME" in the SQL); date-times and Money
    // go through the dialect.
    void setParam(const QString& name, const QVariant& value);
    // Every parameter of the map, by its name.
    void setParams(const QVariantMap& values);
    QVariant param(const QString& name) const { return m_params.value(name); }
    void clearParams() { m_params.clear(); }
    const QVariantMap& params() const { return m_params; }

    // Runs the SQL and keeps every row. Throws DbError; the dataset then stays closed.
    void open();
    void close();
    // The same statement for another key: close, bind the one parameter, open.
    void reopen(const QString& name, const QVariant& value);
    // Adds the rows of `sql` (columns of the dataset's own statement) after
    // the open dataset's rows, for a dataset read in parts; the current row
    // stays. Returns the number of rows added. Throws DbError.
    int appendRows(const QString& sql, const QVariantMap& params);
    // Reopens and returns to the row with the same key (or the same position).
    void refresh();
    bool isOpen() const { return m_state != State::Inactive; }
    bool active() const { return isOpen(); }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }
    // The closing question: a field of the buffer differs from the stored row
    // (a value typed and then put back is no change).
    bool isModified() const;
    // The fields of the buffer whose text the next post would write into a
    // column of the database's code page that cannot hold some of its
    // letters: the field's name and those letters. A screen's save names
    // them with the focus on the field; the post itself refuses them.
    QList<QPair<QString, QStringList>> unstorableText();

    // Every row of the result; a windowed list counts them first (see setWindow).
    int recordCount() const;
    // The rows placed so far, without counting: all of them, or a windowed
    // list's first page until its count comes (rowsAppended).
    int knownRecordCount() const { return int(m_rows.size()); }
    int recNo() const { return m_cur; }
    void setRecNo(int row);
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_rows.empty(); }

    // Field names match without regard to case. field() throws DbError on an unknown name.
    Field& field(const QString& name);
    Field& fieldByName(const QString& name) { return field(name); }
    Field* findField(const QString& name);
    bool hasField(const QString& name) const { return m_byName.contains(name.toUpper()); }
    std::vector<Field*> fields() const;
    int fieldCount() const { return int(m_fields.size()); }
    Field& fieldAt(int i) { return *m_fields[std::size_t(i)]; }

    // Declared fields (before open): when there are any, only these columns
    // are kept, typed as declared. Without declarations every column of the
    // query is kept and typed from the database's column types.
    Field& addField(const QString& name, FieldType type, int size = 0);
    Field& addCalcField(const QString& name, FieldType type, int size = 0);
    // Fills the calculated fields of one row; runs the first time a row's
    // calculated field is read and again only after that row changed or the
    // dataset was reopened.
    void setCalcHandler(std::function<void(Dataset&)> handler);
    bool isCalculating() const { return m_calcRow != NoRow; }

    // A check post() runs before it writes: it throws to stop the post (a
    // screen's edit holding text that is no value of its field). Dropped
    // with `owner`.
    void addPostCheck(QObject* owner, std::function<void()> check);

    // Seconds its statements (open, post, remove) may wait for the database
    // before they fail; 0 keeps the connection's default.
    void setCommandTimeout(int seconds) { m_commandTimeout = seconds; }
    int commandTimeout() const { return m_commandTimeout; }

    // Columns of the query that do not become fields (nor are written by post()).
    void setOmittedColumns(const QStringList& columns);
    const QStringList& omittedColumns() const { return m_omitted; }

    // The table whose column declarations type the fields where the driver
    // tells nothing; without one, the update table.
    void setSourceTable(const QString& table) { m_sourceTable = table; }

    // The table that post() and remove() write, and its key. A dataset that
    // names none is read-only: post() of a change and remove() throw.
    void setUpdateTable(const QString& table, const QString& keyColumn, bool identityKey = true);
    const QString& updateTable() const { return m_updateTable; }
    const QString& keyColumn() const { return m_keyColumn; }

    // The edit buffer. edit() (or append()) copies the current row into the
    // buffer; the fields read and write the buffer; nothing reaches the
    // database until post(), and cancel() brings back the stored values. A
    // screen's save posts inside its transaction:
    //
    //     ds.edit();                          // on entry, or by the binder
    //     ... the user types; the binder writes the fields ...
    //     if (ds.isModified() && !askOkCancel(...)) ...   // the closing question
    //     Transaction t(conn, true);
    //     ds.post();                          // throws DbError with the reason
    //     ... numbers, lines ...
    //     t.commit();
    //
    // A failed post leaves the buffer as it was. When the transaction a post
    // or remove() ran in rolls back, the rows and the buffer return to what
    // the database holds and the dataset is editing again. Moving to another
    // row, append() and refresh() throw DbError while the buffer holds a change
    // (an unchanged buffer is dropped); close() drops it. edit() on an empty
    // dataset appends, as a form would.
    void append();
    void edit();
    void post();
    void cancel();
    void remove();
    // Exact match (case-sensitive for text) from the first row; moves there.
    bool locate(const QString& column, const QVariant& value);

    // A list that keeps only the rows around those in use (platform/
    // DatasetWindow.h): while the dataset's SQL is the one the window was made
    // for, open() reads the first page only and the other rows are read page
    // by page when a cell of theirs is first asked for. nullptr (or another
    // SQL) reads every row at open().
    void setWindow(std::unique_ptr<DatasetWindow> window);
    DatasetWindow* window() const { return m_window.get(); }
    // The window pages the rows now open.
    bool isWindowed() const { return m_windowed; }
    // What a page read beside the window (DatasetWindow::readLater) reads
    // along, on the same connection and thread: given the page's rows it reads
    // what showing them needs (the texts its calculated fields look up in
    // other tables) and returns what to keep of it, run on the dataset's
    // thread as the rows are placed, before a view is told. `make` runs on the
    // dataset's thread for each page, so it may take along what is known
    // there. A look-up that fails leaves the texts to their handler.
    using PageLookUp =
        std::function<std::function<void()>(Connection&, const RowLayout&, const std::vector<PackedRow>&)>;
    void setPageLookUp(std::function<PageLookUp()> make) { m_pageLookUp = std::move(make); }

    // Cells by row for views, in the canonical form (see Field; date-times as
    // wall-clock values with a UTC spec); calculated cells are computed on
    // first use. The current row shows the edit buffer while editing.
    QVariant cell(int row, int column);
    QString cellText(int row, int column);

signals:
    void afterOpen();
    void afterClose();
    void afterScroll();
    void beforePost();
    void afterPost();
    void afterCancel();
    void beforeDelete();
    void afterDelete();
    // A row's values changed (after post, or a field of the edit buffer).
    void dataChanged(int row);
    // The edit buffer was filled (edit(), append()) or one of its fields written.
    void bufferChanged();
    // The views' side of changes in the set of rows.
    void rowsAboutToReset();
    void rowsReset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    // A windowed list's count placed the rows after its first page.
    void rowsAboutToBeAppended(int first, int last);
    void rowsAppended();

private:
    friend class Field;
    friend class DatasetWindow;
    using Row = std::vector<QVariant>;
    // A fetched row stays packed; it is unpacked into cells (with room for the
    // calculated fields) while it is read as the current or a calculated row.
    struct Slot {
        PackedRow packed;
        std::unique_ptr<Row> full;
        bool calcValid = false; // the calculated cells of `full` are computed
        bool isEmpty() const { return packed.isEmpty() && !full && !calcValid; }
    };
    struct ColumnInfo {
        QString name;
        QString declaredType;
        FieldType driverType;
    };
    static constexpr int NoRow = -2;
    static constexpr int BufferRow = -1;
    // Unpacked rows kept at most (the rows on screen and some around them).
    static constexpr std::size_t KeptRows = 2048;
    // Binary values from this size on are written onto the stored row in
    // place where the back end can, and never read back after a write.
    static constexpr qsizetype LargeBytes = 1 << 20;

    QVariant readCell(int column);
    void writeCell(int column, QVariant value);
    Row& rowFor(int row);
    void forgetUnpackedRows(int keep);
    PackedRow pack(const Row& row) const;
    void ensureCalculated(int row);
    void checkBrowseMode();
    void requireOpen(const char* what) const;
    void moveTo(int row, bool eof, bool bof);
    void buildFields(const std::vector<ColumnInfo>& columns, std::vector<int>& columnOfField);
    void mapFields(const std::vector<ColumnInfo>& columns, std::vector<int>& columnOfField, bool typeFields);
    // Rows of `sql`; `typeFields` (re)builds the fields from its columns,
    // otherwise the rows are read into the fields there are.
    std::vector<Slot> fetchWithQuery(const QString& sql, const QVariantMap& params, bool typeFields);
    std::vector<Slot> fetchFromSqlite(const QString& sql, const QVariantMap& params, bool typeFields);
    std::vector<Slot> fetch(const QString& sql, const QVariantMap& params, bool typeFields);
    // The slot of a row, read by the window first when it is not in memory.
    Slot& slotAt(int row);
    // Whose column declarations type the fields the driver tells nothing about.
    QString columnTypeTable() const;
    QVariant bindValue(const Field& f, const QVariant& cell) const;
    int keyIndex() const;
    QVariant keyValue(const Row& row) const;
    void reloadRow(Row& row, const QVariant& key, const QSet<QString>& written);
    DbError readOnlyError() const;
    DbError pendingChangesError() const;
    void writeRow(Row& row, bool inserting);
    void eraseRow(int at);
    void keepForRollback(bool inserting);
    void undoPost(const Row& buffer, const Row& original, bool inserted, int row, int beforeInsert);
    void undoRemove(const Row& row, int at);

    Connection* m_conn = nullptr;
    QString m_sql;
    QVariantMap m_params;
    State m_state = State::Inactive;
    std::vector<std::unique_ptr<Field>> m_owned;
    std::vector<Field*> m_fields; // data fields, then calculated fields
    QHash<QString, int> m_byName;
    int m_dataCount = 0;
    ChunkedSlots<Slot> m_rows;
    std::deque<int> m_unpacked;
    Row m_buffer;
    Row m_original;
    bool m_bufferCalcValid = false;
    int m_generation = 0; // counts opens and closes; an undo of another generation is stale
    int m_cur = -1;
    int m_beforeInsert = -1;
    int m_calcRow = NoRow;
    bool m_eof = true;
    bool m_bof = true;
    std::function<void(Dataset&)> m_calcHandler;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_postChecks;
    QString m_updateTable;
    QString m_sourceTable;
    QStringList m_omitted;
    int m_commandTimeout = 0;
    QString m_keyColumn;
    bool m_identityKey = true;
    std::unique_ptr<DatasetWindow> m_window;
    bool m_windowed = false;
    std::function<PageLookUp()> m_pageLookUp;
};

} // namespace kf
