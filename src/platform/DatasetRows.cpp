/*
 * Reads a statement's rows into packed rows laid out like a dataset's data fields. The layout
 * names the fields and their types. Result columns are matched to the fields by name. Each row is
 * then packed cell by cell, either straight from the embedded SQLite statement when the connection
 * has a handle or from a Qt query otherwise. Both roads end in the same packed form.
 */
#include "platform/DatasetRows.h"

#include "platform/Connection.h"
#include "platform/DatasetCells.h"
#include "platform/DateText.h"
#include "platform/FloatAmount.h"
#include "platform/SqliteCursor.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <sqlite3.h>

namespace kf {

namespace {

// Milliseconds since 1970-01-01 00:00 counted from the calendar date and clock time alone, with no
// time zone applied. For example, 1970-01-02 at 00:00:01 gives 1 × 86400000 + 1000 = 86401000.
qint64 wallClockMsecs(const QDate& date, const QTime& time)
{
    constexpr qint64 epochDay = 2440588; // 1970-01-01
    return (date.toJulianDay() - epochDay) * 86400000 + time.msecsSinceStartOfDay();
}

// One cell of the embedded database's current row into the packer. The usual
// pairs of field and stored type are packed directly; anything else goes the
// way the Qt driver would hand it over (numbers with decimals as their text)
// through the common conversion, so both roads give the same cell.
void packSqliteCell(RowPacker& packer, FieldType type, sqlite3_stmt* st, int col, const Dialect& dialect)
{
    // A stored NULL becomes a null cell whatever the field's type.
    const int stored = sqlite3_column_type(st, col);
    if (stored == SQLITE_NULL)
        return packer.addNull();
    const auto text = [&] { return reinterpret_cast<const char*>(sqlite3_column_text(st, col)); };
    // Each case returns only when the stored type is the one it expects. Any other pairing breaks
    // out to the general conversion below.
    switch (type) {
    case FieldType::Integer:
        if (stored == SQLITE_INTEGER)
            return packer.addInt(sqlite3_column_int64(st, col));
        break;
    case FieldType::Boolean:
        if (stored == SQLITE_INTEGER)
            return packer.addBool(sqlite3_column_int64(st, col) != 0);
        break;
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo:
        if (stored == SQLITE_TEXT) {
            const char* t = text();
            // The byte count is taken after the text is fetched, so it is the length of that UTF-8
            // text, which may contain no terminator-based guess.
            return packer.addUtf8(t, sqlite3_column_bytes(st, col));
        }
        break;
    case FieldType::Money:
        // An integer is taken as a whole amount and packed as the Money's raw value.
        if (stored == SQLITE_INTEGER)
            return packer.addInt(Money::fromInt(sqlite3_column_int64(st, col)).raw());
        // A float read as the decimal written into it (the text SQLite
        // makes of it has only 15 significant digits).
        if (stored == SQLITE_FLOAT)
            return packer.addInt(amountOfDouble(sqlite3_column_double(st, col)).raw());
        break;
    case FieldType::DateTime:
        if (stored == SQLITE_TEXT) {
            const char* t = text();
            QDate date;
            QTime time;
            // Text that does not parse as a stored date and time falls through and reaches the
            // general conversion as a string.
            if (parseStoredDateTime(QLatin1String(t, sqlite3_column_bytes(st, col)), date, time))
                return packer.addStamp(wallClockMsecs(date, time));
        }
        break;
    case FieldType::Blob:
        if (stored == SQLITE_BLOB)
            return packer.addBytes(static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col));
        break;
    // Decimal fields always take the general conversion.
    case FieldType::Decimal:
        break;
    }
    QVariant v;
    // A stored float reaches the default branch and is handed over as its text, as the Qt driver
    // would give it.
    switch (stored) {
    case SQLITE_INTEGER:
        v = QVariant(qlonglong(sqlite3_column_int64(st, col)));
        break;
    case SQLITE_BLOB:
        v = QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col)));
        break;
    default: {
        const char* t = text();
        v = QVariant(QString::fromUtf8(t, sqlite3_column_bytes(st, col)));
        break;
    }
    }
    // canonicalCell decides the cell from the field type, the variant and the connection's
    // dialect.
    packer.add(canonicalCell(type, std::move(v), dialect));
}

} // namespace

// Collection stops at the first calculated field, so any field listed after one is left out of the
// layout.
RowLayout rowLayoutOf(Dataset& ds)
{
    RowLayout out{ds.objectName(), {}, {}};
    for (const Field* f : ds.fields()) {
        if (f->isCalculated())
            break;
        out.columns << f->name();
        out.types.push_back(f->type());
    }
    return out;
}

// Matching ignores case, and the first match wins. For example, layout ["id", "Name"] against
// result ["NAME", "ID"] gives [1, 0].
std::vector<int> columnsByName(const QStringList& result, const RowLayout& layout, const QString& sql)
{
    std::vector<int> out;
    for (const QString& name : layout.columns) {
        const auto at = std::find_if(result.begin(), result.end(),
                                     [&](const QString& c) { return c.compare(name, Qt::CaseInsensitive) == 0; }) -
                        result.begin();
        if (at == result.size())
            throw DbError(QStringLiteral("HATA: %1: '%2' alanı sorguda yok.").arg(layout.dataset, name), sql);
        out.push_back(int(at));
    }
    return out;
}

std::vector<PackedRow> packRows(SqliteCursor& cursor, bool more, const std::vector<FieldType>& types,
                                const std::vector<int>& columnOf, const Dialect& dialect)
{
    sqlite3_stmt* st = cursor.statement();
    const int n = int(types.size());
    std::vector<PackedRow> rows;
    RowPacker packer;
    // `more` tells whether the cursor already stands on a row. That row is packed before the
    // cursor advances, so the row stepped by the caller is kept.
    for (; more; more = cursor.next()) {
        packer.start(n);
        for (int i = 0; i < n; ++i)
            packSqliteCell(packer, types[std::size_t(i)], st, columnOf[std::size_t(i)], dialect);
        rows.push_back(packer.finish());
    }
    return rows;
}

std::vector<PackedRow> packRows(QSqlQuery& q, const std::vector<FieldType>& types, const std::vector<int>& columnOf,
                                const Dialect& dialect)
{
    const int n = int(types.size());
    std::vector<PackedRow> rows;
    RowPacker packer;
    // A QSqlQuery starts before its first row, so it is advanced before each read.
    while (q.next()) {
        packer.start(n);
        for (int i = 0; i < n; ++i)
            packer.add(canonicalCell(types[std::size_t(i)], q.value(columnOf[std::size_t(i)]), dialect));
        rows.push_back(packer.finish());
    }
    return rows;
}

std::vector<PackedRow> readPackedRows(Connection& c, const QString& sql, const QVariantMap& params,
                                      const RowLayout& layout)
{
    if (c.sqliteHandle()) {
        SqliteCursor cursor(c, sql, params);
        // The first row is stepped here and passed on as `more`, so packRows packs it instead of
        // stepping past it. A statement with no rows gives an empty result.
        const bool more = cursor.next();
        QStringList names;
        for (int col = 0; col < cursor.columnCount(); ++col)
            names << cursor.columnName(col);
        return packRows(cursor, more, layout.types, columnsByName(names, layout, sql), c.dialect());
    }
    // Without an SQLite handle, rows come through the Qt driver, and every cell goes through
    // canonicalCell.
    QSqlQuery q = c.query(sql, params);
    const QSqlRecord rec = q.record();
    QStringList names;
    for (int col = 0; col < rec.count(); ++col)
        names << rec.fieldName(col);
    return packRows(q, layout.types, columnsByName(names, layout, sql), c.dialect());
}

} // namespace kf
