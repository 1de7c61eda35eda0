#include "platform/SqliteCursor.h"
#include "platform/Connection.h"
#include <QHash>
#include <sqlite3.h>

namespace kf {

SqliteCursor::SqliteCursor(Connection& connection, const QString& sql, const QVariantMap& params)
    : m_conn(connection), m_text(sql)
{
    m_conn.checkText(sql);
    sqlite3* db = m_conn.sqliteHandle();
    if (!db)
        throw DbError(QStringLiteral("HATA: Bu bağlantı gömülü veritabanına ait değil."), m_text);
    const QByteArray utf8 = m_text.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr) != SQLITE_OK)
        fail();
    if (!m_stmt)
        throw DbError(QStringLiteral("HATA: Sorgu boş."), m_text);
    QHash<QString, QVariant> byName;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        byName.insert(it.key().toUpper(), it.value());
    const int count = sqlite3_bind_parameter_count(m_stmt);
    for (int i = 1; i <= count; ++i) {
        const char* spelled = sqlite3_bind_parameter_name(m_stmt, i);
        const auto found = spelled ? byName.constFind(QString::fromUtf8(spelled + 1).toUpper()) : byName.cend();
        if (found == byName.cend())
            throw DbError(QStringLiteral("Parameter count mismatch"), m_text);
        const QVariant v = m_conn.bindable(*found);
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, i);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(m_stmt, i, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, i, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(m_stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QString s = v.toString();
                rc = sqlite3_bind_text16(m_stmt, i, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            fail();
    }
}

SqliteCursor::~SqliteCursor() { sqlite3_finalize(m_stmt); }

void SqliteCursor::fail() const
{
    throw DbError(QString::fromUtf8(sqlite3_errmsg(m_conn.sqliteHandle())), m_text);
}

bool SqliteCursor::next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail();
}

int SqliteCursor::columnCount() const { return sqlite3_column_count(m_stmt); }

QString SqliteCursor::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column)).remove(u'"');
}

QString SqliteCursor::declaredType(int column) const
{
    const char* t = sqlite3_column_decltype(m_stmt, column);
    return t ? QString::fromUtf8(t) : QString();
}

} // namespace kf
