#include "platform/Dataset.h"
#include "platform/Connection.h"
#include "platform/DateText.h"
#include "platform/FieldTypes.h"
#include "platform/SqliteCursor.h"
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>
#include <sqlite3.h>

namespace kf {

namespace {

// The dataset's form of a date-time the driver handed over (see DateText.h).
QVariant dateCell(const Dialect& dialect, const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        QDate date;
        QTime time;
        if (parseStoredDateTime(v.toString(), date, time))
            return QDateTime(date, time, Qt::UTC);
    }
    const QDateTime dt = wallClock(dialect.readDateTime(v));
    return dt.isValid() ? QVariant(dt) : QVariant();
}

// A value as the driver handed it over, in the field's canonical form.
QVariant canonicalCell(FieldType type, QVariant v, const Dialect& dialect)
{
    if (v.isNull())
        return {};
    switch (type) {
    case FieldType::Integer:
        return v.typeId() == QMetaType::LongLong ? v : QVariant(v.toLongLong());
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo:
        return v.typeId() == QMetaType::QString ? v : QVariant(v.toString());
    case FieldType::Money:
        if (const auto m = dialect.readMoney(v))
            return QVariant(qlonglong(m->raw()));
        return {};
    case FieldType::Decimal:
        return QVariant(v.toDouble());
    case FieldType::DateTime:
        return dateCell(dialect, v);
    case FieldType::Boolean:
        return QVariant(v.toBool());
    case FieldType::Blob:
        return v.typeId() == QMetaType::QByteArray ? v : QVariant(v.toByteArray());
    }
    return {};
}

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
    const int stored = sqlite3_column_type(st, col);
    if (stored == SQLITE_NULL)
        return packer.addNull();
    const auto text = [&] { return reinterpret_cast<const char*>(sqlite3_column_text(st, col)); };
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
            return packer.addUtf8(t, sqlite3_column_bytes(st, col));
        }
        break;
    case FieldType::Money:
        if (stored == SQLITE_INTEGER)
            return packer.addInt(Money::fromInt(sqlite3_column_int64(st, col)).raw());
        if (stored == SQLITE_FLOAT) {
            const char* t = text();
            const int n = sqlite3_column_bytes(st, col);
            char16_t wide[64];
            if (n > 0 && n <= 64) {
                for (int i = 0; i < n; ++i)
                    wide[i] = char16_t(static_cast<unsigned char>(t[i]));
                if (const auto m = Money::parse(QStringView(wide, n)))
                    return packer.addInt(m->raw());
            }
        }
        break;
    case FieldType::DateTime:
        if (stored == SQLITE_TEXT) {
            const char* t = text();
            QDate date;
            QTime time;
            if (parseStoredDateTime(QLatin1String(t, sqlite3_column_bytes(st, col)), date, time))
                return packer.addStamp(wallClockMsecs(date, time));
        }
        break;
    case FieldType::Blob:
        if (stored == SQLITE_BLOB)
            return packer.addBytes(static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col));
        break;
    case FieldType::Decimal:
        break;
    }
    QVariant v;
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
    packer.add(canonicalCell(type, std::move(v), dialect));
}

bool sameCell(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a.typeId() == b.typeId() && a == b;
}

// A single-table SELECT names the table its rows can be written back to.
QString tableOfSql(const QString& sql)
{
    static const QRegularExpression from(QStringLiteral(R"(\bFROM\s+\[?([A-Za-z_][A-Za-z0-9_]*)\]?)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression other(QStringLiteral(R"(\bJOIN\b|\bUNION\b|\bFROM\s*\()"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (other.match(sql).hasMatch())
        return {};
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
    if (comma.match(sql).hasMatch())
        return {};
    return table;
}

} // namespace

Dataset::Dataset(Connection* connection, const QString& name, QObject* parent) : QObject(parent), m_conn(connection)
{
    setObjectName(name);
}

Dataset::~Dataset() = default;

void Dataset::setParam(const QString& name, const QVariant& value) { m_params.insert(name, value); }

// ---- fields ---------------------------------------------------------------

Field& Dataset::field(const QString& name)
{
    Field* f = findField(name);
    if (!f)
        throw DbError(QStringLiteral("HATA: %1: '%2' alanı bulunamadı.").arg(objectName(), name));
    return *f;
}

Field* Dataset::findField(const QString& name)
{
    const auto it = m_byName.constFind(name.toUpper());
    return it == m_byName.cend() ? nullptr : m_fields[std::size_t(*it)];
}

std::vector<Field*> Dataset::fields() const { return m_fields; }

Field& Dataset::addField(const QString& name, FieldType type, int size)
{
    if (isOpen())
        throw DbError(QStringLiteral("HATA: %1 açıkken alan eklenemez.").arg(objectName()));
    auto f = std::make_unique<Field>(this, 0, name, type, size, false);
    f->m_declared = true;
    Field* raw = f.get();
    m_owned.push_back(std::move(f));
    // Declared data fields come before the calculated ones.
    m_fields.insert(m_fields.begin() + m_dataCount, raw);
    ++m_dataCount;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->m_index = int(i);
    m_byName.clear();
    for (std::size_t i = m_fields.size(); i-- > 0;)
        m_byName.insert(m_fields[i]->name().toUpper(), int(i));
    return *raw;
}

Field& Dataset::addCalcField(const QString& name, FieldType type, int size)
{
    if (isOpen())
        throw DbError(QStringLiteral("HATA: %1 açıkken alan eklenemez.").arg(objectName()));
    auto f = std::make_unique<Field>(this, int(m_fields.size()), name, type, size, true);
    f->m_declared = true;
    Field* raw = f.get();
    m_owned.push_back(std::move(f));
    m_fields.push_back(raw);
    if (!m_byName.contains(name.toUpper()))
        m_byName.insert(name.toUpper(), raw->m_index);
    return *raw;
}

void Dataset::setCalcHandler(std::function<void(Dataset&)> handler)
{
    m_calcHandler = std::move(handler);
    std::fill(m_calcValid.begin(), m_calcValid.end(), 0);
    m_bufferCalcValid = false;
}

void Dataset::setUpdateTable(const QString& table, const QString& keyColumn, bool identityKey)
{
    m_updateTable = table;
    m_keyColumn = keyColumn;
    m_identityKey = identityKey;
    m_updateTableGuessed = false;
}

void Dataset::resolveUpdateTable()
{
    if (!m_updateTable.isEmpty() || !m_conn)
        return;
    const QString table = tableOfSql(m_sql);
    if (table.isEmpty())
        return;
    const auto key = m_conn->dialect().keyOf(*m_conn, table);
    if (key.first.isEmpty())
        return;
    m_updateTable = table;
    m_keyColumn = key.first;
    m_identityKey = key.second;
    m_updateTableGuessed = true;
}

// ---- open and close -------------------------------------------------------

void Dataset::buildFields(const std::vector<ColumnInfo>& columns, std::vector<int>& columnOfField)
{
    std::vector<Field*> data;
    std::vector<Field*> calc;
    for (Field* f : m_fields)
        (f->isCalculated() ? calc : data).push_back(f);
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
        resolveUpdateTable();
        const QString table = m_updateTable;
        std::vector<Field*> fresh;
        for (int col = 0; col < int(columns.size()); ++col) {
            const ColumnInfo& c = columns[std::size_t(col)];
            QString decl = c.declaredType;
            if (decl.isEmpty() && !table.isEmpty()) {
                if (tableTypes.isEmpty())
                    for (const auto& tc : m_conn->tableColumns(table))
                        tableTypes.insert(tc.first.toUpper(), tc.second);
                decl = tableTypes.value(c.name.toUpper());
            }
            const FieldSpec spec = decl.isEmpty() ? FieldSpec{c.driverType, 0} : fieldSpecFromDeclaredType(m_conn->dialect(), decl);
            // Keep a field object that still fits, with its format and label.
            Field* reuse = nullptr;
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
        data = std::move(fresh);
    }
    m_fields = data;
    m_fields.insert(m_fields.end(), calc.begin(), calc.end());
    m_dataCount = int(data.size());
    m_byName.clear();
    for (std::size_t i = m_fields.size(); i-- > 0;) {
        m_fields[i]->m_index = int(i);
        m_byName.insert(m_fields[i]->name().toUpper(), int(i));
    }
}

std::vector<Dataset::Slot> Dataset::fetchWithQuery()
{
    QSqlQuery q = m_conn->query(m_sql, m_params);
    const QSqlRecord rec = q.record();
    const QString driver = m_conn->db().driverName();
    std::vector<ColumnInfo> columns;
    for (int col = 0; col < rec.count(); ++col)
        columns.push_back({rec.fieldName(col), QString(), fieldSpecFromDriver(driver, rec.field(col)).type});
    std::vector<int> columnOf;
    buildFields(columns, columnOf);

    const Dialect& dialect = m_conn->dialect();
    std::vector<Slot> rows;
    RowPacker packer;
    while (q.next()) {
        packer.start(m_dataCount);
        for (int i = 0; i < m_dataCount; ++i)
            packer.add(canonicalCell(m_fields[std::size_t(i)]->type(), q.value(columnOf[std::size_t(i)]), dialect));
        rows.push_back({packer.finish(), nullptr});
    }
    return rows;
}

std::vector<Dataset::Slot> Dataset::fetchFromSqlite()
{
    SqliteCursor cursor(*m_conn, m_sql, m_params);
    bool more = cursor.next();
    sqlite3_stmt* st = cursor.statement();
    // An expression column has no declared type; like the Qt driver, take the
    // type of its value in the first row.
    std::vector<ColumnInfo> columns;
    for (int col = 0; col < cursor.columnCount(); ++col) {
        FieldType driverType = FieldType::String;
        switch (more ? sqlite3_column_type(st, col) : SQLITE_NULL) {
        case SQLITE_INTEGER: driverType = FieldType::Integer; break;
        case SQLITE_FLOAT: driverType = FieldType::Decimal; break;
        case SQLITE_BLOB: driverType = FieldType::Blob; break;
        default: break;
        }
        columns.push_back({cursor.columnName(col), cursor.declaredType(col), driverType});
    }
    std::vector<int> columnOf;
    buildFields(columns, columnOf);

    const Dialect& dialect = m_conn->dialect();
    std::vector<FieldType> types;
    for (int i = 0; i < m_dataCount; ++i)
        types.push_back(m_fields[std::size_t(i)]->type());
    std::vector<Slot> rows;
    RowPacker packer;
    for (; more; more = cursor.next()) {
        packer.start(m_dataCount);
        for (int i = 0; i < m_dataCount; ++i)
            packSqliteCell(packer, types[std::size_t(i)], st, columnOf[std::size_t(i)], dialect);
        rows.push_back({packer.finish(), nullptr});
    }
    return rows;
}

void Dataset::open()
{
    if (isOpen())
        return;
    if (!m_conn)
        throw DbError(QStringLiteral("HATA: %1 bir veritabanı bağlantısına bağlı değil.").arg(objectName()));
    std::vector<Slot> rows = m_conn->sqliteHandle() ? fetchFromSqlite() : fetchWithQuery();

    emit rowsAboutToReset();
    m_rows = std::move(rows);
    m_unpacked.clear();
    m_calcValid.assign(m_rows.size(), 0);
    m_buffer.clear();
    m_original.clear();
    m_modified = false;
    m_state = State::Browse;
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    emit rowsReset();
    emit afterOpen();
    emit afterScroll();
}

void Dataset::close()
{
    if (!isOpen())
        return;
    emit rowsAboutToReset();
    m_rows.clear();
    m_unpacked.clear();
    m_calcValid.clear();
    m_buffer.clear();
    m_original.clear();
    m_modified = false;
    m_state = State::Inactive;
    m_cur = -1;
    m_bof = m_eof = true;
    if (m_updateTableGuessed) {
        m_updateTable.clear();
        m_keyColumn.clear();
        m_updateTableGuessed = false;
    }
    emit rowsReset();
    emit afterClose();
}

void Dataset::refresh()
{
    requireOpen("refresh");
    checkBrowseMode();
    resolveUpdateTable();
    QVariant key;
    const int oldRow = m_cur;
    if (m_cur >= 0 && !m_keyColumn.isEmpty() && hasField(m_keyColumn))
        key = cell(m_cur, field(m_keyColumn).index());
    const QString table = m_updateTable, keyColumn = m_keyColumn;
    const bool identity = m_identityKey, guessed = m_updateTableGuessed;
    close();
    m_updateTable = table;
    m_keyColumn = keyColumn;
    m_identityKey = identity;
    m_updateTableGuessed = guessed;
    open();
    if (key.isValid() && locate(m_keyColumn, key))
        return;
    if (oldRow >= 0 && !m_rows.empty())
        setRecNo(std::min(oldRow, recordCount() - 1));
}

void Dataset::requireOpen(const char* what) const
{
    if (!isOpen())
        throw DbError(QStringLiteral("HATA: %1 kapalı (%2).").arg(objectName(), QLatin1String(what)));
}

// ---- navigation -----------------------------------------------------------

void Dataset::checkBrowseMode()
{
    if (!isEditing())
        return;
    if (m_modified)
        post();
    else
        cancel();
}

void Dataset::moveTo(int row, bool eof, bool bof)
{
    requireOpen("move");
    checkBrowseMode();
    const bool moved = row != m_cur;
    m_cur = row;
    m_eof = eof;
    m_bof = bof;
    if (moved)
        emit afterScroll();
}

void Dataset::setRecNo(int row)
{
    requireOpen("recNo");
    if (m_rows.empty())
        return moveTo(-1, true, true);
    moveTo(std::clamp(row, 0, recordCount() - 1), false, false);
}

void Dataset::first() { moveTo(m_rows.empty() ? -1 : 0, m_rows.empty(), true); }

void Dataset::last() { moveTo(recordCount() - 1, true, m_rows.empty()); }

void Dataset::next()
{
    requireOpen("next");
    checkBrowseMode();
    if (m_cur + 1 < recordCount())
        moveTo(m_cur + 1, false, false);
    else
        m_eof = true;
}

void Dataset::prior()
{
    requireOpen("prior");
    checkBrowseMode();
    if (m_cur > 0)
        moveTo(m_cur - 1, false, false);
    else
        m_bof = true;
}

bool Dataset::locate(const QString& column, const QVariant& value)
{
    requireOpen("locate");
    Field& f = field(column);
    checkBrowseMode();
    QVariant wanted;
    try {
        wanted = f.toCanonical(value);
    } catch (const DbError&) {
        return false;
    }
    for (int r = 0; r < recordCount(); ++r) {
        if (sameCell(cell(r, f.index()), wanted)) {
            moveTo(r, false, false);
            return true;
        }
    }
    return false;
}

// ---- cells and calculated fields ------------------------------------------

Dataset::Row& Dataset::rowFor(int row)
{
    if (row == BufferRow)
        return m_buffer;
    Slot& slot = m_rows[std::size_t(row)];
    if (!slot.full) {
        auto full = std::make_unique<Row>(m_fields.size());
        for (int i = 0; i < m_dataCount; ++i)
            (*full)[std::size_t(i)] = slot.packed.cell(i);
        slot.full = std::move(full);
        m_calcValid[std::size_t(row)] = 0;
        m_unpacked.push_back(row);
        forgetUnpackedRows(row);
    }
    return *slot.full;
}

// Unpacked rows are copies of their packed form plus calculated cells, which
// come back on the next read; letting the oldest go keeps a long list small
// after the user has paged through it or it was exported.
void Dataset::forgetUnpackedRows(int keep)
{
    while (m_unpacked.size() > KeptRows) {
        const auto it = std::find_if(m_unpacked.begin(), m_unpacked.end(),
                                     [&](int r) { return r != keep && r != m_cur && r != m_calcRow; });
        if (it == m_unpacked.end())
            return;
        const int row = *it;
        m_unpacked.erase(it);
        if (row < recordCount()) {
            m_rows[std::size_t(row)].full.reset();
            m_calcValid[std::size_t(row)] = 0;
        }
    }
}

PackedRow Dataset::pack(const Row& row) const
{
    RowPacker packer;
    packer.start(m_dataCount);
    for (int i = 0; i < m_dataCount; ++i)
        packer.add(row[std::size_t(i)]);
    return packer.finish();
}

void Dataset::ensureCalculated(int row)
{
    if (!m_calcHandler || m_calcRow != NoRow)
        return;
    Row& r = rowFor(row);
    if (row == BufferRow ? m_bufferCalcValid : m_calcValid[std::size_t(row)] != 0)
        return;
    if (row == BufferRow)
        m_bufferCalcValid = true;
    else
        m_calcValid[std::size_t(row)] = 1;
    for (std::size_t i = std::size_t(m_dataCount); i < r.size(); ++i)
        r[i] = QVariant();
    m_calcRow = row;
    try {
        m_calcHandler(*this);
    } catch (...) {
        m_calcRow = NoRow;
        throw;
    }
    m_calcRow = NoRow;
}

QVariant Dataset::readCell(int column)
{
    if (m_calcRow != NoRow)
        return rowFor(m_calcRow)[std::size_t(column)];
    if (isEditing()) {
        if (column >= m_dataCount)
            ensureCalculated(BufferRow);
        return m_buffer[std::size_t(column)];
    }
    if (m_cur < 0 || m_state == State::Inactive)
        return {};
    return cell(m_cur, column);
}

void Dataset::writeCell(int column, QVariant value)
{
    Field* f = m_fields[std::size_t(column)];
    if (m_calcRow != NoRow) {
        if (!f->isCalculated())
            throw DbError(QStringLiteral("HATA: %1: hesaplama sırasında '%2' alanı değiştirilemez.").arg(objectName(), f->name()));
        rowFor(m_calcRow)[std::size_t(column)] = std::move(value);
        return;
    }
    if (!isEditing())
        throw DbError(QStringLiteral("HATA: %1 düzenleme kipinde değil; '%2' alanı yazılamaz.").arg(objectName(), f->name()));
    m_buffer[std::size_t(column)] = std::move(value);
    m_modified = true;
    if (!f->isCalculated())
        m_bufferCalcValid = false;
    if (m_state == State::Edit)
        emit dataChanged(m_cur);
}

QVariant Dataset::cell(int row, int column)
{
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount())
        return {};
    if (m_state == State::Edit && row == m_cur) {
        if (column >= m_dataCount)
            ensureCalculated(BufferRow);
        return m_buffer[std::size_t(column)];
    }
    if (column >= m_dataCount) {
        ensureCalculated(row);
        return rowFor(row)[std::size_t(column)];
    }
    // Reading a stored cell needs no unpacked row: searches and exports go
    // through every row without keeping them all.
    const Slot& slot = m_rows[std::size_t(row)];
    return slot.full ? (*slot.full)[std::size_t(column)] : slot.packed.cell(column);
}

QString Dataset::cellText(int row, int column)
{
    if (column < 0 || column >= fieldCount())
        return {};
    return m_fields[std::size_t(column)]->formatCell(cell(row, column));
}

// ---- editing --------------------------------------------------------------

void Dataset::append()
{
    requireOpen("append");
    checkBrowseMode();
    m_beforeInsert = m_cur;
    m_buffer.assign(m_fields.size(), QVariant());
    m_original = m_buffer;
    m_bufferCalcValid = false;
    m_modified = false;
    m_state = State::Insert;
    m_eof = m_bof = false;
}

void Dataset::edit()
{
    requireOpen("edit");
    if (isEditing())
        return;
    if (m_rows.empty())
        return append();
    m_buffer = rowFor(m_cur);
    m_original = m_buffer;
    m_bufferCalcValid = m_calcValid[std::size_t(m_cur)] != 0;
    m_modified = false;
    m_state = State::Edit;
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    const bool wasEdit = m_state == State::Edit;
    m_state = State::Browse;
    m_buffer.clear();
    m_original.clear();
    m_modified = false;
    if (wasEdit) {
        emit dataChanged(m_cur);
    } else {
        m_cur = m_beforeInsert;
        if (m_cur >= recordCount())
            m_cur = recordCount() - 1;
    }
    m_eof = m_rows.empty();
    m_bof = m_rows.empty();
    emit afterCancel();
}

QVariant Dataset::bindValue(const Field& f, const QVariant& cell) const
{
    const Dialect& d = m_conn->dialect();
    switch (f.type()) {
    case FieldType::Integer:
        return cell.isValid() ? cell : QVariant(QMetaType::fromType<qlonglong>());
    case FieldType::Money:
        return cell.isValid() ? d.bindMoney(Money::fromRaw(cell.toLongLong())) : QVariant(QMetaType::fromType<double>());
    case FieldType::Decimal:
        return cell.isValid() ? cell : QVariant(QMetaType::fromType<double>());
    case FieldType::DateTime:
        return d.bindDateTime(localClock(cell.toDateTime()));
    case FieldType::Boolean:
        return cell.isValid() ? QVariant(cell.toBool() ? 1 : 0) : QVariant(QMetaType::fromType<int>());
    case FieldType::Blob:
        return cell.isValid() ? cell : QVariant(QMetaType::fromType<QByteArray>());
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo:
        return cell.isValid() ? cell : QVariant(QMetaType::fromType<QString>());
    }
    return cell;
}

int Dataset::keyIndex() const
{
    const auto it = m_byName.constFind(m_keyColumn.toUpper());
    return it == m_byName.cend() ? -1 : *it;
}

QVariant Dataset::keyValue(const Row& row) const
{
    const int k = keyIndex();
    return k < 0 ? QVariant() : row[std::size_t(k)];
}

void Dataset::reloadRow(Row& row, const QVariant& key)
{
    // Defaults of the table and values the database set become visible.
    QSqlQuery q = m_conn->query(QStringLiteral("SELECT * FROM %1 WHERE %2 = :K").arg(m_updateTable, m_keyColumn),
                                {{QStringLiteral("K"), key}});
    if (!q.next())
        return;
    const QSqlRecord rec = q.record();
    const Dialect& d = m_conn->dialect();
    for (int i = 0; i < m_dataCount; ++i) {
        Field* f = m_fields[std::size_t(i)];
        const int col = rec.indexOf(f->name());
        if (col < 0)
            continue;
        row[std::size_t(i)] = canonicalCell(f->type(), q.value(col), d);
    }
}

void Dataset::post()
{
    requireOpen("post");
    if (!isEditing())
        return;
    emit beforePost();
    resolveUpdateTable();
    const bool inserting = m_state == State::Insert;
    if (!m_updateTable.isEmpty()) {
        QSet<QString> columns;
        for (const auto& c : m_conn->tableColumns(m_updateTable))
            columns.insert(c.first.toUpper());
        const QString keyUpper = m_keyColumn.toUpper();
        QStringList names, holders;
        QVariantMap params;
        for (int i = 0; i < m_dataCount; ++i) {
            const Field* f = m_fields[std::size_t(i)];
            const QString upper = f->name().toUpper();
            if (!columns.contains(upper))
                continue;
            const QVariant& v = m_buffer[std::size_t(i)];
            if (inserting) {
                if ((upper == keyUpper && m_identityKey) || !v.isValid())
                    continue;
            } else if (upper == keyUpper || sameCell(v, m_original[std::size_t(i)])) {
                continue;
            }
            const QString p = QStringLiteral("P%1").arg(params.size());
            names << f->name();
            holders << u':' + p;
            params.insert(p, bindValue(*f, v));
        }
        if (inserting) {
            const QString sql = names.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_updateTable)
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_updateTable, names.join(u','), holders.join(u','));
            QVariant key;
            if (m_identityKey) {
                key = QVariant(qlonglong(m_conn->insert(sql, params)));
                if (hasField(m_keyColumn))
                    m_buffer[std::size_t(field(m_keyColumn).index())] = key;
            } else {
                m_conn->exec(sql, params);
                key = keyValue(m_buffer);
            }
            if (key.isValid() && hasField(m_keyColumn))
                reloadRow(m_buffer, key);
        } else if (!names.isEmpty()) {
            const QVariant key = keyValue(m_original);
            if (!key.isValid())
                throw DbError(QStringLiteral("HATA: %1: anahtar alanı (%2) boş; kayıt yazılamaz.").arg(objectName(), m_keyColumn));
            QStringList sets;
            for (int i = 0; i < names.size(); ++i)
                sets << names[i] + QStringLiteral(" = ") + holders[i];
            params.insert(QStringLiteral("KEYVALUE"), key);
            m_conn->exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :KEYVALUE").arg(m_updateTable, sets.join(u", "), m_keyColumn),
                         params);
            if (m_conn->rowsAffected() == 0)
                throw DbError(QStringLiteral("HATA: Kayıt başka bir kullanıcı tarafından silinmiş; değişiklik yazılamadı."));
        }
    }
    // Written: the buffer becomes the row.
    Row row = std::move(m_buffer);
    m_buffer.clear();
    m_original.clear();
    m_modified = false;
    m_state = State::Browse;
    // The written row stays unpacked, its calculated fields computed afresh
    // on the next read; every unpacked row is listed once for trimming.
    PackedRow packed = pack(row);
    if (inserting) {
        const int at = recordCount();
        emit rowAboutToBeInserted(at);
        m_rows.push_back({std::move(packed), std::make_unique<Row>(std::move(row))});
        m_calcValid.push_back(0);
        m_unpacked.push_back(at);
        m_cur = at;
        forgetUnpackedRows(at);
        emit rowInserted(at);
    } else {
        Slot& slot = m_rows[std::size_t(m_cur)];
        slot.packed = std::move(packed);
        if (!slot.full)
            m_unpacked.push_back(m_cur);
        slot.full = std::make_unique<Row>(std::move(row));
        m_calcValid[std::size_t(m_cur)] = 0;
        emit dataChanged(m_cur);
    }
    m_eof = m_bof = false;
    emit afterPost();
    if (inserting)
        emit afterScroll();
}

void Dataset::remove()
{
    requireOpen("remove");
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (m_rows.empty() || m_cur < 0)
        throw DbError(QStringLiteral("HATA: %1: silinecek kayıt yok.").arg(objectName()));
    emit beforeDelete();
    resolveUpdateTable();
    if (!m_updateTable.isEmpty()) {
        const QVariant key = keyIndex() < 0 ? QVariant() : cell(m_cur, keyIndex());
        if (!key.isValid())
            throw DbError(QStringLiteral("HATA: %1: anahtar alanı (%2) boş; kayıt silinemez.").arg(objectName(), m_keyColumn));
        m_conn->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :KEYVALUE").arg(m_updateTable, m_keyColumn),
                     {{QStringLiteral("KEYVALUE"), key}});
    }
    const int at = m_cur;
    emit rowAboutToBeRemoved(at);
    m_rows.erase(m_rows.begin() + at);
    m_calcValid.erase(m_calcValid.begin() + at);
    std::erase(m_unpacked, at);
    for (int& r : m_unpacked)
        if (r > at)
            --r;
    m_cur = std::min(at, recordCount() - 1);
    emit rowRemoved(at);
    m_eof = m_bof = m_rows.empty();
    emit afterDelete();
    emit afterScroll();
}

} // namespace kf
