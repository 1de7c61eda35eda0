#include "platform/BlobParts.h"

#include <QSqlError>
#include <sqlite3.h>

#include "platform/Connection.h"
#include "platform/Dialect.h"
#include "platform/Select.h"

namespace kf {

namespace {

// The embedded file's handle on the value `column` of the row whose
// `keyColumn` is `key`, for reading or writing: SQLITE_NOTFOUND where the
// row is gone or the value is null, else the file's answer.
int openValue(Connection& c, const QString& table, const QString& keyColumn, const QString& column, const QVariant& key,
              bool writing, sqlite3_blob*& blob)
{
    blob = nullptr;
    const QVariant rowid = c.scalar(QStringLiteral("SELECT rowid FROM ") + table + QStringLiteral(" WHERE ") + keyColumn
                                        + QStringLiteral(" = :K AND ") + column + QStringLiteral(" IS NOT NULL"),
                                    {{QStringLiteral("K"), key}});
    if (rowid.isNull())
        return SQLITE_NOTFOUND;
    const int rc = sqlite3_blob_open(c.sqliteHandle(), "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                     rowid.toLongLong(), writing ? 1 : 0, &blob);
    if (rc != SQLITE_OK)
        blob = nullptr;
    return rc;
}

// A value that could not be written, said as a refused save is (a full disk
// in the program's words, not the file's "database or disk is full" after
// the table's name), else with the file's own words.
[[noreturn]] void notWritten(Connection& c, const QString& table, const QString& column, const QString& words)
{
    const DbRefusal r = c.dialect().refusal(QSqlError(QString(), words, QSqlError::StatementError));
    if (r.kind != DbRefusal::None)
        throw DbError(refusalText(r, QString(), false), QString(), r);
    throw DbError(QStringLiteral("HATA: %1.%2 yazılamadı. %3").arg(table, column, words));
}

} // namespace

Select BlobParts::ofTheRow(const QString& columns) const
{
    return Select{.columns = columns, .from = {m_table}, .where = {m_keyColumn + QStringLiteral(" = :K")}};
}

BlobParts::BlobParts(Connection& c, const QString& table, const QString& keyColumn, const QString& column, qint64 key)
    : m_c(c), m_table(table), m_keyColumn(keyColumn), m_column(column), m_key(key)
{
    if (sqlite3* db = c.sqliteHandle()) {
        // The handle reads the pages of a range only, from one snapshot of
        // the row for as long as it is open.
        const int rc = openValue(c, table, keyColumn, column, key, false, m_blob);
        if (rc == SQLITE_NOTFOUND)
            return;
        if (rc != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(db)));
        m_size = sqlite3_blob_bytes(m_blob);
        return;
    }
    const QVariant size = c.scalar(ofTheRow(c.dialect().byteLength(column)).sql(c.dialect()), {{QStringLiteral("K"), key}});
    m_size = size.isNull() ? -1 : size.toLongLong();
}

BlobParts::~BlobParts()
{
    if (m_blob)
        sqlite3_blob_close(m_blob);
}

QByteArray BlobParts::read(qint64 offset, qint64 count)
{
    if (m_size < 0 || offset < 0 || count <= 0 || offset >= m_size)
        return {};
    count = std::min(count, m_size - offset);
    if (m_blob) {
        QByteArray part(count, Qt::Uninitialized);
        const int rc = sqlite3_blob_read(m_blob, part.data(), int(count), int(offset));
        if (rc != SQLITE_OK)
            throw DbError(QString::fromUtf8(sqlite3_errstr(rc)));
        return part;
    }
    return m_c
        .scalar(ofTheRow(m_c.dialect().byteRange(m_column, QStringLiteral(":S"), QStringLiteral(":N"))).sql(m_c.dialect()),
                {{QStringLiteral("S"), offset + 1}, {QStringLiteral("N"), count}, {QStringLiteral("K"), m_key}})
        .toByteArray();
}

void BlobParts::writeInPlace(Connection& c, const QString& table, const QString& keyColumn, const QString& column,
                             const QVariant& key, const QByteArray& bytes)
{
    sqlite3* db = c.sqliteHandle();
    sqlite3_blob* blob = nullptr;
    if (const int opened = db ? openValue(c, table, keyColumn, column, key, true, blob) : SQLITE_MISUSE;
        opened != SQLITE_OK) {
        notWritten(c, table, column,
                   opened == SQLITE_NOTFOUND || !db ? QString() : QString::fromUtf8(sqlite3_errmsg(db)));
    }
    int rc = sqlite3_blob_bytes(blob) == bytes.size() ? SQLITE_OK : SQLITE_MISMATCH;
    constexpr qsizetype part = 16 << 20;
    for (qsizetype at = 0; rc == SQLITE_OK && at < bytes.size(); at += part)
        rc = sqlite3_blob_write(blob, bytes.constData() + at, int(std::min(part, bytes.size() - at)), int(at));
    sqlite3_blob_close(blob);
    if (rc != SQLITE_OK)
        notWritten(c, table, column, QString::fromUtf8(sqlite3_errstr(rc)));
}

} // namespace kf
