#include "platform/Dialect.h"
#include "platform/FloatAmount.h"
#include "platform/Connection.h"
#include "platform/DateText.h"
#include "platform/Select.h"
#include "platform/ServerForms.h"
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimeZone>
#include <iterator>

namespace kf {

namespace {

const QString kDateTimeText = QStringLiteral("yyyy-MM-dd HH:mm:ss");

constexpr ColumnTypeName kColumnTypes[] = {
    {ColType::Int, "int", ColumnTypeName::None},
    {ColType::BigInt, "bigint", ColumnTypeName::None},
    {ColType::SmallInt, "smallint", ColumnTypeName::None},
    {ColType::TinyInt, "tinyint", ColumnTypeName::None},
    {ColType::Bit, "bit", ColumnTypeName::None},
    {ColType::Varchar, "varchar", ColumnTypeName::Length},
    {ColType::NVarchar, "nvarchar", ColumnTypeName::Length},
    {ColType::Char, "char", ColumnTypeName::Length},
    {ColType::Numeric, "numeric", ColumnTypeName::PrecisionScale},
    {ColType::Float, "float", ColumnTypeName::None},
    {ColType::DateTime, "datetime", ColumnTypeName::None},
    {ColType::Text, "text", ColumnTypeName::None},
    {ColType::NText, "ntext", ColumnTypeName::None},
    {ColType::Image, "image", ColumnTypeName::None},
};

QString sized(const QString& name, int size, int scale, ColumnTypeName::Sizes sizes)
{
    switch (sizes) {
    case ColumnTypeName::None: return name;
    case ColumnTypeName::Length: return QStringLiteral("%1(%2)").arg(name).arg(size);
    case ColumnTypeName::PrecisionScale: return QStringLiteral("%1(%2,%3)").arg(name).arg(size ? size : 18).arg(scale);
    }
    return name;
}

// "varchar(60)" → ("varchar", 60, 0); "numeric(18,2)" → ("numeric", 18, 2).
void splitDeclaredType(const QString& declared, CatalogueColumn& c)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*([A-Za-z_ ]+?)\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)"));
    const auto m = re.match(declared);
    if (!m.hasMatch())
        return;
    const ColumnTypeName* t = columnTypeNamed(m.captured(1));
    const int first = m.captured(2).toInt();
    if (t && t->sizes == ColumnTypeName::Length) {
        c.length = first;
    } else {
        c.precision = first;
        c.scale = m.captured(3).toInt();
    }
}

} // namespace

const ColumnTypeName& columnTypeName(ColType type)
{
    for (const ColumnTypeName& t : kColumnTypes)
        if (t.type == type)
            return t;
    return kColumnTypes[0];
}

const ColumnTypeName* columnTypeNamed(QStringView name)
{
    for (const ColumnTypeName& t : kColumnTypes)
        if (name.trimmed().compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

std::unique_ptr<Dialect> Dialect::create(BackEnd backEnd)
{
    if (backEnd == BackEnd::Sqlite)
        return std::make_unique<SqliteDialect>(false);
    return std::make_unique<SqlServerDialect>();
}

// ---- the shared database's answers -----------------------------------------

QString Dialect::nolock() const { return tableHint(TableRead::Dirty); }

QString Dialect::yearOf(const QString& column) const { return QStringLiteral("YEAR(%1)").arg(column); }

QString Dialect::dateLiteral(const QDateTime& value) const
{
    // ISO 8601 with its "T": the server reads it the same under every
    // DATEFORMAT and language (an ODBC escape reaches it as plain
    // 'yyyy-MM-dd HH:mm:ss', which a Turkish session reads year-day-month).
    return u'\'' + value.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) + u'\'';
}

QString Dialect::likeIgnoringCase(const QString& column, const QString& placeholder) const
{
    return QStringLiteral("%1 LIKE %2 ESCAPE '\\'").arg(column, placeholder);
}

QString Dialect::moneySum(const QString& expression) const
{
    return QStringLiteral("SUM(") + expression + u')';
}

QString Dialect::byteLength(const QString& expression) const
{
    return QStringLiteral("DATALENGTH(") + expression + u')';
}

QString Dialect::byteRange(const QString& expression, const QString& start, const QString& count) const
{
    // Taken as the max type, whatever the column is declared (image,
    // varbinary(max)), the part is as long as asked.
    return QStringLiteral("SUBSTRING(CAST(") + expression + QStringLiteral(" AS varbinary(max)), ") + start
         + QStringLiteral(", ") + count + u')';
}

QString Dialect::likePattern(const QString& typed, LikeMatch match)
{
    QString p;
    for (const QChar ch : typed) {
        // "[" is a wildcard on SQL Server; both back ends take "\x" as x.
        if (ch == u'\\' || ch == u'%' || ch == u'_' || ch == u'[')
            p += u'\\';
        p += ch;
    }
    if (match == LikeMatch::Whole)
        return p;
    return (match == LikeMatch::Contains ? QStringLiteral("%") : QString()) + p + u'%';
}

QString Dialect::insertReturningIdentity(const QString& insertSql) const
{
    // SCOPE_IDENTITY() sees only this batch's own insert, where @@IDENTITY
    // would see a trigger's; without the insert's row count the identity is
    // the batch's first result.
    return QStringLiteral("SET NOCOUNT ON; ") + insertSql + QStringLiteral("; SELECT CAST(SCOPE_IDENTITY() AS BIGINT)");
}

QString Dialect::columnType(ColType type, int size, int scale) const
{
    const ColumnTypeName& t = columnTypeName(type);
    return sized(QLatin1String(t.name), size, scale, t.sizes);
}

QString Dialect::tableName(const QString& table) const { return QStringLiteral("[dbo].[%1]").arg(table); }

QString Dialect::quoteName(const QString& name) const { return u'[' + name + u']'; }

QString Dialect::nullability(bool notNull) const
{
    return notNull ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL");
}

QString Dialect::identityColumn(const QString& name) const
{
    return quoteName(name) + QStringLiteral(" int IDENTITY(1,1) NOT NULL");
}

namespace {

QString columnGuard(const QString& column, int tableId)
{
    return QStringLiteral("(select 1 from syscolumns where name = '") + column + QStringLiteral("' AND id = ")
        + QString::number(tableId) + u')';
}

QString widthGuard(const QString& column, int tableId, const QString& test)
{
    return QStringLiteral("if exists (select 1 from  syscolumns where  name = '") + column
        + QStringLiteral("' AND id = ") + QString::number(tableId) + test + u')';
}

// A day of a date in the list of indexes, which names it as the server's
// statements do ("cast(X as date)"); the column is the first capture.
const QRegularExpression& indexedDay()
{
    static const QRegularExpression day(QStringLiteral(R"(\bcast\s*\(\s*\[?(\w+)\]?\s+as\s+date\s*\))"),
                                        QRegularExpression::CaseInsensitiveOption);
    return day;
}

QString createIndexPart(const QString& table, const QString& index, const QString& columns)
{
    // The server indexes no expression: a day of a date is served by the
    // stored date.
    QString stored = columns;
    stored.replace(indexedDay(), QStringLiteral("[\\1]"));
    // A column the index holds already (the stored date after its day)
    // would be named twice, which the server refuses.
    static const QRegularExpression named(QStringLiteral(R"(^\[?(\w+)\]?)"));
    QStringList kept, names;
    for (const QString& part : stored.split(u',')) {
        const QString name = named.match(part.trimmed()).captured(1).toUpper();
        if (!name.isEmpty() && names.contains(name))
            continue;
        names << name;
        kept << part.trimmed();
    }
    if (kept.size() != stored.count(u',') + 1)
        stored = kept.join(QStringLiteral(", "));
    return QStringLiteral(" CREATE NONCLUSTERED INDEX [") + index + QStringLiteral("] ON [dbo].[") + table
        + QStringLiteral("] (") + stored + u')';
}

} // namespace

QString Dialect::addColumnSql(const QString& table, int tableId, const QString& column, const QString& type,
                              const QString& extra) const
{
    return QStringLiteral("if not exists ") + columnGuard(column, tableId) + QStringLiteral(" ALTER TABLE ") + table
        + QStringLiteral(" ADD ") + column + u' ' + type + u' ' + extra;
}

QString Dialect::addColumnWithDefaultSql(const QString& table, int tableId, const QString& column,
                                         const QString& type, const QString& nullability,
                                         const QString& defaultValue) const
{
    return QStringLiteral("if not exists ") + columnGuard(column, tableId) + QStringLiteral(" ALTER TABLE ") + table
        + QStringLiteral(" ADD ") + column + u' ' + type + u' ' + nullability + QStringLiteral(" DEFAULT ")
        + defaultValue + QStringLiteral(" WITH VALUES");
}

QString Dialect::alterVarcharSql(const QString& table, int tableId, const QString& column, int oldLength,
                                 int newLength, const QString& extra) const
{
    return widthGuard(column, tableId, QStringLiteral(" and length = ") + QString::number(oldLength))
        + QStringLiteral(" ALTER TABLE ") + table + QStringLiteral(" ALTER COLUMN ") + column
        + QStringLiteral(" varchar(") + QString::number(newLength) + QStringLiteral(") ") + extra;
}

QString Dialect::alterNumericSql(const QString& table, int tableId, const QString& column, int oldPrecision,
                                 int oldScale, int newPrecision, int newScale, const QString& extra) const
{
    return widthGuard(column, tableId,
                      QStringLiteral(" and xprec = ") + QString::number(oldPrecision)
                          + QStringLiteral(" and xscale = ") + QString::number(oldScale))
        + QStringLiteral(" ALTER TABLE ") + table + QStringLiteral(" ALTER COLUMN ") + column
        + QStringLiteral(" numeric(") + QString::number(newPrecision) + u',' + QString::number(newScale)
        + QStringLiteral(") ") + extra;
}

QString Dialect::alterIntToBigintSql(const QString& table, int tableId, const QString& column,
                                     const QString& extra) const
{
    // Only a column still of type int: one already widened is left alone.
    return widthGuard(column, tableId, QStringLiteral(" and xusertype = (select xusertype from systypes where name = 'int')"))
        + QStringLiteral(" ALTER TABLE ") + table
        + QStringLiteral(" ALTER COLUMN ") + column + QStringLiteral(" bigint ") + extra;
}

QStringList Dialect::createIndexSql(const QString& table, const QString& index, const QString& columns) const
{
    // The current form with the index options, and the older form for
    // servers that lack sys.indexes or those options.
    return {QStringLiteral("if not exists (select 1 from sys.indexes where type > 0 and name = '") + index
                + QStringLiteral("' and object_name(object_id) = '") + table + QStringLiteral("')")
                + createIndexPart(table, index, columns)
                + QStringLiteral(" WITH (PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, SORT_IN_TEMPDB = OFF, "
                                 "IGNORE_DUP_KEY = OFF, DROP_EXISTING = OFF, ONLINE = OFF, ALLOW_ROW_LOCKS  = ON, "
                                 "ALLOW_PAGE_LOCKS  = ON) ON [PRIMARY]"),
            QStringLiteral("if not exists (select name from sysindexes where name = '") + index
                + QStringLiteral("' and object_name(id) = '") + table + QStringLiteral("')")
                + createIndexPart(table, index, columns) + QStringLiteral(" ON [PRIMARY]")};
}

QString Dialect::dropIndexSql(const QString& table, const QString& index) const
{
    return QStringLiteral("if exists (select name from sysindexes where name = '") + index
        + QStringLiteral("' and id = object_id('") + table + QStringLiteral("')) DROP INDEX [") + index
        + QStringLiteral("] ON [dbo].[") + table + u']';
}

QList<CatalogueTable> Dialect::tables(Connection& c) const
{
    QList<CatalogueTable> out;
    QSqlQuery q = c.query(QStringLiteral("SELECT name, id FROM sysobjects WHERE type = 'U'"));
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toInt()});
    return out;
}

QList<CatalogueColumn> Dialect::columns(Connection& c, const QString& table) const
{
    QString sql = QStringLiteral(
        "SELECT o.name, c.name, t.name, c.length, c.xprec, c.xscale "
        "FROM sysobjects o JOIN syscolumns c ON c.id = o.id "
        "LEFT JOIN systypes t ON t.xusertype = c.xusertype "
        "WHERE o.type = 'U'");
    QVariantMap params;
    if (!table.isEmpty()) {
        sql += QStringLiteral(" AND o.id = OBJECT_ID(:T)");
        params.insert(QStringLiteral("T"), table);
    }
    sql += QStringLiteral(" ORDER BY o.name, c.colid");
    QList<CatalogueColumn> out;
    QSqlQuery q = c.query(sql, params);
    while (q.next()) {
        CatalogueColumn col;
        col.table = q.value(0).toString();
        col.name = q.value(1).toString();
        const QString type = q.value(2).toString().toLower();
        col.length = q.value(3).toInt();
        col.precision = q.value(4).toInt();
        col.scale = q.value(5).toInt();
        col.declaredType = type;
        if (type == u"numeric" || type == u"decimal")
            col.declaredType += QStringLiteral("(%1,%2)").arg(col.precision).arg(col.scale);
        else if (type.endsWith(u"char") || type.endsWith(u"binary"))
            col.declaredType += QStringLiteral("(%1)").arg(type.startsWith(u'n') && col.length > 0 ? col.length / 2 : col.length);
        out.append(col);
    }
    return out;
}

QList<CatalogueIndex> Dialect::indexes(Connection& c) const
{
    QList<CatalogueIndex> out;
    QSqlQuery q = c.query(QStringLiteral("SELECT o.name, i.name FROM sysindexes i JOIN sysobjects o ON o.id = i.id "
                                         "WHERE o.type = 'U' AND i.name IS NOT NULL"));
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

bool Dialect::tableExists(Connection& c, const QString& table) const
{
    return c.scalar(QStringLiteral("select 1 from sysobjects where id = object_id(:T) and type in ('U','V')"),
                    {{QStringLiteral("T"), table}}).isValid();
}

bool Dialect::columnExists(Connection& c, const QString& table, const QString& column) const
{
    return c.scalar(QStringLiteral("select 1 from syscolumns where name = :C and id = object_id(:T)"),
                    {{QStringLiteral("T"), table}, {QStringLiteral("C"), column}}).isValid();
}

bool Dialect::indexExists(Connection& c, const QString& table, const QString& index) const
{
    return c.scalar(QStringLiteral("select 1 from sysindexes where name = :I and id = object_id(:T)"),
                    {{QStringLiteral("T"), table}, {QStringLiteral("I"), indexName(table, index)}}).isValid();
}

QVariant Dialect::bindDateTime(const QDateTime& value) const
{
    if (!value.isValid())
        return QVariant(QMetaType::fromType<QDateTime>());
    return value;
}

QVariant Dialect::bindMoney(Money value) const
{
    // Text converts to numeric exactly on the server; a double would not.
    return value.toString(4);
}

std::optional<Money> Dialect::readMoney(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return amountOfDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return Money::fromInt(value.toLongLong());
    case QMetaType::Bool:
        return Money::fromInt(value.toBool() ? 1 : 0);
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    const QString text = value.toString();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (auto m = Money::parse(text))
        return m;
    // Drivers may answer in exponent form ("1.5e+06").
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (ok)
        return amountOfDouble(d);
    return std::nullopt;
}

QDateTime Dialect::readDateTime(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    QDate date;
    QTime time;
    if (parseStoredDateTime(text, date, time))
        return QDateTime(date, time);
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
                          "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        QDateTime dt = QDateTime::fromString(text, QLatin1String(f));
        if (dt.isValid())
            return dt;
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

QDateTime Dialect::readUtcDateTime(const QVariant& value) const
{
    // A driver, like readDateTime, makes a local time of the stored digits:
    // one the zone may not have (the hour daylight saving skips), whose date
    // and time are kept all the same.
    const QDateTime dt = value.typeId() == QMetaType::QDateTime ? value.toDateTime() : readDateTime(value);
    if (dt.timeSpec() != Qt::LocalTime)
        return dt.isValid() ? dt.toUTC() : QDateTime();
    if (!dt.date().isValid() || !dt.time().isValid())
        return {};
    return QDateTime(dt.date(), dt.time(), QTimeZone::utc());
}

bool Dialect::holdsInt64(const QString& declaredType) const
{
    static const QRegularExpression wide(QStringLiteral(R"(^(BIGINT|(NUMERIC|DECIMAL)\s*\(\s*(19|[2-3][0-9])\s*(,\s*0\s*)?\))$)"));
    return wide.match(declaredType.trimmed().toUpper()).hasMatch();
}

bool SqliteDialect::holdsInt64(const QString& declaredType) const
{
    // Every column whose declared type names INT has integer affinity.
    return declaredType.contains(QLatin1String("INT"), Qt::CaseInsensitive);
}

bool Dialect::isMoneyType(const QString& declaredType) const
{
    const QString t = declaredType.trimmed().toUpper();
    if (t.startsWith(u"MONEY") || t.startsWith(u"SMALLMONEY"))
        return true;
    if (!(t.startsWith(u"NUMERIC") || t.startsWith(u"DECIMAL")))
        return false;
    // numeric(p,s) with at most four decimals is an amount; more decimals
    // (exchange rates, ratios) stay decimals.
    const qsizetype comma = t.indexOf(u',');
    if (comma < 0)
        return true;
    const int scale = t.mid(comma + 1).remove(u')').trimmed().toInt();
    return scale <= 4;
}

// ---- SQL Server -------------------------------------------------------------

QString SqlServerDialect::databaseWarning(Connection& c) const
{
    // Text columns are varchar: only the database's code page decides which
    // letters they can hold, and Turkish needs 1254.
    QSqlQuery q = c.query(QStringLiteral(
        "SELECT CAST(DATABASEPROPERTYEX(DB_NAME(), 'Collation') AS varchar(128)), "
        "CAST(COLLATIONPROPERTY(CAST(DATABASEPROPERTYEX(DB_NAME(), 'Collation') AS varchar(128)), 'CodePage') AS int)"));
    if (!q.next())
        return {};
    const QString collation = q.value(0).toString();
    const int codePage = q.value(1).toInt();
    q.finish();
    if (codePage == 1254)
        return {};
    return QStringLiteral("UYARI: Veritabanının harf düzeni %1 (kod sayfası %2). Türkçe harfler (İ, ı, Ş, ş, Ğ, ğ) "
                          "bu veritabanında saklanamaz; kaydedilen metinlerde bu harfler kaybolur ya da başka "
                          "harflere dönüşür. Veritabanının harf düzeni Turkish_CI_AS (kod sayfası 1254) olmalıdır.")
        .arg(collation.isEmpty() ? QStringLiteral("?") : collation)
        .arg(codePage);
}

// ---- SQLite ------------------------------------------------------------------

SqliteDialect::SqliteDialect(bool ownFunctions) : m_ownFunctions(ownFunctions)
{
    // Through another driver (ODBC in tests) the connection has no collation
    // of ours: text compares and sorts as the column does.
    const QString turkish = ownFunctions ? QStringLiteral(" COLLATE TURKISH") : QString();
    m_forms.dirtyRead.clear();
    m_forms.readForUpdate.clear();
    m_forms.heldRead.clear();
    m_forms.topAfterSelect = false;
    m_forms.ifNull = QStringLiteral("IFNULL(%1, %2)");
    m_forms.textJoin = QStringLiteral(" || ");
    m_forms.textCollation = turkish;
    m_forms.textOrder = turkish;
    // A stored date is text ("yyyy-MM-dd HH:mm:ss"): date() is its day, as
    // text that sorts and compares as the day does; "cast(x as date)" would
    // read the text as a number, the year.
    m_forms.day = QStringLiteral("date(%1)");
    m_forms.dayStart = QStringLiteral("datetime(date(%1))");
    m_forms.left = QStringLiteral("substr(%1, 1, %2)");
}

QString SqliteDialect::unreadableForm(const QString& sql) const { return serverOnlyForm(sql); }

QString SqliteDialect::yearOf(const QString& column) const
{
    return QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(column);
}

QString SqliteDialect::dateLiteral(const QDateTime& value) const
{
    return u'\'' + value.toString(kDateTimeText) + u'\'';
}

QString SqliteDialect::likeIgnoringCase(const QString& column, const QString& placeholder) const
{
    // LIKE folds only ASCII letters here: both sides go to Turkish capitals.
    if (!m_ownFunctions)
        return Dialect::likeIgnoringCase(column, placeholder);
    return QStringLiteral("TR_UPPER(%1) LIKE TR_UPPER(%2) ESCAPE '\\'").arg(column, placeholder);
}

QString SqliteDialect::moneySum(const QString& expression) const
{
    // Through another driver (ODBC in tests) the connection has no functions of ours.
    if (!m_ownFunctions)
        return Dialect::moneySum(expression);
    return QStringLiteral("MONEY_SUM(") + expression + u')';
}

QString Dialect::bytesInPlace(const QString&) const { return {}; }

QString SqliteDialect::byteLength(const QString& expression) const
{
    return QStringLiteral("length(") + expression + u')';
}

QString SqliteDialect::bytesInPlace(const QString& sizePlaceholder) const
{
    return QStringLiteral("zeroblob(") + sizePlaceholder + u')';
}

QString SqliteDialect::byteRange(const QString& expression, const QString& start, const QString& count) const
{
    return QStringLiteral("substr(") + expression + QStringLiteral(", ") + start + QStringLiteral(", ") + count + u')';
}

QString SqliteDialect::columnType(ColType type, int size, int scale) const
{
    switch (type) {
    case ColType::Numeric:
        // Amounts (four decimals or fewer) get a type without affinity, so
        // that an amount stored as exact text stays text; see bindMoney().
        if (scale <= 4)
            return QStringLiteral("DECIMAL_BLOB(%1,%2)").arg(size ? size : 18).arg(scale);
        break;
    case ColType::Image:
        return QStringLiteral("BLOB");
    default:
        break;
    }
    return Dialect::columnType(type, size, scale);
}

QString SqliteDialect::nullability(bool notNull) const { return notNull ? QStringLiteral(" NOT NULL") : QString(); }

QString SqliteDialect::identityColumn(const QString& name) const
{
    return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
}

QString SqliteDialect::indexName(const QString& table, const QString& name) const { return table + u'_' + name; }

QString SqliteDialect::addColumnSql(const QString& table, int, const QString& column, const QString& type,
                                    const QString& extra) const
{
    // The extra texts of the list ("null", "null default 0") are SQLite too.
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3 %4").arg(table, column, type, extra).trimmed();
}

QString SqliteDialect::addColumnWithDefaultSql(const QString& table, int, const QString& column, const QString& type,
                                               const QString& nullability, const QString& defaultValue) const
{
    // Existing rows take the default of an added column, as WITH VALUES does.
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3 %4 DEFAULT %5").arg(table, column, type, nullability, defaultValue);
}

QStringList SqliteDialect::createIndexSql(const QString& table, const QString& index, const QString& columns) const
{
    // A day of a date is SQLite's own date(), which the sqlite3 tool knows
    // as well.
    QString own = columns;
    own.replace(indexedDay(), QStringLiteral("date(\\1)"));
    return {QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)").arg(index, table, own)};
}

QString SqliteDialect::dropIndexSql(const QString&, const QString& index) const
{
    return QStringLiteral("DROP INDEX IF EXISTS ") + index;
}

QString SqliteDialect::repairIndexSql(const QString& table, const QString& column, const QString& condition) const
{
    // Holds only the rows still to repair, so it is empty once they are and
    // writes of ordinary rows never touch it.
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1_%2_ONARIM ON %1 (%2) WHERE %3").arg(table, column, condition);
}

QList<CatalogueTable> SqliteDialect::tables(Connection& c) const
{
    QList<CatalogueTable> out;
    QSqlQuery q = c.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    while (q.next())
        out.append({q.value(0).toString(), 0});
    return out;
}

QList<CatalogueColumn> SqliteDialect::columns(Connection& c, const QString& table) const
{
    // Every table's columns in one statement through the table-valued pragma.
    QString sql = QStringLiteral("SELECT m.name, p.name, p.type FROM sqlite_master AS m "
                                 "JOIN pragma_table_info(m.name) AS p "
                                 "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%'");
    QVariantMap params;
    if (!table.isEmpty()) {
        sql += QStringLiteral(" AND m.name = :T COLLATE NOCASE");
        params.insert(QStringLiteral("T"), table);
    }
    QList<CatalogueColumn> out;
    // The tables by their names as stored: any order serves, no language's.
    QSqlQuery q = c.query(sql + QStringLiteral(" ORDER BY m.name COLLATE BINARY, p.cid"), params);
    while (q.next()) {
        CatalogueColumn col;
        col.table = q.value(0).toString();
        col.name = q.value(1).toString();
        col.declaredType = q.value(2).toString();
        splitDeclaredType(col.declaredType, col);
        out.append(col);
    }
    return out;
}

QList<CatalogueIndex> SqliteDialect::indexes(Connection& c) const
{
    QList<CatalogueIndex> out;
    QSqlQuery q = c.query(QStringLiteral("SELECT tbl_name, name FROM sqlite_master WHERE type = 'index'"));
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

bool SqliteDialect::tableExists(Connection& c, const QString& table) const
{
    return c.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = :T COLLATE NOCASE"),
                    {{QStringLiteral("T"), table}}).isValid();
}

bool SqliteDialect::columnExists(Connection& c, const QString& table, const QString& column) const
{
    return c.scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(:T) WHERE name = :C COLLATE NOCASE"),
                    {{QStringLiteral("T"), table}, {QStringLiteral("C"), column}}).isValid();
}

bool SqliteDialect::indexExists(Connection& c, const QString& table, const QString& index) const
{
    return c.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND tbl_name = :T COLLATE NOCASE "
                                   "AND (name = :I COLLATE NOCASE OR name = :J COLLATE NOCASE)"),
                    {{QStringLiteral("T"), table}, {QStringLiteral("I"), index},
                     {QStringLiteral("J"), indexName(table, index)}}).isValid();
}

QVariant SqliteDialect::bindDateTime(const QDateTime& value) const
{
    if (!value.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return value.toString(kDateTimeText);
}

// SQLite has no exact decimal type. An amount is stored as a REAL whenever
// the double, written back with the 15 significant digits that SQLite (and
// its ODBC driver) print, gives the same amount again; that holds for every
// amount below 10^11 with four decimals, i.e. every amount an office sees, and
// keeps SUM(), comparisons with numbers and ORDER BY working in SQL. Larger
// amounts (16 or more significant digits, such as 99999999999999.99) would
// lose their last digits in a double; they are stored as exact text instead,
// which the amount columns keep because their declared type (DECIMAL_BLOB)
// has no affinity. Such rows still add up in SUM() (through a double) and
// read back exactly; only comparing two of them inside SQL is textual.
// Scaled integers were rejected: every SUM() and every comparison with a
// literal in the SQL texts would silently be off by a factor of 10 000.
QVariant SqliteDialect::bindMoney(Money value) const
{
    const double d = value.toDouble();
    if (Money::parse(QString::number(d, 'g', 15)) == value)
        return d;
    return value.toString(4);
}

QString SqliteDialect::stopWaitingForDisk(Connection& c) const
{
    // NORMAL: with the write-ahead log a commit keeps the file whole but
    // syncs only at the log's checkpoints; FULL (2) and EXTRA (3) sync at
    // every commit.
    constexpr int normal = 1;
    const int level = c.scalar(QStringLiteral("PRAGMA synchronous")).toInt();
    if (level <= normal)
        return {};
    c.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    return QStringLiteral("PRAGMA synchronous = %1").arg(level);
}

} // namespace kf
