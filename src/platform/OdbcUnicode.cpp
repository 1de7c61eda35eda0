#include "platform/OdbcUnicode.h"

#include "platform/UnicodeText.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace kf {

namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager's wide characters are UTF-16");

// Longer than this, text goes as a long (max) value, as Qt's driver sends it.
constexpr qsizetype kLongTextBytes = 254;
constexpr qsizetype kLongUnicodeChars = 4000;

SQLHANDLE connectionHandle(QSqlDatabase& db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (h.metaType() != QMetaType::fromType<SQLHANDLE>() || !h.constData())
        return SQL_NULL_HANDLE;
    return *static_cast<const SQLHANDLE*>(h.constData());
}

QSqlError diagnostics(SQLSMALLINT type, SQLHANDLE h, const QString& what)
{
    QStringList texts, codes;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR state[6] = {};
        SQLINTEGER code = 0;
        SQLWCHAR text[1024] = {};
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(type, h, i, state, &code, text, SQLSMALLINT(std::size(text)), &length)))
            break;
        texts << QString::fromUtf16(reinterpret_cast<const char16_t*>(text),
                                       std::clamp<qsizetype>(length, 0, qsizetype(std::size(text)) - 1));
        codes << QString::number(code);
    }
    return QSqlError(what, texts.join(u' '), QSqlError::StatementError, codes.join(u';'));
}

// One value's buffer and length, kept until the statement has run.
struct Bound {
    QByteArray data;
    SQLLEN length = 0;
};

template <class T>
void store(Bound& b, T v)
{
    b.data = QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

SQLRETURN bind(SQLHSTMT st, SQLUSMALLINT position, const QVariant& v, Bound& b)
{
    const bool null = !v.isValid() || v.isNull();
    const auto bindAs = [&](SQLSMALLINT cType, SQLSMALLINT sqlType, SQLULEN size, SQLSMALLINT digits = 0) {
        b.length = null ? SQL_NULL_DATA : SQLLEN(b.data.size());
        return SQLBindParameter(st, position, SQL_PARAM_INPUT, cType, sqlType, std::max<SQLULEN>(size, 1), digits,
                                b.data.data(), SQLLEN(b.data.size()), &b.length);
    };
    if (isUnicodeText(v)) {
        const QString text = v.value<UnicodeText>().text;
        b.data = QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
        return bindAs(SQL_C_WCHAR, text.size() > kLongUnicodeChars ? SQL_WLONGVARCHAR : SQL_WVARCHAR,
                      SQLULEN(text.size()));
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        store(b, static_cast<unsigned char>(v.toBool() ? 1 : 0));
        return bindAs(SQL_C_BIT, SQL_BIT, 1);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        store(b, static_cast<SQLINTEGER>(v.toInt()));
        return bindAs(SQL_C_SLONG, SQL_INTEGER, 10);
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        store(b, static_cast<SQLBIGINT>(v.toLongLong()));
        return bindAs(SQL_C_SBIGINT, SQL_BIGINT, 19);
    case QMetaType::Double:
    case QMetaType::Float:
        store(b, v.toDouble());
        return bindAs(SQL_C_DOUBLE, SQL_DOUBLE, 15);
    case QMetaType::QByteArray:
        b.data = v.toByteArray();
        return bindAs(SQL_C_BINARY, SQL_LONGVARBINARY, SQLULEN(b.data.size()));
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDateTime t = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        TIMESTAMP_STRUCT z{};
        z.year = SQLSMALLINT(t.date().year());
        z.month = SQLUSMALLINT(t.date().month());
        z.day = SQLUSMALLINT(t.date().day());
        z.hour = SQLUSMALLINT(t.time().hour());
        z.minute = SQLUSMALLINT(t.time().minute());
        z.second = SQLUSMALLINT(t.time().second());
        z.fraction = SQLUINTEGER(t.time().msec()) * 1000000u;
        store(b, z);
        // A datetime's 23 characters with its three decimals, as the
        // server's type reports them to Qt's driver.
        return bindAs(SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3);
    }
    default:
        b.data = v.toString().toUtf8();
        return bindAs(SQL_C_CHAR, b.data.size() > kLongTextBytes ? SQL_LONGVARCHAR : SQL_VARCHAR,
                     SQLULEN(b.data.size()));
    }
}

} // namespace

OdbcUnicodeResult runWithUnicode(QSqlDatabase& db, const QString& sql, const QVariantList& values, int timeoutSeconds)
{
    OdbcUnicodeResult out;
    const SQLHANDLE dbc = connectionHandle(db);
    if (dbc == SQL_NULL_HANDLE) {
        out.error = QSqlError(QStringLiteral("Unable to reach the ODBC connection"), {}, QSqlError::ConnectionError);
        return out;
    }
    SQLHSTMT st = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st))) {
        out.error = diagnostics(SQL_HANDLE_DBC, dbc, QStringLiteral("Unable to allocate a statement"));
        return out;
    }
    struct Release {
        SQLHSTMT st;
        ~Release() { SQLFreeHandle(SQL_HANDLE_STMT, st); }
    } release{st};
    if (timeoutSeconds > 0)
        SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(timeoutSeconds)),
                       SQL_IS_UINTEGER);
    std::u16string text(sql.toStdU16String());
    if (!SQL_SUCCEEDED(SQLPrepareW(st, reinterpret_cast<SQLWCHAR*>(text.data()), SQLINTEGER(text.size())))) {
        out.error = diagnostics(SQL_HANDLE_STMT, st, QStringLiteral("Unable to prepare statement"));
        return out;
    }
    std::vector<Bound> bound(std::size_t(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!SQL_SUCCEEDED(bind(st, SQLUSMALLINT(i + 1), values[i], bound[std::size_t(i)]))) {
            out.error = diagnostics(SQL_HANDLE_STMT, st, QStringLiteral("Unable to bind variable"));
            return out;
        }
    }
    SQLRETURN r = SQLExecute(st);
    if (!SQL_SUCCEEDED(r) && r != SQL_NO_DATA) {
        out.error = diagnostics(SQL_HANDLE_STMT, st, QStringLiteral("Unable to execute statement"));
        return out;
    }
    // Every result of the batch is read to its end: the connection takes no
    // other statement while one is open.
    while (r != SQL_NO_DATA) {
        SQLSMALLINT columns = 0;
        SQLNumResultCols(st, &columns);
        if (columns > 0) {
            if (!out.firstValue.isValid() && SQL_SUCCEEDED(SQLFetch(st))) {
                SQLBIGINT value = 0;
                SQLLEN length = 0;
                if (SQL_SUCCEEDED(SQLGetData(st, 1, SQL_C_SBIGINT, &value, 0, &length)) && length != SQL_NULL_DATA)
                    out.firstValue = qlonglong(value);
            }
        } else if (out.rowsAffected < 0) {
            SQLLEN rows = -1;
            if (SQL_SUCCEEDED(SQLRowCount(st, &rows)) && rows >= 0)
                out.rowsAffected = rows;
        }
        r = SQLMoreResults(st);
        if (!SQL_SUCCEEDED(r) && r != SQL_NO_DATA) {
            out.error = diagnostics(SQL_HANDLE_STMT, st, QStringLiteral("Unable to fetch the next result"));
            return out;
        }
    }
    out.ok = true;
    return out;
}

} // namespace kf
