#include "platform/Dialect.h"
#include "platform/Connection.h"
#include "platform/DateText.h"
#include "platform/SqlTranslate.h"
#include <QLocale>
#include <QSqlQuery>

namespace kf {

namespace {
const QString kDateTimeText = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

// ---- shared ---------------------------------------------------------------

std::optional<Money> Dialect::readMoney(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Money::fromDouble(value.toDouble());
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
    if (value.canConvert<Money>() && value.metaType() == QMetaType::fromType<Money>())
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
        return Money::fromDouble(d);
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

// ---- SQLite ---------------------------------------------------------------

QString SqliteDialect::translate(const QString& sql) const { return translateToSqlite(sql); }

QString SqliteDialect::yearOf(const QString& column) const
{
    return QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(column);
}

QString SqliteDialect::castDate(const QString& column) const { return QStringLiteral("date(%1)").arg(column); }

QString SqliteDialect::dateLiteral(const QDateTime& value) const
{
    return u'\'' + value.toString(kDateTimeText) + u'\'';
}

QString SqliteDialect::limit(int n) const { return QStringLiteral(" LIMIT %1").arg(n); }

QString SqliteDialect::now() const { return QStringLiteral("datetime('now','localtime')"); }

QString SqliteDialect::columnType(ColType type, int size, int scale) const
{
    switch (type) {
    case ColType::Int: return QStringLiteral("INT");
    case ColType::BigInt: return QStringLiteral("BIGINT");
    case ColType::SmallInt: return QStringLiteral("SMALLINT");
    case ColType::TinyInt: return QStringLiteral("TINYINT");
    case ColType::Bit: return QStringLiteral("BIT");
    case ColType::Varchar: return QStringLiteral("VARCHAR(%1)").arg(size);
    case ColType::NVarchar: return QStringLiteral("NVARCHAR(%1)").arg(size);
    case ColType::Char: return QStringLiteral("CHAR(%1)").arg(size);
    case ColType::Numeric:
        // Amounts (four decimals or fewer) get a type without affinity, so
        // that an amount stored as exact text stays text; see bindMoney().
        if (scale <= 4)
            return QStringLiteral("DECIMAL_BLOB(%1,%2)").arg(size ? size : 18).arg(scale);
        return QStringLiteral("NUMERIC(%1,%2)").arg(size ? size : 18).arg(scale);
    case ColType::Float: return QStringLiteral("FLOAT");
    case ColType::DateTime: return QStringLiteral("DATETIME");
    case ColType::Text: return QStringLiteral("TEXT");
    case ColType::NText: return QStringLiteral("NTEXT");
    case ColType::Image: return QStringLiteral("BLOB");
    case ColType::Identity: return QStringLiteral("INTEGER");
    }
    return {};
}

QString SqliteDialect::identityColumn(const QString& name) const
{
    return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
}

QString SqliteDialect::indexName(const QString& table, const QString& name) const { return table + u'_' + name; }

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

QList<QPair<QString, QString>> SqliteDialect::tableColumns(Connection& c, const QString& table) const
{
    QList<QPair<QString, QString>> out;
    QSqlQuery q = c.query(QStringLiteral("SELECT name, type FROM pragma_table_info(:T)"), {{QStringLiteral("T"), table}});
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return out;
}

QPair<QString, bool> SqliteDialect::keyOf(Connection& c, const QString& table) const
{
    QSqlQuery q = c.query(QStringLiteral("SELECT name, type FROM pragma_table_info(:T) WHERE pk > 0"), {{QStringLiteral("T"), table}});
    QPair<QString, bool> key;
    int count = 0;
    while (q.next()) {
        key = {q.value(0).toString(), q.value(1).toString().trimmed().toUpper() == u"INTEGER"};
        ++count;
    }
    return count == 1 ? key : QPair<QString, bool>();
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

// ---- SQL Server -----------------------------------------------------------

QString SqlServerDialect::yearOf(const QString& column) const { return QStringLiteral("YEAR(%1)").arg(column); }

QString SqlServerDialect::castDate(const QString& column) const { return QStringLiteral("cast(%1 as date)").arg(column); }

QString SqlServerDialect::dateLiteral(const QDateTime& value) const
{
    return QStringLiteral("{ts '") + value.toString(kDateTimeText) + QStringLiteral("'}");
}

QString SqlServerDialect::top(int n) const { return QStringLiteral("TOP %1 ").arg(n); }

QString SqlServerDialect::columnType(ColType type, int size, int scale) const
{
    switch (type) {
    case ColType::Int: return QStringLiteral("int");
    case ColType::BigInt: return QStringLiteral("bigint");
    case ColType::SmallInt: return QStringLiteral("smallint");
    case ColType::TinyInt: return QStringLiteral("tinyint");
    case ColType::Bit: return QStringLiteral("bit");
    case ColType::Varchar: return QStringLiteral("varchar(%1)").arg(size);
    case ColType::NVarchar: return QStringLiteral("nvarchar(%1)").arg(size);
    case ColType::Char: return QStringLiteral("char(%1)").arg(size);
    case ColType::Numeric: return QStringLiteral("numeric(%1, %2)").arg(size ? size : 18).arg(scale);
    case ColType::Float: return QStringLiteral("float");
    case ColType::DateTime: return QStringLiteral("datetime");
    case ColType::Text: return QStringLiteral("text");
    case ColType::NText: return QStringLiteral("ntext");
    case ColType::Image: return QStringLiteral("image");
    case ColType::Identity: return QStringLiteral("int IDENTITY(1,1)");
    }
    return {};
}

QString SqlServerDialect::identityColumn(const QString& name) const
{
    return name + QStringLiteral(" int IDENTITY(1,1) NOT NULL PRIMARY KEY");
}

bool SqlServerDialect::tableExists(Connection& c, const QString& table) const
{
    return c.scalar(QStringLiteral("select 1 from sysobjects where id = object_id(:T) and type in ('U','V')"),
                    {{QStringLiteral("T"), table}}).isValid();
}

bool SqlServerDialect::columnExists(Connection& c, const QString& table, const QString& column) const
{
    return c.scalar(QStringLiteral("select 1 from syscolumns where name = :C and id = object_id(:T)"),
                    {{QStringLiteral("T"), table}, {QStringLiteral("C"), column}}).isValid();
}

bool SqlServerDialect::indexExists(Connection& c, const QString& table, const QString& index) const
{
    return c.scalar(QStringLiteral("select 1 from sysindexes where name = :I and id = object_id(:T)"),
                    {{QStringLiteral("T"), table}, {QStringLiteral("I"), index}}).isValid();
}

QString SqlServerDialect::insertReturningIdentity(const QString& insertSql) const
{
    // SCOPE_IDENTITY() only sees the batch it runs in, and @@IDENTITY would
    // see a trigger's insert.
    return insertSql + QStringLiteral("; SELECT CAST(SCOPE_IDENTITY() AS BIGINT)");
}

QList<QPair<QString, QString>> SqlServerDialect::tableColumns(Connection& c, const QString& table) const
{
    QList<QPair<QString, QString>> out;
    QSqlQuery q = c.query(QStringLiteral(
        "SELECT c.name, t.name, c.max_length, c.precision, c.scale FROM sys.columns c "
        "JOIN sys.types t ON c.user_type_id = t.user_type_id WHERE c.object_id = OBJECT_ID(:T) ORDER BY c.column_id"),
        {{QStringLiteral("T"), table}});
    while (q.next()) {
        QString type = q.value(1).toString();
        const QString lower = type.toLower();
        if (lower == u"numeric" || lower == u"decimal")
            type += QStringLiteral("(%1,%2)").arg(q.value(3).toInt()).arg(q.value(4).toInt());
        else if (lower.endsWith(u"char")) {
            int len = q.value(2).toInt();
            if (lower.startsWith(u'n') && len > 0)
                len /= 2;
            type += QStringLiteral("(%1)").arg(len);
        }
        out.append({q.value(0).toString(), type});
    }
    return out;
}

QPair<QString, bool> SqlServerDialect::keyOf(Connection& c, const QString& table) const
{
    const QVariant identity = c.scalar(QStringLiteral("SELECT name FROM sys.identity_columns WHERE object_id = OBJECT_ID(:T)"),
                                       {{QStringLiteral("T"), table}});
    if (identity.isValid())
        return {identity.toString(), true};
    QSqlQuery q = c.query(QStringLiteral(
        "SELECT k.COLUMN_NAME FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS t JOIN INFORMATION_SCHEMA.KEY_COLUMN_USAGE k "
        "ON k.CONSTRAINT_NAME = t.CONSTRAINT_NAME AND k.TABLE_NAME = t.TABLE_NAME "
        "WHERE t.TABLE_NAME = :T AND t.CONSTRAINT_TYPE = 'PRIMARY KEY'"), {{QStringLiteral("T"), table}});
    QString name;
    int count = 0;
    while (q.next()) {
        name = q.value(0).toString();
        ++count;
    }
    return count == 1 ? QPair<QString, bool>(name, false) : QPair<QString, bool>();
}

QVariant SqlServerDialect::bindDateTime(const QDateTime& value) const
{
    if (!value.isValid())
        return QVariant(QMetaType::fromType<QDateTime>());
    return value;
}

QVariant SqlServerDialect::bindMoney(Money value) const
{
    // Text converts to numeric exactly on the server; a double would not.
    return value.toString(4);
}

} // namespace kf
