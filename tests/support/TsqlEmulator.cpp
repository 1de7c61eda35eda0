/*
 * Runs T-SQL batches against an SQLite connection so tests can exercise the SQL Server path. The
 * constructor registers SQL functions named like the server's built-ins, creates temporary
 * catalogue views, and loads the column types recorded by ALTER COLUMN into m_altered. run splits
 * a batch at top-level semicolons and gives each statement its own slice of the positional values.
 * runOne handles session options, guards, renames, constraints, column and index changes itself,
 * and rewrites column types in CREATE TABLE and ADD. Everything else goes through toSqlite to
 * query, which binds, steps and collects typed rows.
 */
#include "TsqlEmulator.h"
#include "SaatAyarlari.h"

#include <QDateTime>
#include <QRegularExpression>
#include <sqlite3.h>

#include "platform/Money.h"
#include "SqlTranslate.h"
#include "platform/SqliteFunctions.h"

namespace kf::test {

namespace {

using RE = QRegularExpression;
constexpr auto CI = QRegularExpression::CaseInsensitiveOption;

// The server keeps an amount (numeric or decimal with at most four decimals,
// money) exactly; the file's NUMERIC affinity would make every one a double,
// 99 999 999 999 999,99 one that ends in …,984375. Such a column is declared
// with this suffix, which gives it no affinity, and an amount is stored as a
// double where the double gives it back exactly, else as its exact text (the
// embedded database's own way; see SqliteDialect::bindMoney). The catalogue
// answers with the declared type without the suffix.
const QString kExactSuffix = QStringLiteral("_BLOB");
// numeric and decimal match only when followed by a precision and a scale of 0 to 4; money and
// smallmoney match with or without one. Group 1 is the name and group 2 the optional parentheses,
// so numeric(19,4) becomes numeric_BLOB(19,4) and money becomes money_BLOB, while numeric(18,6) is
// left alone.
const RE amountType(QStringLiteral(R"(\b((?:numeric|decimal)\b(?=\s*\(\s*\d+\s*,\s*[0-4]\s*\))|(?:small)?money\b)(\s*\(\s*\d+\s*,\s*[0-4]\s*\))?)"), CI);

// With i at an opening ', " or [, returns the index just past the closing one. A doubled ' or "
// inside is an escaped quote and is stepped over, while ] closes at once. An unclosed quote
// returns s.size(). For 'it''s' starting at 0 it returns 7.
qsizetype skipQuoted(const QString& s, qsizetype i)
{
    const QChar close = s[i] == u'[' ? QChar(u']') : s[i];
    for (++i; i < s.size(); ++i) {
        if (s[i] == close) {
            if (close != u']' && i + 1 < s.size() && s[i + 1] == close) {
                ++i;
                continue;
            }
            return i + 1;
        }
    }
    return i;
}

// The statements of a batch, each with the number of its "?" markers.
QList<QPair<QString, int>> splitBatch(const QString& sql)
{
    QList<QPair<QString, int>> out;
    int depth = 0, marks = 0;
    qsizetype start = 0;
    // i runs one past the end so that a last statement without a trailing ';' is flushed too. A
    // ';' inside parentheses does not split. Empty pieces such as those between ';;' are dropped,
    // and their mark count resets.
    for (qsizetype i = 0; i <= sql.size();) {
        if (i == sql.size() || (sql[i] == u';' && depth == 0)) {
            const QString one = sql.mid(start, i - start).trimmed();
            if (!one.isEmpty())
                out.append({one, marks});
            marks = 0;
            start = ++i;
            continue;
        }
        const QChar ch = sql[i];
        // Quoted text is skipped whole, so a '?' or ';' inside a literal or a bracketed name is
        // neither a marker nor a split point.
        if (ch == u'\'' || ch == u'"' || ch == u'[') {
            i = skipQuoted(sql, i);
            continue;
        }
        if (ch == u'(')
            ++depth;
        else if (ch == u')')
            --depth;
        else if (ch == u'?')
            ++marks;
        ++i;
    }
    return out;
}

// Index of the parenthesis closing the one at `open`.
qsizetype closingParen(const QString& s, qsizetype open)
{
    // Depth is counted from the parenthesis at open, so nested pairs are passed over. Returns -1
    // if it never closes.
    int depth = 0;
    for (qsizetype i = open; i < s.size();) {
        if (s[i] == u'\'' || s[i] == u'"' || s[i] == u'[') {
            i = skipQuoted(s, i);
            continue;
        }
        if (s[i] == u'(')
            ++depth;
        else if (s[i] == u')' && --depth == 0)
            return i;
        ++i;
    }
    return -1;
}

// Counts '?' outside quotes, the same way splitBatch does, so a guard's test takes exactly its own
// values.
int countMarks(const QString& s)
{
    int n = 0;
    for (qsizetype i = 0; i < s.size();) {
        if (s[i] == u'\'' || s[i] == u'"' || s[i] == u'[') {
            i = skipQuoted(s, i);
            continue;
        }
        n += s[i] == u'?';
        ++i;
    }
    return n;
}

// ---- type helpers ----------------------------------------------------------

struct TypeParts {
    // Lowercased base name; a and b are the first and second numbers in the parentheses, and 0
    // when absent.
    QString name;
    int a = 0;
    int b = 0;
};

TypeParts typeParts(const QString& declared)
{
    // A name of letters, underscores and spaces, then optionally one or two numbers in
    // parentheses. Anything else, such as varchar(max), leaves the TypeParts empty.
    static const RE re(QStringLiteral(R"(^\s*([A-Za-z_ ]+?)\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)"));
    const auto m = re.match(declared);
    TypeParts t;
    if (!m.hasMatch())
        return t;
    t.name = m.captured(1).toLower();
    // Removes the suffix given to exact amounts, so numeric_blob(19,4) reports as numeric with 19
    // and 4.
    if (t.name.endsWith(kExactSuffix.toLower()))
        t.name.chop(kExactSuffix.size());
    // SQLite's INTEGER, which an IDENTITY column becomes, answers as int.
    if (t.name == u"integer")
        t.name = QStringLiteral("int");
    t.a = m.captured(2).toInt();
    t.b = m.captured(3).toInt();
    return t;
}

QString textArg(sqlite3_value* v)
{
    // A NULL argument gives a null QString; the byte count keeps the whole text, even with
    // embedded NULs.
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* c, const QString& s)
{
    const QByteArray u = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because u is destroyed on
    // return.
    sqlite3_result_text(c, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void fnTypeName(sqlite3_context* c, int, sqlite3_value** v) { resultText(c, typeParts(textArg(v[0])).name); }

void fnTypeLength(sqlite3_context* c, int, sqlite3_value** v)
{
    const TypeParts t = typeParts(textArg(v[0]));
    // Byte length by type: 16 for any type not listed, n for char(n), 2n for nchar(n), and 5, 9,
    // 13 or 17 by precision for numeric. So decimal(19,4) gives 9 and nvarchar(50) gives 100.
    int len = 16;
    if (t.name == u"varchar" || t.name == u"char")
        len = t.a;
    else if (t.name == u"nvarchar" || t.name == u"nchar")
        len = 2 * t.a;
    else if (t.name == u"numeric" || t.name == u"decimal")
        len = t.a <= 9 ? 5 : t.a <= 19 ? 9 : t.a <= 28 ? 13 : 17;
    else if (t.name == u"int")
        len = 4;
    else if (t.name == u"bit" || t.name == u"tinyint")
        len = 1;
    else if (t.name == u"datetime" || t.name == u"bigint" || t.name == u"float")
        len = 8;
    sqlite3_result_int(c, len);
}

void fnTypePrecision(sqlite3_context* c, int, sqlite3_value** v)
{
    const TypeParts t = typeParts(textArg(v[0]));
    sqlite3_result_int(c, t.name == u"numeric" || t.name == u"decimal" ? t.a : t.name == u"int" ? 10 : 0);
}

void fnTypeScale(sqlite3_context* c, int, sqlite3_value** v)
{
    const TypeParts t = typeParts(textArg(v[0]));
    sqlite3_result_int(c, t.name == u"numeric" || t.name == u"decimal" ? t.b : 0);
}

// ---- catalogue functions -----------------------------------------------------

// One value from a nested query on the same connection.
QVariant nested(sqlite3* db, const char* sql, const QVariantList& args)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return {};
    // QString values bind as text and anything else as a 64-bit integer. A failed prepare, no row,
    // or a NULL first column gives an invalid QVariant.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i].typeId() == QMetaType::QString) {
            const QByteArray u = args[i].toString().toUtf8();
            sqlite3_bind_text(st, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st, i + 1, args[i].toLongLong());
        }
    }
    QVariant out;
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL) {
        // Only integers are read as numbers; any other non-null value comes back as its text.
        if (sqlite3_column_type(st, 0) == SQLITE_INTEGER)
            out = qlonglong(sqlite3_column_int64(st, 0));
        else
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return out;
}

// Strips brackets and any schema prefix: [dbo].[T] gives T.
QString bareName(QString name)
{
    name.remove(u'[').remove(u']');
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0)
        name = name.mid(dot + 1);
    return name;
}

void fnObjectId(sqlite3_context* c, int, sqlite3_value** v)
{
    // Finds the table or view ignoring case. Its rowid serves as the object id, which fnObjectName
    // and the catalogue views' id columns also use.
    const QVariant id = nested(sqlite3_context_db_handle(c),
                               "SELECT rowid FROM main.sqlite_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE",
                               {bareName(textArg(v[0]))});
    if (id.isValid())
        sqlite3_result_int64(c, id.toLongLong());
    else
        sqlite3_result_null(c);
}

void fnObjectName(sqlite3_context* c, int, sqlite3_value** v)
{
    const QVariant name = nested(sqlite3_context_db_handle(c), "SELECT name FROM main.sqlite_master WHERE rowid = ?1",
                                 {qlonglong(sqlite3_value_int64(v[0]))});
    if (name.isValid())
        resultText(c, name.toString());
    else
        sqlite3_result_null(c);
}

// The bytes of a value, as the server counts them for a binary one.
void fnDataLength(sqlite3_context* c, int, sqlite3_value** v)
{
    // NULL stays NULL; otherwise sqlite3_value_bytes, which counts text in UTF-8 bytes.
    if (sqlite3_value_type(v[0]) == SQLITE_NULL)
        sqlite3_result_null(c);
    else
        sqlite3_result_int64(c, sqlite3_value_bytes(v[0]));
}

void fnScopeIdentity(sqlite3_context* c, int, sqlite3_value**)
{
    // The connection's last inserted rowid, which equals an INTEGER PRIMARY KEY column's new
    // value.
    sqlite3_result_int64(c, sqlite3_last_insert_rowid(sqlite3_context_db_handle(c)));
}

void fnDbName(sqlite3_context* c, int, sqlite3_value**) { resultText(c, QStringLiteral("KELVO")); }

// The server's clock: one for every workstation, in its own zone.
void fnGetDate(sqlite3_context* c, int, sqlite3_value**)
{
    // Same text layout bindOne gives a QDateTime that has milliseconds.
    resultText(c, sunucuSaatiYerel().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}
void fnGetUtcDate(sqlite3_context* c, int, sqlite3_value**)
{
    resultText(c, sunucuSaatiUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}

void fnSnapshotState(sqlite3_context* c, int, sqlite3_value**)
{
    // The user data is the emulator registered with each function in the constructor. Without a
    // state pointer the answer is 0.
    auto* self = static_cast<TsqlEmulator*>(sqlite3_user_data(c));
    sqlite3_result_int(c, self->snapshotIsolationState ? *self->snapshotIsolationState : 0);
}

void fnDatabaseProperty(sqlite3_context* c, int, sqlite3_value** v)
{
    auto* self = static_cast<TsqlEmulator*>(sqlite3_user_data(c));
    // Only the Collation property is answered, from the emulator's collation field; any other
    // property gives NULL.
    if (textArg(v[1]).compare(QLatin1String("Collation"), Qt::CaseInsensitive) == 0)
        resultText(c, self->collation);
    else
        sqlite3_result_null(c);
}

void fnCollationProperty(sqlite3_context* c, int, sqlite3_value** v)
{
    const QString collation = textArg(v[0]);
    if (textArg(v[1]).compare(QLatin1String("CodePage"), Qt::CaseInsensitive) != 0) {
        sqlite3_result_null(c);
        return;
    }
    // Code page from the collation name: Turkish_CI_AS gives 1254, SQL_Latin1_General_CP1_CI_AS
    // gives 1252, and an unmatched name gives 0.
    int page = 0;
    if (collation.startsWith(QLatin1String("Turkish"), Qt::CaseInsensitive))
        page = 1254;
    else if (collation.contains(QLatin1String("Latin1"), Qt::CaseInsensitive))
        page = 1252;
    else if (collation.startsWith(QLatin1String("Cyrillic"), Qt::CaseInsensitive))
        page = 1251;
    sqlite3_result_int(c, page);
}

// kf_altered is a table of the file itself, so types recorded by ALTER COLUMN outlast the
// connection, while the views are TEMP and made again for each connection. Names starting with
// sqlite or kf_ are hidden. syscolumns takes a column's type from kf_altered before its declared
// one. sysindexes strips the table__ prefix that createIndex adds (T__IX shows as IX) and names an
// automatic index PK_ plus its table.
const char* const kCatalogue[] = {
    "CREATE TABLE IF NOT EXISTS main.kf_altered (tbl TEXT, col TEXT, type TEXT, PRIMARY KEY (tbl, col))",
    "CREATE TEMP VIEW sysobjects AS SELECT rowid AS id, name, CASE type WHEN 'view' THEN 'V' ELSE 'U' END AS type, "
    "CASE type WHEN 'view' THEN 'V' ELSE 'U' END AS xtype FROM main.sqlite_master "
    "WHERE type IN ('table','view') AND name NOT LIKE 'sqlite%' AND name NOT LIKE 'kf\\_%' ESCAPE '\\'",
    "CREATE TEMP VIEW syscolumns AS SELECT m.rowid AS id, p.name AS name, p.cid + 1 AS colid, "
    "KF_TYPE_LENGTH(COALESCE(a.type, p.type)) AS length, KF_TYPE_PRECISION(COALESCE(a.type, p.type)) AS xprec, "
    "KF_TYPE_SCALE(COALESCE(a.type, p.type)) AS xscale, KF_TYPE_NAME(COALESCE(a.type, p.type)) AS xusertype, "
    "KF_TYPE_NAME(COALESCE(a.type, p.type)) AS xtype "
    "FROM main.sqlite_master m JOIN pragma_table_info(m.name) p "
    "LEFT JOIN main.kf_altered a ON a.tbl = m.name COLLATE NOCASE AND a.col = p.name COLLATE NOCASE "
    "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite%' AND m.name NOT LIKE 'kf\\_%' ESCAPE '\\'",
    "CREATE TEMP VIEW systypes AS SELECT DISTINCT xusertype, xusertype AS name FROM syscolumns",
    "CREATE TEMP VIEW sysindexes AS SELECT t.rowid AS id, CASE WHEN i.name LIKE 'sqlite_autoindex%' "
    "THEN 'PK_' || i.tbl_name WHEN instr(i.name, '__') > 0 THEN substr(i.name, instr(i.name, '__') + 2) "
    "ELSE i.name END AS name, 2 AS type FROM main.sqlite_master i "
    "JOIN main.sqlite_master t ON t.type = 'table' AND t.name = i.tbl_name WHERE i.type = 'index'",
    "CREATE TEMP VIEW sys_indexes AS SELECT id AS object_id, name, type FROM sysindexes",
    "CREATE TEMP VIEW sys_databases AS SELECT 'KELVO' AS name, KF_SNAPSHOT_STATE() AS snapshot_isolation_state",
};

QString errorOf(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

int bindOne(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(st, i);
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, i, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Milliseconds are written only when nonzero: a time with 0 ms binds as HH:mm:ss text, and
        // one with 250 ms as HH:mm:ss.250.
        const QString text = dt.toString(dt.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                          : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QByteArray u = text.toUtf8();
        return sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QString text = v.toString();
        // An amount as the dialect binds it (Dialect::bindMoney: four decimals).
        static const RE amount(QStringLiteral(R"(^-?\d{1,15}\.\d{4}$)"));
        // Four-decimal amount text binds as a double only when the double, printed to 15
        // significant digits, parses to the same Money. So 12.5000 binds as 12.5, while
        // 999999999999999.9900 needs more digits than that and binds as its text.
        if (amount.match(text).hasMatch()) {
            const double d = text.toDouble();
            if (Money::parse(QString::number(d, 'g', 15)) == Money::parse(text))
                return sqlite3_bind_double(st, i, d);
        }
        const QByteArray u = text.toUtf8();
        return sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    }
}

// SQL Server spellings SQLite reads otherwise.
QString toSqlite(QString s, const std::function<bool(const QString&)>& isTextColumn)
{
    static const RE dbo(QStringLiteral(R"((?:\[dbo\]|\bdbo)\.)"), CI);
    static const RE sys(QStringLiteral(R"(\bsys\.(\w+))"), CI);
    // A binary column read in parts is taken as the max type; SQLite's blob is one already.
    static const RE maxBinary(QStringLiteral(R"(\bCAST\(\s*(\w+)\s+AS\s+varbinary\s*\(\s*max\s*\)\s*\))"), CI);
    // dbo prefixes are dropped, sys.x becomes the sys_x catalogue view, and CAST(col AS
    // varbinary(max)) becomes plain col, all before the general translation.
    s.replace(dbo, QString());
    s.replace(sys, QStringLiteral("sys_\\1"));
    s.replace(maxBinary, QStringLiteral("\\1"));
    return translateToSqlite(s, false, isTextColumn);
}

} // namespace

TsqlEmulator::TsqlEmulator(sqlite3* db) : m_db(db)
{
    registerSqliteFunctions(db);
    // The server adds its numeric columns exactly; SQLite's own SUM adds
    // floats. (Sums of floats are kept to four decimals here, more than any
    // amount or statement of the program has.)
    registerMoneySum(db, "SUM");
    struct Fn {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    const Fn fns[] = {
        {"KF_TYPE_NAME", 1, fnTypeName},         {"KF_TYPE_LENGTH", 1, fnTypeLength},
        {"KF_TYPE_PRECISION", 1, fnTypePrecision}, {"KF_TYPE_SCALE", 1, fnTypeScale},
        {"OBJECT_ID", 1, fnObjectId},            {"OBJECT_NAME", 1, fnObjectName},
        {"SCOPE_IDENTITY", 0, fnScopeIdentity},  {"DATALENGTH", 1, fnDataLength},
        {"DB_NAME", 0, fnDbName},                {"DATABASEPROPERTYEX", 2, fnDatabaseProperty},
        {"COLLATIONPROPERTY", 2, fnCollationProperty},
        {"GETDATE", 0, fnGetDate},               {"GETUTCDATE", 0, fnGetUtcDate},
        {"SYSUTCDATETIME", 0, fnGetUtcDate},     {"KF_SNAPSHOT_STATE", 0, fnSnapshotState},
    };
    // Each function gets this emulator as its user data, which fnSnapshotState and
    // fnDatabaseProperty read back.
    for (const Fn& f : fns)
        sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8, this, f.fn, nullptr, nullptr, nullptr);
    // IF NOT EXISTS keeps a kf_altered table the file already has, together with its rows.
    for (const char* sql : kCatalogue)
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    // Persisted types are keyed as TABLE.COLUMN in upper case, the same key query looks up for
    // each result column.
    for (const QVariantList& row : query(QStringLiteral("SELECT tbl, col, type FROM main.kf_altered"), {}).rows)
        m_altered.insert((bareName(row[0].toString()) + u'.' + row[1].toString()).toUpper(), row[2].toString());
}

std::function<bool(const QString&)> TsqlEmulator::textColumn()
{
    // The server joins two text columns with "+": the columns that hold
    // text in every table of the file, read again when its tables change.
    // Only outside a transaction, and only when a statement asks: a
    // transaction whose first statement reads may not wait for another
    // workstation's write lock, as it would on the server.
    return [this, checked = false](const QString& column) mutable {
        // Checks at most once per returned function, and only in autocommit mode. Inside a
        // transaction it answers from the set last cached, which may be empty.
        if (!checked && sqlite3_get_autocommit(m_db)) {
            checked = true;
            // schema_version changes with every schema change, so the set is rebuilt only after
            // the tables change.
            const qlonglong version =
                query(QStringLiteral("PRAGMA schema_version"), {}).rows.value(0).value(0).toLongLong();
            if (version != m_textColumnsVersion) {
                m_textColumns.clear();
                QSet<QString> other;
                static const RE text(QStringLiteral(R"(char|text)"), CI);
                const auto columns = query(QStringLiteral("SELECT p.name, p.type FROM main.sqlite_master m "
                                                          "JOIN pragma_table_info(m.name) p WHERE m.type = 'table'"),
                                           {});
                for (const QVariantList& row : columns.rows)
                    (row[1].toString().contains(text) ? m_textColumns : other).insert(row[0].toString().toUpper());
                m_textColumns -= other;
                m_textColumnsVersion = version;
            }
        }
        return m_textColumns.contains(column.toUpper());
    };
}

EmulatedResult TsqlEmulator::query(const QString& sqliteSql, const QVariantList& values, int* changes)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = sqliteSql.toUtf8();
    // Only the first statement of sqliteSql is prepared. A prepare error throws the message with
    // the SQL appended.
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK)
        throw errorOf(m_db) + QStringLiteral(" [") + sqliteSql + u']';
    EmulatedResult r;
    // Whitespace or a comment alone prepares to no statement and gives an empty result.
    if (!st)
        return r;
    // A mismatch between value count and parameter count throws before anything is bound or run.
    if (sqlite3_bind_parameter_count(st) != values.size()) {
        sqlite3_finalize(st);
        throw QStringLiteral("COUNT field incorrect or syntax error");
    }
    for (int i = 0; i < values.size(); ++i)
        bindOne(st, i + 1, values[i]);
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        const char* decl = sqlite3_column_decltype(st, i);
        QString declared = decl ? QString::fromUtf8(decl) : QString();
        const char* table = sqlite3_column_table_name(st, i);
        const char* column = sqlite3_column_origin_name(st, i);
        // A column taken straight from a table reports the type ALTER COLUMN recorded, if there is
        // one. Expressions have no origin and keep their declared type.
        if (table && column && !m_altered.isEmpty())
            declared = m_altered.value(QString::fromUtf8(table).toUpper() + u'.' + QString::fromUtf8(column).toUpper(),
                                       declared);
        r.columns.append({QString::fromUtf8(sqlite3_column_name(st, i)), declared});
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVariantList row;
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: row << qlonglong(sqlite3_column_int64(st, i)); break;
            case SQLITE_FLOAT: row << sqlite3_column_double(st, i); break;
            case SQLITE_BLOB:
                row << QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
                break;
            case SQLITE_NULL: row << QVariant(); break;
            default:
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
            }
        }
        r.rows.append(row);
    }
    sqlite3_finalize(st);
    // Any step result other than DONE, such as a constraint failure, throws.
    if (rc != SQLITE_DONE)
        throw errorOf(m_db);
    if (changes)
        *changes = n ? -1 : sqlite3_changes(m_db);
    return r;
}

void TsqlEmulator::runOne(const QString& statement, const QVariantList& values, EmulatedBatch& batch)
{
    // Session options: the file underneath counts no rows for the client and
    // keeps its dates as ISO text.
    static const RE sessionOption(
        QStringLiteral(R"(^SET\s+(NOCOUNT\s+(ON|OFF)|DATEFORMAT\s+ymd|LOCK_TIMEOUT\s+-?\d+|)"
                       R"(TRANSACTION\s+ISOLATION\s+LEVEL\s+(SNAPSHOT|READ\s+COMMITTED))$)"),
        CI);
    static const RE allowSnapshot(
        QStringLiteral(R"(^ALTER\s+DATABASE\s+\[?KELVO\]?\s+SET\s+ALLOW_SNAPSHOT_ISOLATION\s+(ON|OFF)$)"), CI);
    static const RE guard(QStringLiteral(R"(^if\s+(not\s+)?exists\s*\()"), CI);
    static const RE createTable(QStringLiteral(R"(^CREATE\s+TABLE\b)"), CI);
    static const RE identity(QStringLiteral(R"(\bint\s+IDENTITY\s*\(\s*1\s*,\s*1\s*\))"), CI);
    static const RE addConstraint(QStringLiteral(R"(^ALTER\s+TABLE\s+\S+\s+ADD\s+CONSTRAINT\b)"), CI);
    static const RE alterColumn(QStringLiteral(R"(^ALTER\s+TABLE\s+(\S+)\s+ALTER\s+COLUMN\s+(\w+)\s+(\w+(?:\s*\([^)]*\))?))"), CI);
    static const RE addColumn(QStringLiteral(R"(^(ALTER\s+TABLE\s+\S+\s+ADD)\s+(?!COLUMN\b))"), CI);
    static const RE withValues(QStringLiteral(R"(\s+WITH\s+VALUES\s*$)"), CI);
    // DROP INDEX [table].[index], or DROP INDEX [index] ON [table].
    static const RE dropIndex(QStringLiteral(
        R"(^DROP\s+INDEX\s+(?:\[?(\w+)\]?\.\[?(\w+)\]?|\[?(\w+)\]?\s+ON\s+(\S+))\s*$)"), CI);
    static const RE createIndex(QStringLiteral(
        R"(^CREATE\s+(?:UNIQUE\s+)?(?:NONCLUSTERED\s+|CLUSTERED\s+)?INDEX\s+\[?(\w+)\]?\s+ON\s+(\S+)\s*\(([^)]*)\))"), CI);

    // These options are accepted and do nothing.
    if (sessionOption.match(statement).hasMatch())
        return;
    if (const auto m = allowSnapshot.match(statement); m.hasMatch()) {
        // Recorded only when a state pointer was given; sys_databases reads it through
        // KF_SNAPSHOT_STATE.
        if (snapshotIsolationState)
            *snapshotIsolationState = m.captured(1).compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        return;
    }
    // A table renamed (tests break a report's reading so).
    static const RE rename(QStringLiteral(R"(^EXEC(?:UTE)?\s+sp_rename\s+'(\w+)'\s*,\s*'(\w+)'$)"), CI);
    if (const auto m = rename.match(statement); m.hasMatch()) {
        // The names are spliced in unquoted; the pattern admits only word characters.
        query(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(m.captured(1), m.captured(2)), {});
        return;
    }
    if (const auto m = guard.match(statement); m.hasMatch()) {
        // capturedEnd is just past the '(' that the guard pattern ends with, so open is that
        // parenthesis.
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = closingParen(statement, open);
        if (close < 0)
            throw QStringLiteral("Incorrect syntax near '('.");
        const QString test = statement.mid(open + 1, close - open - 1);
        const int testMarks = countMarks(test);
        // The leading values belong to the test and the rest to the guarded statement. For IF NOT
        // EXISTS (SELECT 1 FROM T WHERE id = ?) INSERT INTO T VALUES (?, ?) with three values, the
        // first goes to the test and the other two to the insert.
        const bool found = !query(toSqlite(test, textColumn()), values.mid(0, testMarks)).rows.isEmpty();
        // Runs the rest when rows were found and there is no NOT, or none were found and there is
        // one. Recursion handles a guard nested inside another.
        if (found != m.hasCaptured(1))
            runOne(statement.mid(close + 1).trimmed(), values.mid(testMarks), batch);
        return;
    }
    if (addConstraint.match(statement).hasMatch())
        return; // SQLite takes its keys only inside CREATE TABLE
    if (const auto m = alterColumn.match(statement); m.hasMatch()) {
        // The new type goes into both kf_altered and m_altered, but the SQLite column keeps its
        // old declaration. rowsAffected becomes 0.
        const QString table = m.captured(1).remove(u'[').remove(u']');
        query(QStringLiteral("INSERT OR REPLACE INTO main.kf_altered VALUES (?, ?, ?)"),
              {table, m.captured(2), m.captured(3)});
        m_altered.insert((bareName(table) + u'.' + m.captured(2)).toUpper(), m.captured(3));
        batch.rowsAffected = 0;
        return;
    }
    if (const auto m = createIndex.match(statement); m.hasMatch()) {
        const QString table = bareName(m.captured(2));
        // Index names get their table as a prefix, since SQLite's index names are shared by the
        // whole database: IX on T becomes T__IX, which sysindexes strips again.
        query(QStringLiteral("CREATE INDEX [%1__%2] ON %1 (%3)").arg(table, m.captured(1), m.captured(3)), {});
        return;
    }
    if (const auto m = dropIndex.match(statement); m.hasMatch()) {
        // The two spellings fill different groups: [T].[IX] sets groups 1 and 2, and IX ON T sets
        // 3 and 4. Either way the SQLite name is T__IX.
        const QString table = bareName(m.captured(1).isEmpty() ? m.captured(4) : m.captured(1));
        const QString index = m.captured(1).isEmpty() ? m.captured(3) : m.captured(2);
        query(QStringLiteral("DROP INDEX [%1__%2]").arg(table, index), {});
        return;
    }
    // Text columns compare as the database's Turkish_CI_AS does: letter case
    // and trailing blanks do not count.
    static const RE textType(QStringLiteral(R"(\b(n?varchar|n?char|n?text)\b(\s*\(\s*(?:\d+|max)\s*\))?)"), CI);
    QString sql = statement;
    // int IDENTITY(1,1) becomes INTEGER, text types get the TURKISH collation, and amount types
    // get the exact suffix: price money becomes price money_BLOB.
    if (createTable.match(sql).hasMatch()) {
        sql.replace(identity, QStringLiteral("INTEGER"));
        sql.replace(textType, QStringLiteral("\\1\\2 COLLATE TURKISH"));
        sql.replace(amountType, QStringLiteral("\\1") + kExactSuffix + QStringLiteral("\\2"));
    }
    // ADD without COLUMN gets it, as SQLite requires, and a trailing WITH VALUES is dropped. The
    // type is rewritten as in CREATE TABLE.
    if (addColumn.match(sql).hasMatch()) {
        sql.replace(addColumn, QStringLiteral("\\1 COLUMN "));
        sql.replace(withValues, QString());
        sql.replace(textType, QStringLiteral("\\1\\2 COLLATE TURKISH"));
        sql.replace(amountType, QStringLiteral("\\1") + kExactSuffix + QStringLiteral("\\2"));
    }
    int changes = -1;
    // Result sets are appended in order. A statement without columns overwrites rowsAffected, so
    // the last such statement of the batch decides it.
    EmulatedResult r = query(toSqlite(sql, textColumn()), values, &changes);
    if (!r.columns.isEmpty())
        batch.results.append(r);
    else
        batch.rowsAffected = changes;
}

EmulatedBatch TsqlEmulator::run(const QString& sql, const QVariantList& values)
{
    EmulatedBatch batch;
    // A test's fault injected beneath the server (a failing write) is written
    // in SQLite's trigger language and goes to the file as it is.
    static const RE trigger(QStringLiteral(R"(^\s*(CREATE|DROP)\s+TRIGGER\b)"), CI);
    // A trigger is neither translated nor split, since the semicolons in its BEGIN ... END body
    // sit at depth 0, where splitBatch would cut.
    if (trigger.match(sql).hasMatch()) {
        query(sql, values);
        return batch;
    }
    int used = 0;
    // used walks through the values: each statement takes as many as it has '?' markers. For three
    // values and statements with 2 and 1 markers, the first takes values 0 and 1 and the second
    // takes value 2.
    for (const auto& [statement, marks] : splitBatch(sql)) {
        runOne(statement, values.mid(used, marks), batch);
        used += marks;
    }
    return batch;
}

} // namespace kf::test
