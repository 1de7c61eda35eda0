#include "platform/Connection.h"
#include "platform/BackgroundQuery.h"
#include "platform/LogCut.h"
#include "platform/Select.h"
#include "platform/SteadyCheckpoint.h"
#include "platform/OdbcUnicode.h"
#include "platform/UnicodeText.h"
#include "platform/SqliteFunctions.h"
#include "platform/TemporaryTablesOnly.h"
#include "platform/WriteQueue.h"
#include <QAtomicInt>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>
#include <algorithm>
#include <utility>

namespace kf {

DbError::DbError(const QString& databaseMessage, const QString& statement, DbRefusal refusal)
    : std::runtime_error(databaseMessage.toStdString()), m_message(databaseMessage), m_statement(statement),
      m_refusal(std::move(refusal))
{
}

namespace {

// How long the embedded database waits for another workstation's writer.
constexpr int kSqliteBusyMs = 15000;
// How large the embedded database's write-ahead log may stay: a save that
// leaves more in it is copied into the file at once and the log cut back to
// this size (LogCut.h).
constexpr qint64 kLogLimitBytes = 16 << 20;
// SQLite's own checkpoint, after this many pages in the log.
constexpr int kCheckpointPages = 1000;
// Statements whose check a connection remembers.
constexpr qsizetype kCheckedKept = 512;

Connection::TextCheck& textCheck()
{
    static Connection::TextCheck check;
    return check;
}

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("kf_connection_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

} // namespace

QString sqlErrorText(const QSqlError& e)
{
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.driverText().trimmed() : db;
}

namespace {

// Calls `found` with the start, length and name of each ":NAME" placeholder
// of a statement (outside quotes), in order.
template <class Found>
void forEachPlaceholder(const QString& sql, Found found)
{
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql[i];
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == u'\'' || ch == u'"') {
            quote = ch;
            continue;
        }
        if (ch == u'[') {
            quote = QChar(u']');
            continue;
        }
        if (ch != u':' || (i > 0 && sql[i - 1] == u':'))
            continue;
        qsizetype j = i + 1;
        while (j < sql.size() && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
            ++j;
        if (j > i + 1)
            found(i, j - i, sql.mid(i + 1, j - i - 1));
        i = j - 1;
    }
}

// The placeholders of a statement by upper-case name, spelled as the
// statement spells them.
QHash<QString, QString> placeholders(const QString& sql)
{
    QHash<QString, QString> out;
    forEachPlaceholder(sql, [&](qsizetype, qsizetype, const QString& name) { out.insert(name.toUpper(), name); });
    return out;
}

// The dialect's session statements, each a batch of its own: sent as it
// stands, not prepared (through ODBC a prepared statement runs as a procedure
// call, sp_prepexec) nor scrollable (a server cursor), as the server undoes a
// SET made inside either when it returns.
void runBatch(QSqlDatabase& db, const Dialect& dialect, const QString& sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        throw DbError(sqlErrorText(q.lastError()), sql, dialect.refusal(q.lastError()));
}

void setUpSession(QSqlDatabase& db, const Dialect& dialect)
{
    for (const QString& sql : dialect.sessionSetup())
        runBatch(db, dialect, sql);
}

// Opens the database; one that fails to open is removed again and its
// driver's answer thrown.
void openOrForget(QSqlDatabase& db, const QString& name)
{
    if (db.open())
        return;
    const QString msg = sqlErrorText(db.lastError());
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    throw DbError(msg);
}

} // namespace

Connection::Connection(QSqlDatabase db, QString name, std::unique_ptr<Dialect> dialect)
    : m_db(std::move(db)), m_name(std::move(name)), m_dialect(std::move(dialect))
{
    if (m_db.driverName() == QLatin1String("QSQLITE")) {
        const QVariant h = m_db.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
            m_sqlite = *static_cast<sqlite3* const*>(h.data());
    }
}

Connection::~Connection()
{
    // The second connection first: the last one to close tidies the file.
    m_background.reset();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

std::unique_ptr<Connection> Connection::openSqlite(const QString& file, bool create)
{
    installSteadyCheckpoints();
    const QString name = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    // Another workstation's writer holds the lock for a moment; wait for it
    // instead of failing at once.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSqliteBusyMs);
    if (!create)
        options += QStringLiteral(";QSQLITE_OPEN_READWRITE");
    db.setConnectOptions(options);
    openOrForget(db, name);
    // From here on the connection cleans up after itself.
    std::unique_ptr<Connection> c(new Connection(std::exchange(db, QSqlDatabase()), name, std::make_unique<SqliteDialect>(true)));
    if (!registerSqliteFunctions(c->m_sqlite))
        throw DbError(QStringLiteral("SQL functions could not be registered"));
    // With the write-ahead log a workstation that reads never waits for one
    // that saves, and a commit syncs the disk once instead of several times;
    // FULL syncs the log at every commit, so a save that returned survives a
    // power cut. The mode stays with the file (the sqlite3 tool reads and
    // writes it as it is); the log and its index lie beside it while it is
    // open and go when the last connection closes.
    c->exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    c->exec(QStringLiteral("PRAGMA synchronous = FULL"));
    // Without a cut a log grows to the size of the largest save and stays so
    // (a year of generated documents left a log of 1.5 GB beside the file).
    // SQLite's own cut frees the whole excess in one go, in the save that
    // starts the log anew, with the write lock held: the log is cut in steps
    // after the commits instead (afterCommit, LogCut.h).
    c->exec(QStringLiteral("PRAGMA journal_size_limit = -1"));
    c->m_logLimitPages = int(kLogLimitBytes / std::max(512, c->scalar(QStringLiteral("PRAGMA page_size")).toInt()));
    sqlite3_wal_hook(c->m_sqlite, &Connection::afterCommit, c.get());
    c->m_writeQueue = std::make_unique<WriteQueue>(file);
    if (!file.isEmpty() && file != QLatin1String(":memory:") && !file.startsWith(QLatin1String("file:")))
        c->m_openAnother = [file] { return openSqlite(file, false); };
    setUpSession(c->db(), c->dialect());
    return c;
}

std::unique_ptr<Connection> Connection::openOdbc(const QString& odbcConnString, BackEnd dialectKind,
                                                 int timeoutSeconds, const QString& driver)
{
    const QString name = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
    db.setDatabaseName(odbcConnString);
    // Without these a server that takes the connection and never answers
    // keeps the program waiting for good.
    if (timeoutSeconds > 0)
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(timeoutSeconds));
    // The connection string may hold a password: only the driver's answer is reported.
    openOrForget(db, name);
    std::unique_ptr<Connection> c(new Connection(std::exchange(db, QSqlDatabase()), name, Dialect::create(dialectKind)));
    setUpSession(c->db(), c->dialect());
    c->m_openAnother = [odbcConnString, dialectKind, timeoutSeconds, driver] {
        return openOdbc(odbcConnString, dialectKind, timeoutSeconds, driver);
    };
    return c;
}

void Connection::setTextCheck(TextCheck check) { textCheck() = std::move(check); }

void Connection::checkText(const QString& sql)
{
    if (m_checked.contains(sql))
        return;
    if (const QString form = m_dialect->unreadableForm(sql); !form.isEmpty())
        throw DbError(QStringLiteral("HATA: Sorgu bu veritabanının okuyamayacağı bir biçim içeriyor: %1").arg(form), sql);
    if (textCheck())
        textCheck()(*this, sql);
    if (m_checked.size() >= kCheckedKept)
        m_checked.clear();
    m_checked.insert(sql);
}

void Connection::refuseUnstorableText(const QVariantMap& params) const
{
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            continue;
        const QStringList letters = m_dialect->unstorableLetters(it.value().toString());
        if (!letters.isEmpty())
            throw DbError(unstorableLettersText(QString(), letters));
    }
}

void Connection::runWithUnicode(const QString& text, const QVariantMap& params)
{
    // Values in the order of their placeholders, each a "?".
    QString positional;
    QVariantList values;
    qsizetype from = 0;
    QHash<QString, QVariant> byName;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        byName.insert(it.key().toUpper(), it.value());
    forEachPlaceholder(text, [&](qsizetype at, qsizetype length, const QString& name) {
        positional += QStringView(text).mid(from, at - from);
        positional += u'?';
        values << bindable(byName.value(name.toUpper()));
        from = at + length;
    });
    positional += QStringView(text).mid(from);
    const OdbcUnicodeResult r = kf::runWithUnicode(m_db, positional, values, m_commandTimeout);
    if (!r.ok)
        throw DbError(sqlErrorText(r.error), text, m_dialect->refusal(r.error));
    m_rowsAffected = int(r.rowsAffected);
    m_unicodeFirstValue = r.firstValue;
    ++m_transaction.writes;
}

bool Connection::runsWithUnicode(const QVariantMap& params) const
{
    return m_db.driverName() == u"QODBC" && std::any_of(params.cbegin(), params.cend(), isUnicodeText);
}

Connection::Prepared Connection::prepare(const QString& text, bool forwardOnly)
{
    Prepared p{QSqlQuery(m_db), text, placeholders(text)};
    p.query.setForwardOnly(forwardOnly);
    p.query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!p.query.prepare(text))
        throw DbError(sqlErrorText(p.query.lastError()), text);
    return p;
}

void Connection::execute(Prepared& p, const QVariantMap& params)
{
    QSqlQuery& q = p.query;
    applyStatementTimeout(q);
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        const auto spelled = p.placeholders.constFind(it.key().toUpper());
        if (spelled == p.placeholders.cend())
            continue;
        q.bindValue(u':' + *spelled, bindable(it.value()));
    }
    if (!q.exec())
        throw refusedStatement(*this, q.lastError(), p.text);
    m_rowsAffected = q.numRowsAffected();
    if (!q.isSelect())
        ++m_transaction.writes;
}

QSqlQuery Connection::run(const QString& sql, const QVariantMap& params, bool forwardOnly)
{
    checkText(sql);
    // Said in the program's words before anything goes out, never as the
    // driver's refusal of the whole statement.
    refuseUnstorableText(params);
    m_unicodeFirstValue = QVariant();
    if (runsWithUnicode(params)) {
        runWithUnicode(sql, params);
        return QSqlQuery(m_db);
    }
    Prepared p = prepare(sql, forwardOnly);
    execute(p, params);
    return std::move(p.query);
}

QVariant Connection::bindable(const QVariant& v) const
{
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return m_dialect->bindDateTime(v.toDateTime());
    case QMetaType::QDate:
        return m_dialect->bindDateTime(v.isNull() ? QDateTime() : v.toDate().startOfDay());
    default:
        if (v.metaType() == QMetaType::fromType<Money>())
            return m_dialect->bindMoney(v.value<Money>());
        return v;
    }
}

void Connection::exec(const QString& sql, const QVariantMap& params) { run(sql, params, true); }

void Connection::execBatch(const QString& sql)
{
    checkText(sql);
    runBatch(m_db, *m_dialect, sql);
}

QVariant Connection::scalar(const QString& sql, const QVariantMap& params)
{
    QSqlQuery q = run(sql, params, true);
    if (!q.next())
        return {};
    return q.value(0);
}

QSqlQuery Connection::query(const QString& sql, const QVariantMap& params) { return run(sql, params, true); }

QVariant Connection::scalar(const Select& s, const QVariantMap& params) { return scalar(s.sql(dialect()), params); }

QSqlQuery Connection::query(const Select& s, const QVariantMap& params) { return run(s.sql(dialect()), params, true); }

qint64 Connection::insert(const QString& sql, const QVariantMap& params)
{
    {
        // The identity comes back as the batch's own last result, where the
        // dialect asks for one.
        QSqlQuery q = run(m_dialect->insertReturningIdentity(sql), params, true);
        if (m_unicodeFirstValue.isValid())
            return std::exchange(m_unicodeFirstValue, QVariant()).toLongLong();
        do {
            if (q.isSelect() && q.next() && !q.isNull(0))
                return q.value(0).toLongLong();
        } while (q.nextResult());
    }
    const QString identity = m_dialect->identityQuery();
    const QVariant id = identity.isEmpty() ? QVariant() : scalar(identity);
    if (!id.isValid() || id.isNull())
        throw DbError(QStringLiteral("HATA: Eklenen kaydın numarası okunamadı."), sql);
    return id.toLongLong();
}

const Connection::TableShape& Connection::shapeOf(const QString& table)
{
    const QString key = table.toUpper();
    auto it = m_tableColumns.find(key);
    if (it == m_tableColumns.end()) {
        TableShape shape;
        shape.columns = m_dialect->columns(*this, table);
        for (const CatalogueColumn& c : shape.columns)
            shape.declared.append({c.name, c.declaredType});
        it = m_tableColumns.insert(key, shape);
    }
    return *it;
}

const QList<CatalogueColumn>& Connection::catalogueColumns(const QString& table) { return shapeOf(table).columns; }

const QList<QPair<QString, QString>>& Connection::tableColumns(const QString& table) { return shapeOf(table).declared; }

void Connection::interrupt()
{
    if (m_sqlite)
        sqlite3_interrupt(m_sqlite);
}

BackgroundQuery* Connection::background()
{
    if (!m_background && m_openAnother)
        m_background = std::make_unique<BackgroundQuery>(m_openAnother);
    return m_background.get();
}

int Connection::lockWaitMs() const { return m_commandTimeout > 0 ? m_commandTimeout * 1000 : kSqliteBusyMs; }

int Connection::afterCommit(void* self, sqlite3*, const char* name, int pages)
{
    auto* c = static_cast<Connection*>(self);
    // The cut's own write, which starts the log anew.
    if (c->m_cuttingLog)
        return SQLITE_OK;
    LogCopy copy = LogCopy::None;
    if (pages >= c->m_logLimitPages || logFileSize(c->m_sqlite) > kLogLimitBytes) {
        // A large save, or the end of a report's moment that kept the log:
        // into the file now, and the log cut back. A workstation still
        // reading from the log is not waited for (the save has returned to
        // its user); a later save's cut finishes it. Copying a very large
        // log into the file takes most of a second: where the window's
        // connection has its second one, that one's thread does it and the
        // window goes on.
        if (c->m_background) {
            c->m_logCut = c->m_background->run(
                QStringLiteral("PRAGMA wal_checkpoint(RESTART)"),
                [](Connection& other) {
                    other.cutLog();
                    return QVariant();
                },
                nullptr, {});
            return SQLITE_OK;
        }
        copy = LogCopy::Cut;
    } else if (pages >= kCheckpointPages) {
        // What SQLite does when no hook of ours is set; but the hook runs
        // inside the COMMIT, and the copy syncs the database file: the save
        // that happened to pass the mark would wait for it. Where the
        // window's connection has its second one, that one's thread copies
        // (one copy waiting at a time; the saves meanwhile only lengthen the
        // log it copies).
        if (c->m_background) {
            if (c->m_checkpointWaits.exchange(true))
                return SQLITE_OK;
            c->m_background->run(
                QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"),
                [c](Connection& other) {
                    c->m_checkpointWaits = false;
                    steadyCheckpoint(other.m_sqlite, nullptr, SQLITE_CHECKPOINT_PASSIVE);
                    return QVariant();
                },
                nullptr, {});
            return SQLITE_OK;
        }
        copy = LogCopy::Passive;
    }
    if (copy == LogCopy::None)
        return SQLITE_OK;
    // The hook runs inside the COMMIT, before the write queue's turn is given
    // on: a connection without a second one (a report's writer, which is
    // that second connection) copied a log of megabytes into the file, with
    // its syncs, while every other workstation's save waited in the queue
    // behind it. The copy waits for the turn's end instead.
    if (c->m_writeQueue && c->m_writeQueue->holding()) {
        c->m_logCopyAfterTurn = std::max(c->m_logCopyAfterTurn, copy);
        return SQLITE_OK;
    }
    c->copyLog(copy, name);
    return SQLITE_OK;
}

void Connection::copyLog(LogCopy copy, const char* schema)
{
    if (copy == LogCopy::Cut)
        cutLog();
    else if (copy == LogCopy::Passive)
        steadyCheckpoint(m_sqlite, schema, SQLITE_CHECKPOINT_PASSIVE);
}

void Connection::cutLog()
{
    m_cuttingLog = true;
    cutLogInSteps(m_sqlite, m_writeQueue.get(), kLogLimitBytes, lockWaitMs());
    m_cuttingLog = false;
}

void Connection::beginWriting(const QString& begin)
{
    if (!m_writeQueue || !m_sqlite) {
        exec(begin);
        return;
    }
    QElapsedTimer queued;
    queued.start();
    m_writeQueue->enter(lockWaitMs());
    // The time in the queue counts against the wait for the lock.
    sqlite3_busy_timeout(m_sqlite, int(std::max<qint64>(1, lockWaitMs() - queued.elapsed())));
    try {
        exec(begin);
    } catch (...) {
        sqlite3_busy_timeout(m_sqlite, lockWaitMs());
        m_writeQueue->leave();
        throw;
    }
    sqlite3_busy_timeout(m_sqlite, lockWaitMs());
}

void Connection::endWriting()
{
    if (m_writeQueue)
        m_writeQueue->leave();
    copyLog(std::exchange(m_logCopyAfterTurn, LogCopy::None), nullptr);
}

void Connection::setCommandTimeout(int seconds)
{
    m_commandTimeout = seconds;
    // The embedded database waits only for locks: its wait is the time-out.
    if (m_sqlite)
        sqlite3_busy_timeout(m_sqlite, seconds > 0 ? seconds * 1000 : kSqliteBusyMs);
}

void Connection::applyStatementTimeout(QSqlQuery& q) const
{
    // The ODBC driver allocates the statement at prepare; its query time-out
    // then holds for the execution that follows.
    if (m_commandTimeout <= 0 || m_db.driverName() != u"QODBC" || !q.result())
        return;
    const QVariant h = q.result()->handle();
    if (h.metaType() != QMetaType::fromType<SQLHANDLE>() || !h.constData())
        return;
    if (SQLHANDLE stmt = *static_cast<const SQLHANDLE*>(h.constData()))
        SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(m_commandTimeout)),
                       SQL_IS_UINTEGER);
}

CommandTimeout::CommandTimeout(Connection& connection, int seconds)
    : m_conn(connection), m_previous(connection.commandTimeout())
{
    if (seconds > 0)
        m_conn.setCommandTimeout(seconds);
}

CommandTimeout::~CommandTimeout()
{
    if (m_conn.commandTimeout() != m_previous)
        m_conn.setCommandTimeout(m_previous);
}

} // namespace kf
