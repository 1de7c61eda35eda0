// Opening a dataset: running its SELECT, typing its fields and keeping its rows
// packed; closing and reopening it.
#include "platform/Dataset.h"
#include "platform/Connection.h"
#include "platform/DatasetCells.h"
#include "platform/DatasetRows.h"
#include "platform/DatasetWindow.h"
#include "platform/FieldTypes.h"
#include "platform/SqliteCursor.h"
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>

namespace kf {

namespace {

// The table of a single-table SELECT, whose declarations type the columns the
// driver tells nothing about. Only for types: rows are written back only to
// the update table a dataset names.
QString tableOfSql(const QString& sql)
{
    // The capture is the bare or bracketed identifier after a FROM; with "SELECT a FROM Stock
    // WHERE a > 0" it yields "Stock".
    static const QRegularExpression from(QStringLiteral(R"(\bFROM\s+\[?([A-Za-z_][A-Za-z0-9_]*)\]?)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // A JOIN, a UNION or a derived table in FROM means the columns come from more than one source,
    // so no table is returned and the driver's types stand.
    static const QRegularExpression other(QStringLiteral(R"(\bJOIN\b|\bUNION\b|\bFROM\s*\()"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (other.match(sql).hasMatch())
        return {};
    // Every FROM in the text is counted, so a subquery in WHERE gives a count of 2 and the result
    // is empty rather than one of the two tables.
    auto it = from.globalMatch(sql);
    QString table;
    int count = 0;
    while (it.hasNext()) {
        table = it.next().captured(1);
        ++count;
    }
    if (count != 1)
        return {};
    // "FROM A, B" is a join as well.
    static const QRegularExpression comma(QStringLiteral(R"(\bFROM\s+\S+(?:\s+(?:AS\s+)?\w+)?\s*,)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The pattern allows one alias word before the comma, so "FROM A x, B" and "FROM A AS x, B"
    // both return empty.
    if (comma.match(sql).hasMatch())
        return {};
    return table;
}

} // namespace

// Preference runs from an explicit source table to the update table; only when both are empty is
// the table parsed out of the SELECT.
QString Dataset::columnTypeTable() const
{
    if (!m_sourceTable.isEmpty())
        return m_sourceTable;
    return m_updateTable.isEmpty() ? tableOfSql(m_sql) : m_updateTable;
}

// Names are kept upper-cased so that buildFields can test each column against them without regard
// to case.
void Dataset::setOmittedColumns(const QStringList& columns)
{
    m_omitted.clear();
    for (const QString& c : columns)
        m_omitted << c.toUpper();
}

// Data fields are either bound by name to the result's columns or made anew from those columns;
// calculated fields are kept after the data fields in both cases. columnOfField receives, for each
// data field in order, the index of its column in the result.
void Dataset::buildFields(const std::vector<ColumnInfo>& columns, std::vector<int>& columnOfField)
{
    std::vector<Field*> data;
    std::vector<Field*> calc;
    for (Field* f : m_fields)
        (f->isCalculated() ? calc : data).push_back(f);
    // A single declared data field switches the whole dataset to by-name binding; result columns
    // that no declared field names are then never read.
    const bool declared = std::any_of(data.begin(), data.end(), [](Field* f) { return f->m_declared; });
    columnOfField.clear();
    if (declared) {
        for (Field* f : data) {
            const auto it = std::find_if(columns.begin(), columns.end(), [f](const ColumnInfo& c) {
                return c.name.compare(f->name(), Qt::CaseInsensitive) == 0;
            });
            if (it == columns.end())
                throw DbError(QStringLiteral("HATA: %1: '%2' alanı sorguda yok.").arg(objectName(), f->name()), m_sql);
            columnOfField.push_back(int(it - columns.begin()));
        }
    } else {
        // Column types as the database declares them; the update table's
        // declarations fill in where the driver tells nothing.
        QHash<QString, QString> tableTypes;
        const QString table = columnTypeTable();
        std::vector<Field*> fresh;
        for (int col = 0; col < int(columns.size()); ++col) {
            const ColumnInfo& c = columns[std::size_t(col)];
            // An omitted column gets neither a field nor an entry in columnOfField, so after the
            // first omission field indexes and column indexes differ.
            if (!m_omitted.isEmpty() && m_omitted.contains(c.name.toUpper()))
                continue;
            QString decl = c.declaredType;
            if (decl.isEmpty() && !table.isEmpty()) {
                // The table's columns are read on the first column that lacks a declared type, not
                // for every such column.
                if (tableTypes.isEmpty())
                    for (const auto& tc : m_conn->tableColumns(table))
                        tableTypes.insert(tc.first.toUpper(), tc.second);
                decl = tableTypes.value(c.name.toUpper());
            }
            // With no declaration from either source, the driver's type is used and the size is 0.
            const FieldSpec spec = decl.isEmpty() ? FieldSpec{c.driverType, 0} : fieldSpecFromDeclaredType(m_conn->dialect(), decl);
            // Keep a field object that still fits, with its format and label.
            Field* reuse = nullptr;
            // A field is kept only when both its name and its type still match; a column whose
            // type changed gets a new Field, and the old one leaves m_fields while m_owned still
            // holds it.
            for (Field* f : data)
                if (f->name().compare(c.name, Qt::CaseInsensitive) == 0 && f->type() == spec.type) {
                    reuse = f;
                    break;
                }
            if (!reuse) {
                auto f = std::make_unique<Field>(this, 0, c.name, spec.type, spec.size, false);
                reuse = f.get();
                m_owned.push_back(std::move(f));
            } else {
                reuse->m_size = spec.size;
            }
            fresh.push_back(reuse);
            columnOfField.push_back(col);
        }
        // Undeclared data fields that no column matched drop out of the list here.
        data = std::move(fresh);
    }
    m_fields = data;
    m_fields.insert(m_fields.end(), calc.begin(), calc.end());
    m_dataCount = int(data.size());
    m_byName.clear();
    // Numbering runs from last to first so that, for two fields of one name, the lower index is
    // inserted last and m_byName finds the first of them.
    for (std::size_t i = m_fields.size(); i-- > 0;) {
        m_fields[i]->m_index = int(i);
        m_byName.insert(m_fields[i]->name().toUpper(), int(i));
    }
}

void Dataset::mapFields(const std::vector<ColumnInfo>& columns, std::vector<int>& columnOfField, bool typeFields)
{
    // Typing rebuilds the fields from the columns; without it the columns are matched by name
    // against the current row layout.
    if (typeFields)
        return buildFields(columns, columnOfField);
    // Another page of the same list: the same columns into the fields there are.
    QStringList result;
    for (const ColumnInfo& c : columns)
        result << c.name;
    columnOfField = columnsByName(result, rowLayoutOf(*this), m_sql);
}

std::vector<Dataset::Slot> Dataset::fetch(const QString& sql, const QVariantMap& params, bool typeFields)
{
    // The timeout guard lives until the chosen fetch returns, covering the whole fetch on either
    // path.
    CommandTimeout timeout(*m_conn, m_commandTimeout);
    // A raw SQLite handle takes the cursor path; any other connection goes through QSqlQuery.
    return m_conn->sqliteHandle() ? fetchFromSqlite(sql, params, typeFields) : fetchWithQuery(sql, params, typeFields);
}

std::vector<Dataset::Slot> Dataset::fetchWithQuery(const QString& sql, const QVariantMap& params, bool typeFields)
{
    // What the fields need of the catalogue is read before the SELECT runs:
    // a server connection without multiple active result sets refuses any
    // statement while rows are still pending.
    if (const QString table = columnTypeTable(); typeFields && !table.isEmpty())
        m_conn->catalogueColumns(table);
    QSqlQuery q = m_conn->query(sql, params);
    const QSqlRecord rec = q.record();
    const QString driver = m_conn->db().driverName();
    std::vector<ColumnInfo> columns;
    for (int col = 0; col < rec.count(); ++col)
        columns.push_back({rec.fieldName(col), QString(), fieldSpecFromDriver(driver, rec.field(col)).type});
    std::vector<int> columnOf;
    mapFields(columns, columnOf, typeFields);
    std::vector<Slot> rows;
    // Each row starts packed only, with no unpacked copy.
    for (PackedRow& r : packRows(q, rowLayoutOf(*this).types, columnOf, m_conn->dialect()))
        rows.push_back({std::move(r), nullptr});
    return rows;
}

std::vector<Dataset::Slot> Dataset::fetchFromSqlite(const QString& sql, const QVariantMap& params, bool typeFields)
{
    SqliteCursor cursor(*m_conn, sql, params);
    // The first row is stepped before the columns are typed, because sqlite3_column_type reports
    // the value of the current row.
    bool more = cursor.next();
    sqlite3_stmt* st = cursor.statement();
    // An expression column has no declared type; like the Qt driver, take the
    // type of its value in the first row.
    std::vector<ColumnInfo> columns;
    for (int col = 0; col < cursor.columnCount(); ++col) {
        FieldType driverType = FieldType::String;
        // With no rows, or a NULL or text value in the first row, the column types as String.
        switch (more ? sqlite3_column_type(st, col) : SQLITE_NULL) {
        case SQLITE_INTEGER: driverType = FieldType::Integer; break;
        case SQLITE_FLOAT: driverType = FieldType::Decimal; break;
        case SQLITE_BLOB: driverType = FieldType::Blob; break;
        default: break;
        }
        columns.push_back({cursor.columnName(col), cursor.declaredType(col), driverType});
    }
    std::vector<int> columnOf;
    mapFields(columns, columnOf, typeFields);
    std::vector<Slot> rows;
    // Passing more hands over the row already stepped, so the first row is not skipped.
    for (PackedRow& r : packRows(cursor, more, rowLayoutOf(*this).types, columnOf, m_conn->dialect()))
        rows.push_back({std::move(r), nullptr});
    return rows;
}

void Dataset::open()
{
    if (isOpen())
        return;
    if (!m_conn)
        throw DbError(QStringLiteral("HATA: %1 bir veritabanı bağlantısına bağlı değil.").arg(objectName()));
    // Whether to page is decided again at each open, and only when the window serves the current
    // SQL.
    m_windowed = m_window && m_window->serves(m_sql);
    std::vector<Slot> rows;
    if (m_windowed) {
        m_window->prepare(*m_conn);
        m_window->choosePlan(*this);
        // Statements run in order until pageRows rows are gathered; with pageRows 100 and
        // statements giving 60 and 70 rows, 40 of the second are kept and the loop stops.
        const std::size_t room = std::size_t(m_window->pageRows());
        for (const DatasetWindow::Statement& st : m_window->firstPageStatements()) {
            QVariantMap params = m_params;
            params.insert(st.params);
            auto more = fetch(st.sql, params, true);
            for (auto& r : more)
                if (rows.size() < room)
                    rows.push_back(std::move(r));
            if (rows.size() >= room)
                break;
        }
        // The window may refuse the rows; then the first-page rows are dropped and the whole SQL
        // runs unpaged.
        m_windowed = m_window->opened(*this, rows);
        if (!m_windowed) // a list the window cannot page on: every row
            rows = fetch(m_sql, m_params, true);
    } else {
        rows = fetch(m_sql, m_params, true);
    }

    // The new rows and state are swapped in between the two reset signals; the cursor stands on
    // row 0, or on -1 when there are no rows, when eof is also set.
    emit rowsAboutToReset();
    m_rows = std::move(rows);
    m_unpacked.clear();
    m_buffer.clear();
    m_original.clear();
    m_state = State::Browse;
    ++m_generation;
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    emit rowsReset();
    emit afterOpen();
    emit afterScroll();
}

int Dataset::appendRows(const QString& sql, const QVariantMap& params)
{
    requireOpen("appendRows");
    // Fetching without typing keeps the fields as they are, so appended rows must carry the same
    // columns by name.
    std::vector<Slot> rows = fetch(sql, params, false);
    if (rows.empty())
        return 0;
    const int first = int(m_rows.size());
    // With 50 rows held and 20 fetched, the range announced is 50 to 69.
    const int last = first + int(rows.size()) - 1;
    emit rowsAboutToBeAppended(first, last);
    for (Slot& r : rows)
        m_rows.push_back(std::move(r));
    // Only an empty dataset's cursor moves: it goes to row 0 and afterScroll fires; otherwise the
    // current row stays where it was.
    const bool wasEmpty = m_cur < 0;
    if (wasEmpty) {
        m_cur = 0;
        m_bof = true;
        m_eof = false;
    }
    emit rowsAppended();
    if (wasEmpty)
        emit afterScroll();
    return int(rows.size());
}

void Dataset::close()
{
    if (!isOpen())
        return;
    if (m_window) { // what it counts or reads beside the window is of rows no longer shown
        m_window->dropBackgroundCount();
        m_window->dropBesideReadings();
    }
    emit rowsAboutToReset();
    m_rows.clear();
    m_unpacked.clear();
    m_buffer.clear();
    m_original.clear();
    m_state = State::Inactive;
    ++m_generation;
    m_cur = -1;
    m_bof = m_eof = true;
    // Clearing the flag leaves slotAt and recordCount without window work until the next open
    // decides again.
    m_windowed = false;
    emit rowsReset();
    emit afterClose();
}

void Dataset::setWindow(std::unique_ptr<DatasetWindow> window)
{
    // Takes effect at the next open, for the SQL as it stands now.
    m_window = std::move(window);
    if (m_window)
        m_window->m_sql = m_sql;
}

int Dataset::recordCount() const
{
    // A pending count is completed through the window before the size is read; const_cast is
    // needed because counting takes a mutable dataset.
    if (m_windowed && m_window->countPending())
        m_window->count(*const_cast<Dataset*>(this));
    return int(m_rows.size());
}

Dataset::Slot& Dataset::slotAt(int row)
{
    Slot& slot = m_rows[std::size_t(row)];
    // A windowed slot with neither packed data nor an unpacked row is loaded through the window on
    // first access.
    if (m_windowed && slot.packed.isEmpty() && !slot.full)
        m_window->load(*this, row);
    return slot;
}

void Dataset::refresh()
{
    requireOpen("refresh");
    checkBrowseMode();
    QVariant key;
    const int oldRow = m_cur;
    // The key is read before close, since close drops every row.
    if (m_cur >= 0 && !m_keyColumn.isEmpty() && hasField(m_keyColumn))
        key = cell(m_cur, field(m_keyColumn).index());
    close();
    open();
    // When the key is not found, the old row number is used, clamped: row 40 with 25 rows now
    // gives row 24.
    if (key.isValid() && locate(m_keyColumn, key))
        return;
    if (oldRow >= 0 && !m_rows.empty())
        setRecNo(std::min(oldRow, recordCount() - 1));
}

} // namespace kf
