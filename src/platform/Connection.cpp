#include "platform/Connection.h"
#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace kf {

DbError::DbError(const QString& databaseMessage, const QString& statement)
    : std::runtime_error(databaseMessage.toStdString()), m_message(databaseMessage), m_statement(statement)
{
}

namespace {
QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("kf_connection_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}
} // namespace

Connection::Connection(QSqlDatabase db, QString name, std::unique_ptr<Dialect> dialect)
    : m_db(std::move(db)), m_name(std::move(name)), m_dialect(std::move(dialect))
{
}

Connection::~Connection()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

std::unique_ptr<Connection> Connection::openSqlite(const QString& file, bool create)
{
    const QString name = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    db.setConnectOptions(create ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000")
                                : QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_READWRITE"));
    if (!db.open()) {
        const QString msg = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError(msg);
    }
    std::unique_ptr<Connection> c(new Connection(db, name, std::make_unique<SqliteDialect>()));
    c->exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return c;
}

std::unique_ptr<Connection> Connection::openOdbc(const QString& odbcConnString, BackEnd dialectKind)
{
    const QString name = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(odbcConnString);
    if (!db.open()) {
        const QString msg = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError(msg);
    }
    std::unique_ptr<Dialect> d;
    if (dialectKind == BackEnd::Sqlite)
        d = std::make_unique<SqliteDialect>();
    else
        d = std::make_unique<SqlServerDialect>();
    return std::unique_ptr<Connection>(new Connection(db, name, std::move(d)));
}

QSqlQuery Connection::run(const QString& sql, const QVariantMap& params, bool forwardOnly)
{
    const QString text = m_dialect->translate(sql);
    QSqlQuery q(m_db);
    q.setForwardOnly(forwardOnly);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(text))
        throw DbError(q.lastError().text(), text);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(u':' + it.key(), it.value());
    if (!q.exec())
        throw DbError(q.lastError().text(), text);
    m_rowsAffected = q.numRowsAffected();
    const QVariant id = q.lastInsertId();
    if (id.isValid())
        m_lastInsertId = id.toLongLong();
    return q;
}

void Connection::exec(const QString& sql, const QVariantMap& params) { run(sql, params, true); }

QVariant Connection::scalar(const QString& sql, const QVariantMap& params)
{
    QSqlQuery q = run(sql, params, true);
    if (!q.next())
        return {};
    return q.value(0);
}

QSqlQuery Connection::query(const QString& sql, const QVariantMap& params) { return run(sql, params, true); }

Transaction::Transaction(Connection& c, bool writeLock) : m_c(c)
{
    if (m_c.m_transactionDepth++ > 0)
        return;
    if (writeLock) {
        m_c.exec(m_c.dialect().beginWriteTransaction());
    } else if (!m_c.db().transaction()) {
        --m_c.m_transactionDepth;
        throw DbError(m_c.db().lastError().text(), QStringLiteral("BEGIN"));
    }
    m_open = true;
}

Transaction::~Transaction()
{
    try {
        rollback();
    } catch (...) {
    }
}

void Transaction::commit()
{
    if (!m_open)
        return;
    m_open = false;
    --m_c.m_transactionDepth;
    if (!m_c.db().commit())
        throw DbError(m_c.db().lastError().text(), QStringLiteral("COMMIT"));
}

void Transaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    --m_c.m_transactionDepth;
    m_c.db().rollback();
}

} // namespace kf
