#include "RecordingOdbc.h"

#include <QDateTime>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlDriverCreator>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <vector>

#include "TsqlEmulator.h"
#include "platform/WriteQueue.h"

namespace kf::test {

namespace {

// A statement made of SET statements alone: it changes the session and
// nothing else ("SET NOCOUNT ON; INSERT …" sets an option for its own batch).
bool onlySetsOptions(const QString& sql)
{
    static const QRegularExpression sets(QStringLiteral(R"(^\s*SET\s+\w+[^;]*(?:;\s*SET\s+\w+[^;]*)*;?\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return sets.match(sql).hasMatch();
}

// The first date text of a statement that the server reads by the session's
// date order ('2026-12-05 13:14:15' is 12 May to a Turkish login), empty when
// there is none: dates go bound or as the dialect writes them.
QString dateTextByOrder(const QString& sql)
{
    static const QRegularExpression text(
        QStringLiteral(R"('(\d{4}[-/.]\d{1,2}[-/.]\d{1,2}(?: [\d:.]*)?|\d{1,2}[-/.]\d{1,2}[-/.]\d{4}(?: [\d:.]*)?)')"));
    const auto m = text.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

RecordingServer& RecordingServer::instance()
{
    static RecordingServer server;
    return server;
}

void RecordingServer::clear()
{
    log.clear();
    collation = QStringLiteral("Turkish_CI_AS");
    connectOptions.clear();
    snapshotIsolationState = 0;
}

QString serverError(int number, const QString& words)
{
    return QStringLiteral("Msg %1, Level 16: %2").arg(number).arg(words);
}

void RecordingServer::record(RecordedStatement s)
{
    // Workstations of one test may run on threads of their own.
    static QMutex guard;
    const QMutexLocker lock(&guard);
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        s.test = QString::fromUtf8(info->test_suite_name()) + u'.' + QString::fromUtf8(info->name());
    // A trigger is a test's fault injected beneath the server, in SQLite's
    // language (TsqlEmulator::run), not a statement of the program.
    static const QRegularExpression trigger(QStringLiteral(R"(^\s*(CREATE|DROP)\s+TRIGGER\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (s.kind == RecordedStatement::Statement && !trigger.match(s.text).hasMatch()) {
        SeenStatement& first = seen[s.text];
        if (first.count++ == 0)
            first.test = s.test;
    }
    if (s.connection != 0 && !m_started.contains(s.connection)) {
        m_started.insert(s.connection);
        if (s.text != QLatin1String(kSessionDateFormat))
            ADD_FAILURE() << "a connection began with \"" << s.text.toStdString() << "\" instead of \""
                          << kSessionDateFormat << "\": a day-first login language reads its dates wrongly";
    }
    if (s.refused)
        ADD_FAILURE() << "sent while another statement's rows were unread (FreeTDS refuses it): "
                      << s.text.toStdString();
    if (s.kind == RecordedStatement::Statement && !trigger.match(s.text).hasMatch()) {
        const QString date = dateTextByOrder(s.text);
        if (!date.isEmpty())
            ADD_FAILURE() << "the date text '" << date.toStdString() << "' reads by the session's language (day first "
                          << "for a Turkish login): " << s.text.simplified().toStdString();
    }
    if (s.prepared && onlySetsOptions(s.text))
        ADD_FAILURE() << "\"" << s.text.toStdString() << "\" was prepared: FreeTDS sends it as sp_prepexec, "
                      << "and the server undoes the setting when the call returns";
    log.append(std::move(s));
}

QStringList RecordingServer::texts() const
{
    QStringList out;
    for (const RecordedStatement& s : log)
        if (s.kind == RecordedStatement::Statement)
            out << s.text;
    return out;
}

namespace {

const QString kBusy = QStringLiteral("[FreeTDS][SQL Server]Connection is busy with results for another command");

// The error of a statement that failed with `text`: the server's number as
// its native code where the text is serverError()'s, as Qt's driver gives it.
QSqlError failure(const QString& driverText, const QString& text, QSqlError::ErrorType type)
{
    static const QRegularExpression numbered(QStringLiteral(R"(^Msg (\d+), )"));
    const auto m = numbered.match(text);
    return QSqlError(driverText, text, type, m.hasMatch() ? m.captured(1) : QString());
}

// A session statement that changes how the connection's transactions read.
std::optional<bool> setsSnapshotReads(const QString& sql)
{
    static const QRegularExpression level(QStringLiteral(R"(^\s*SET\s+TRANSACTION\s+ISOLATION\s+LEVEL\s+(\w+(?:\s+\w+)?)\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = level.match(sql);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).compare(QLatin1String("SNAPSHOT"), Qt::CaseInsensitive) == 0;
}

class RecordingResult;

class RecordingDriver : public QSqlDriver {
public:
    explicit RecordingDriver(QObject* parent = nullptr) : QSqlDriver(parent) {}
    ~RecordingDriver() override { close(); }

    bool hasFeature(DriverFeature f) const override
    {
        switch (f) {
        case Transactions:
        case BLOB:
        case Unicode:
        case PreparedQueries:
        case PositionalPlaceholders:
        case LowPrecisionNumbers:
        case FinishQuery:
        case MultipleResultSets:
        case LastInsertId: // Qt's driver says so on SQL Server, and asks @@IDENTITY
            return true;
        default:
            return false;
        }
    }

    bool open(const QString& db, const QString&, const QString&, const QString&, int, const QString& options) override
    {
        RecordingServer& server = RecordingServer::instance();
        server.connectOptions = options;
        connection = ++server.lastConnection;
        if (sqlite3_open_v2(db.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            setLastError(QSqlError(QStringLiteral("Unable to connect"), QString::fromUtf8(sqlite3_errmsg(m_db)),
                                   QSqlError::ConnectionError));
            sqlite3_close(m_db);
            m_db = nullptr;
            setOpenError(true);
            return false;
        }
        sqlite3_busy_timeout(m_db, 5000);
        m_queue = std::make_unique<kf::WriteQueue>(db);
        // A throw-away file: no waiting for the disk after every statement.
        sqlite3_exec(m_db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        // The server keeps every foreign key it has.
        sqlite3_exec(m_db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
        m_emulator = std::make_unique<TsqlEmulator>(m_db);
        m_emulator->collation = RecordingServer::instance().collation;
        m_emulator->snapshotIsolationState = &RecordingServer::instance().snapshotIsolationState;
        setOpen(true);
        setOpenError(false);
        return true;
    }

    void close() override
    {
        m_queue.reset();
        m_emulator.reset();
        if (m_db)
            sqlite3_close_v2(m_db);
        m_db = nullptr;
        setOpen(false);
    }

    QSqlResult* createResult() const override;

    bool beginTransaction() override { return transactionCommand(RecordedStatement::Begin, "BEGIN"); }
    bool commitTransaction() override { return transactionCommand(RecordedStatement::Commit, "COMMIT"); }
    bool rollbackTransaction() override { return transactionCommand(RecordedStatement::Rollback, "ROLLBACK"); }

    // The statement whose rows are still unread, if any.
    mutable const RecordingResult* pending = nullptr;
    int transaction = 0;
    int connection = 0;
    bool snapshotReads = false; // the session set SNAPSHOT for its transactions
    sqlite3* m_db = nullptr;
    std::unique_ptr<TsqlEmulator> m_emulator;
    std::unique_ptr<kf::WriteQueue> m_queue;

    // SQL Server keeps a row read WITH(UPDLOCK) to this transaction, so two
    // workstations numbering at once wait for each other. The file underneath
    // takes its write lock only at the first write and then refuses the later
    // writer outright: take that lock at the read, waiting as the server would.
    // The write that takes it must read nothing first (a transaction that has
    // read is refused at once instead of waiting), so it stores a constant in
    // a header field nothing else uses. The server grants a waited-for lock
    // to the waiting transactions in turn; the file's own wait polls, and a
    // workstation that commits and locks again at once would take the lock
    // back before the waiting one wakes: the waiters queue as the program's
    // embedded writers do.
    void lockForUpdate()
    {
        if (transaction != 0 && sqlite3_txn_state(m_db, "main") == SQLITE_TXN_NONE) {
            if (m_queue)
                m_queue->enter(5000);
            sqlite3_exec(m_db, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
        }
    }

    bool refuseWhileBusy(RecordedStatement& s, const RecordingResult* asker) const
    {
        if (!pending || pending == asker)
            return false;
        s.refused = true;
        s.error = kBusy;
        return true;
    }

private:
    bool transactionCommand(RecordedStatement::Kind kind, const char* sql)
    {
        RecordingServer& server = RecordingServer::instance();
        RecordedStatement s;
        s.kind = kind;
        s.text = QString::fromLatin1(sql);
        s.connection = connection;
        if (kind == RecordedStatement::Begin)
            transaction = ++server.lastTransaction;
        s.transaction = transaction;
        if (refuseWhileBusy(s, nullptr)) {
            server.record(s);
            setLastError(QSqlError(kBusy, kBusy, QSqlError::TransactionError));
            return false;
        }
        if (server.intercept) {
            s.error = server.intercept(s);
            if (!s.error.isEmpty()) {
                server.record(s);
                setLastError(failure(s.error, s.error, QSqlError::TransactionError));
                return false;
            }
        }
        server.record(s);
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            setLastError(QSqlError(QString::fromUtf8(sqlite3_errmsg(m_db)), {}, QSqlError::TransactionError));
            return false;
        }
        if (kind != RecordedStatement::Begin) {
            transaction = 0;
            if (m_queue)
                m_queue->leave();
        }
        return true;
    }
};

// ODBC's SQL type of a declared type, as Qt's driver reports it in typeID().
struct OdbcType {
    int sqlType;
    QMetaType::Type meta;
    int length;
    int decimals;
};

OdbcType odbcTypeOf(const QString& declared, const QVariant& sample)
{
    const QString t = declared.trimmed().toLower();
    const auto number = [&](int i) {
        const qsizetype open = t.indexOf(u'(');
        const QStringList parts = open < 0 ? QStringList() : t.mid(open + 1).remove(u')').split(u',');
        return i < parts.size() ? parts[i].trimmed().toInt() : 0;
    };
    if (t.startsWith(u"numeric") || t.startsWith(u"decimal"))
        return {2, QMetaType::Double, number(0), number(1)};
    if (t.startsWith(u"int") || t == u"integer")
        return {4, QMetaType::Int, 10, 0};
    if (t.startsWith(u"bigint"))
        return {-5, QMetaType::LongLong, 19, 0};
    if (t.startsWith(u"smallint"))
        return {5, QMetaType::Int, 5, 0};
    if (t.startsWith(u"tinyint"))
        return {-6, QMetaType::Int, 3, 0};
    if (t.startsWith(u"bit"))
        return {-7, QMetaType::Bool, 1, 0};
    if (t.startsWith(u"datetime"))
        return {93, QMetaType::QDateTime, 23, 3};
    if (t.startsWith(u"float") || t.startsWith(u"real"))
        return {8, QMetaType::Double, 15, 0};
    if (t.startsWith(u"nvarchar"))
        return {-9, QMetaType::QString, number(0), 0};
    if (t.startsWith(u"varchar") || t.startsWith(u"char"))
        return {12, QMetaType::QString, number(0), 0};
    if (t.startsWith(u"ntext"))
        return {-10, QMetaType::QString, 0, 0};
    if (t.startsWith(u"text"))
        return {-1, QMetaType::QString, 0, 0};
    if (t.startsWith(u"image") || t.startsWith(u"blob"))
        return {-4, QMetaType::QByteArray, 0, 0};
    // An expression: what its value is.
    switch (sample.typeId()) {
    case QMetaType::LongLong: return {4, QMetaType::Int, 10, 0};
    case QMetaType::Double: return {8, QMetaType::Double, 15, 0};
    case QMetaType::QByteArray: return {-4, QMetaType::QByteArray, 0, 0};
    default: return {12, QMetaType::QString, 0, 0};
    }
}

class RecordingResult : public QSqlResult {
public:
    explicit RecordingResult(const RecordingDriver* d) : QSqlResult(d), m_driver(const_cast<RecordingDriver*>(d)) {}
    ~RecordingResult() override { release(); }

protected:
    bool prepare(const QString& query) override
    {
        load(query);
        m_prepared = true;
        return true;
    }

    // Sent as it stands (SQLExecDirect): FreeTDS sends it as a batch.
    bool reset(const QString& query) override
    {
        load(query);
        m_prepared = false;
        return run({});
    }

    bool exec() override { return run(boundValues()); }

    QVariant data(int i) override
    {
        const QVariant raw = cell(i);
        if (!raw.isValid())
            return QVariant(QMetaType(type(i).meta));
        const OdbcType t = type(i);
        switch (t.meta) {
        case QMetaType::QDateTime: {
            const QString text = raw.toString();
            QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
            if (!dt.isValid())
                dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!dt.isValid() && (text.size() == 19 || text.size() == 23) && text.at(10) == u' ') {
                // Qt's driver builds a local time of the server's fields,
                // which keeps the digits even in an hour the zone skips.
                const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
                const QTime time = QTime::fromString(text.mid(11), text.size() == 23 ? QStringLiteral("HH:mm:ss.zzz")
                                                                                     : QStringLiteral("HH:mm:ss"));
                if (date.isValid() && time.isValid())
                    dt = QDateTime(date, time);
            }
            return dt;
        }
        case QMetaType::Double:
            // Qt's driver hands exact numbers over as their text at this policy.
            if (t.sqlType == 2 && numericalPrecisionPolicy() == QSql::HighPrecision)
                return raw.typeId() == QMetaType::QString ? raw
                                                          : QVariant(QString::number(raw.toDouble(), 'f', t.decimals));
            return raw.toDouble();
        case QMetaType::Bool:
            return raw.toLongLong() != 0;
        case QMetaType::Int:
            return int(raw.toLongLong());
        case QMetaType::LongLong:
            return raw.toLongLong();
        case QMetaType::QByteArray:
            return raw.toByteArray();
        default:
            return raw.toString();
        }
    }

    bool isNull(int i) override { return !cell(i).isValid(); }

    bool fetch(int i) override
    {
        if (i < 0 || i >= rowCount())
            return false;
        setAt(i);
        return true;
    }
    bool fetchNext() override
    {
        if (at() + 1 < rowCount()) {
            setAt(at() + 1);
            return true;
        }
        setAt(QSql::AfterLastRow);
        if (m_set + 1 >= m_batch.results.size())
            release(); // every row read: the connection is free again
        return false;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(rowCount() - 1); }
    int size() override { return -1; }
    int numRowsAffected() override { return m_batch.rowsAffected; }

    QSqlRecord record() const override
    {
        QSqlRecord rec;
        if (!isActive() || !isSelect())
            return rec;
        const EmulatedResult& r = m_batch.results[m_set];
        for (int i = 0; i < r.columns.size(); ++i) {
            const OdbcType t = type(i);
            QSqlField f(r.columns[i].name, QMetaType(t.meta));
            f.setSqlType(t.sqlType);
            f.setLength(t.length);
            f.setPrecision(t.decimals);
            rec.append(f);
        }
        return rec;
    }

    QVariant lastInsertId() const override
    {
        RecordedStatement s;
        s.kind = RecordedStatement::IdentityQuery;
        s.text = QStringLiteral("SELECT @@IDENTITY");
        s.transaction = m_driver->transaction;
        s.connection = m_driver->connection;
        m_driver->refuseWhileBusy(s, this);
        if (RecordingServer::instance().intercept)
            RecordingServer::instance().intercept(s); // asked, though this read cannot fail
        RecordingServer::instance().record(s);
        return qlonglong(sqlite3_last_insert_rowid(m_driver->m_db));
    }

    bool nextResult() override
    {
        if (m_set + 1 >= m_batch.results.size()) {
            release();
            return false;
        }
        ++m_set;
        m_types.clear();
        setAt(QSql::BeforeFirstRow);
        return true;
    }

    void detachFromResultSet() override { release(); }

private:
    void load(const QString& query)
    {
        release();
        setQuery(query);
        m_sql = query;
    }

    bool run(const QVariantList& values)
    {
        release();
        m_batch = {};
        m_set = 0;
        m_types.clear();
        setActive(false);
        setAt(QSql::BeforeFirstRow);
        RecordedStatement s;
        s.text = m_sql;
        s.values = values;
        s.prepared = m_prepared;
        s.transaction = m_driver->transaction;
        s.connection = m_driver->connection;
        if (s.prepared && onlySetsOptions(m_sql)) {
            // FreeTDS sends it as sp_prepexec, and the server undoes the
            // setting when that call returns.
            s.error = QStringLiteral("a session option set in a prepared statement lapses when it returns");
            RecordingServer::instance().record(s);
            setLastError(QSqlError(QStringLiteral("Unable to execute statement"), s.error, QSqlError::StatementError));
            return false;
        }
        if (m_driver->refuseWhileBusy(s, this)) {
            RecordingServer::instance().record(s);
            setLastError(QSqlError(QStringLiteral("Unable to execute statement"), kBusy, QSqlError::StatementError));
            return false;
        }
        if (RecordingServer::instance().intercept) {
            s.error = RecordingServer::instance().intercept(s);
            if (!s.error.isEmpty()) {
                RecordingServer::instance().record(s);
                setLastError(failure(QStringLiteral("Unable to execute statement"), s.error, QSqlError::StatementError));
                return false;
            }
        }
        if (const auto snapshot = setsSnapshotReads(m_sql))
            m_driver->snapshotReads = *snapshot;
        else if (m_driver->snapshotReads && s.transaction != 0 && RecordingServer::instance().snapshotIsolationState != 1) {
            s.error = serverError(3952, QStringLiteral("Snapshot isolation transaction failed accessing database 'KELVO' "
                                                       "because snapshot isolation is not allowed in this database."));
            RecordingServer::instance().record(s);
            setLastError(failure(QStringLiteral("Unable to execute statement"), s.error, QSqlError::StatementError));
            return false;
        }
        if (m_sql.contains(QLatin1String("UPDLOCK"), Qt::CaseInsensitive))
            m_driver->lockForUpdate();
        try {
            m_batch = m_driver->m_emulator->run(m_sql, values);
        } catch (const QString& error) {
            s.error = error;
            RecordingServer::instance().record(s);
            setLastError(QSqlError(QStringLiteral("Unable to execute statement"), error, QSqlError::StatementError));
            return false;
        }
        RecordingServer::instance().record(s);
        setSelect(!m_batch.results.isEmpty());
        setActive(true);
        if (isSelect())
            m_driver->pending = this;
        return true;
    }

    void release()
    {
        if (m_driver && m_driver->pending == this)
            m_driver->pending = nullptr;
    }

    int rowCount() const { return isSelect() ? int(m_batch.results[m_set].rows.size()) : 0; }

    QVariant cell(int i) const
    {
        if (!isSelect() || at() < 0 || at() >= rowCount())
            return {};
        return m_batch.results[m_set].rows[at()].value(i);
    }

    // Once per column of the current result set: every cell asks.
    OdbcType type(int i) const
    {
        if (m_types.empty())
            m_types.resize(m_batch.results[m_set].columns.size());
        if (i < 0 || i >= int(m_types.size()))
            return columnType(i);
        if (!m_types[i])
            m_types[i] = columnType(i);
        return *m_types[i];
    }

    OdbcType columnType(int i) const
    {
        const EmulatedResult& r = m_batch.results[m_set];
        // The server gives an expression one type for the whole column: a
        // sum that is 0 in its first row and has decimals further down is
        // numeric throughout, not an integer.
        QVariant sample;
        for (const QVariantList& row : r.rows) {
            const QVariant v = row.value(i);
            if (!v.isValid())
                continue;
            if (!sample.isValid() || v.typeId() == QMetaType::Double)
                sample = v;
            if (sample.typeId() == QMetaType::Double)
                break;
        }
        return odbcTypeOf(r.columns.value(i).declaredType, sample);
    }

    RecordingDriver* m_driver;
    QString m_sql;
    bool m_prepared = false;
    EmulatedBatch m_batch;
    int m_set = 0;
    mutable std::vector<std::optional<OdbcType>> m_types; // of the current result set
};

QSqlResult* RecordingDriver::createResult() const { return new RecordingResult(this); }

} // namespace

std::unique_ptr<Connection> openRecording(const QString& backingFile, int timeoutSeconds)
{
    static const bool registered = [] {
        QSqlDatabase::registerSqlDriver(QString::fromLatin1(kRecordingDriver), new QSqlDriverCreator<RecordingDriver>);
        return true;
    }();
    Q_UNUSED(registered);
    return Connection::openOdbc(backingFile, BackEnd::SqlServer, timeoutSeconds, QString::fromLatin1(kRecordingDriver));
}

int recordedConnection(Connection& c)
{
    const auto* d = dynamic_cast<const RecordingDriver*>(c.db().driver());
    return d ? d->connection : 0;
}

} // namespace kf::test
