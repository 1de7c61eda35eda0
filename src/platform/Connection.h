#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QHash>
#include <QSet>
#include <QList>
#include <QPair>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include "platform/Dialect.h"
#include "platform/Transaction.h"

struct sqlite3;
class QSqlError;

namespace kf {

struct Select;
class WriteQueue;
class BackgroundQuery;

// A failed database call: the database's own message and the statement that
// failed (never the parameter values, which may hold secrets).
class DbError : public std::runtime_error {
public:
    DbError(const QString& databaseMessage, const QString& statement = {}, DbRefusal refusal = {});
    const QString& databaseMessage() const { return m_message; }
    const QString& statement() const { return m_statement; }
    // What the database refused, as the dialect reads its answer.
    const DbRefusal& refusal() const { return m_refusal; }
private:
    QString m_message;
    QString m_statement;
    DbRefusal m_refusal;
};

// The database's own words of a failed call; the driver's wrapper text
// ("Unable to fetch row", which Qt's Turkish catalogue gives as "Satır
// getirilemedi", whatever failed) only when the database says nothing.
QString sqlErrorText(const QSqlError& e);

// One open database: owns its QSqlDatabase under a unique connection name and
// the dialect of its back end. Every statement is written for that back end
// (by its dialect, Select.h) and binds its values as named parameters
// (":NAME"); a text in another back end's form is refused (checkText).
class Connection {
public:
    static std::unique_ptr<Connection> openSqlite(const QString& file, bool create = true);
    // An ODBC data source speaking the given dialect. The login and every
    // later wait for the server end after `timeoutSeconds` (0: never);
    // `driver` is the Qt driver name (tests register a stand-in of their own).
    static std::unique_ptr<Connection> openOdbc(const QString& odbcConnString, BackEnd dialectKind,
                                                int timeoutSeconds = 15,
                                                const QString& driver = QStringLiteral("QODBC"));
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Dialect& dialect() { return *m_dialect; }
    const Dialect& dialect() const { return *m_dialect; }
    QSqlDatabase& db() { return m_db; }
    const QString& connectionName() const { return m_name; }

    // Parameter values are bound as they are, except that date-times and
    // Money go through the dialect (bindDateTime/bindMoney); names that the
    // statement does not use are left out.
    void exec(const QString& sql, const QVariantMap& params = {});
    // Sent as it stands, a batch of its own: neither prepared nor bound.
    // Session settings go so (the server undoes a SET made inside a prepared
    // statement when it returns), and the few statements the server takes
    // only so (ALTER DATABASE).
    void execBatch(const QString& sql);
    // First column of the first row; an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    // Executed, forward-only; numbers come back at high precision.
    QSqlQuery query(const QString& sql, const QVariantMap& params = {});
    // A described read, written by the connection's dialect (Select.h).
    QVariant scalar(const Select& s, const QVariantMap& params = {});
    QSqlQuery query(const Select& s, const QVariantMap& params = {});
    // Runs an INSERT into a table with an identity column and returns the
    // new key, as the dialect reads it (never the driver's own guess).
    qint64 insert(const QString& sql, const QVariantMap& params = {});
    // What the catalogue says of a table's columns, read once and remembered.
    const QList<CatalogueColumn>& catalogueColumns(const QString& table);
    // Column names and declared types of a table, from the same reading.
    const QList<QPair<QString, QString>>& tableColumns(const QString& table);
    // Drops what was remembered of the tables' shapes (after a schema change).
    void forgetTableColumns() { m_tableColumns.clear(); }
    // Rows changed by the last exec().
    int rowsAffected() const { return m_rowsAffected; }
    // A parameter value as it is bound: date-times and Money through the dialect.
    QVariant bindable(const QVariant& value) const;
    // The embedded database's own handle; null on any other driver.
    sqlite3* sqliteHandle() const { return m_sqlite; }
    // Stops the statement running on this connection, from any thread (the
    // embedded database only; elsewhere the statement runs to its end).
    void interrupt();
    // Statements answered on a second connection to the same database, on a
    // thread of its own; null where no second connection can be opened (a
    // database in memory).
    BackgroundQuery* background();
    // Another connection to the same database, like this one, for the
    // caller's own use on this thread; null where none can be opened (a
    // database in memory).
    std::unique_ptr<Connection> openAnother() const { return m_openAnother ? m_openAnother() : nullptr; }
    // Refuses a text the back end cannot read as written (another back end's
    // form, Dialect::unreadableForm) and one the process's text check
    // refuses; each text is looked at once.
    void checkText(const QString& sql);
    // A check every statement's text passes before it first runs, on every
    // connection of the process; it throws to refuse the text. The program
    // sets none: the test suite checks with it that each back end receives
    // its own form only.
    using TextCheck = std::function<void(const Connection&, const QString&)>;
    static void setTextCheck(TextCheck check);
    // Seconds a statement may wait for the database (a lock another
    // workstation holds, the server's answer) before it fails; 0 is the
    // connection's own default. Set for a stretch of work by CommandTimeout.
    int commandTimeout() const { return m_commandTimeout; }
    // What the layers above remember of this connection's work between one
    // call and the next (a number pool's last walk past its stored numbers),
    // gone with the connection. A connection is used by one thread at a time.
    QHash<QString, QVariant>& remembered() { return m_remembered; }

private:
    Connection(QSqlDatabase db, QString name, std::unique_ptr<Dialect> dialect);
    void setCommandTimeout(int seconds);
    void applyStatementTimeout(QSqlQuery& q) const;
    QSqlQuery run(const QString& sql, const QVariantMap& params, bool forwardOnly);
    // A statement's text (the dialect's) prepared on the database, and its
    // placeholders by upper-case name as the text spells them; run by
    // execute() as often as wanted (RepeatedStatement).
    struct Prepared {
        QSqlQuery query;
        QString text;
        QHash<QString, QString> placeholders;
    };
    Prepared prepare(const QString& text, bool forwardOnly);
    void execute(Prepared& p, const QVariantMap& params);
    // The values go through runWithUnicode instead.
    bool runsWithUnicode(const QVariantMap& params) const;
    friend class RepeatedStatement;
    // Throws a text value a column of the database's code page cannot hold.
    void refuseUnstorableText(const QVariantMap& params) const;
    // A statement with Unicode values on the ODBC driver (OdbcUnicode.h).
    void runWithUnicode(const QString& text, const QVariantMap& params);
    QVariant m_unicodeFirstValue; // what the last such statement returned first

    QSqlDatabase m_db;
    QString m_name;
    std::unique_ptr<Dialect> m_dialect;
    int m_rowsAffected = 0;
    sqlite3* m_sqlite = nullptr; // the embedded database's handle (QSQLITE only)
    struct TableShape {
        QList<CatalogueColumn> columns;
        QList<QPair<QString, QString>> declared;
    };
    const TableShape& shapeOf(const QString& table);
    QHash<QString, TableShape> m_tableColumns;
    int m_commandTimeout = 0;
    // How long a statement waits for another workstation's lock, in ms.
    int lockWaitMs() const;
    // The embedded file's write-ahead log after each commit: checkpointed as
    // SQLite would, and cut back after a large save (on the second
    // connection's thread where the connection has one).
    static int afterCommit(void* self, sqlite3* db, const char* name, int pages);
    // Copies the log into the file and cuts it back in steps, without
    // waiting for a workstation still reading from it (LogCut.h).
    void cutLog();
    bool m_cuttingLog = false;
    // The copy of the log into the file that a commit asked for while this
    // connection still had the write queue's turn: made once the turn is
    // given on (endWriting), so that the next workstation's save never waits
    // in the queue behind it.
    enum class LogCopy { None, Passive, Cut };
    void copyLog(LogCopy copy, const char* schema);
    LogCopy m_logCopyAfterTurn = LogCopy::None;
    int m_logLimitPages = 0;
    // The write transaction's BEGIN, in turn with the other workstations on
    // the embedded file, and the turn given on after its COMMIT or ROLLBACK.
    void beginWriting(const QString& begin);
    void endWriting();
    std::unique_ptr<WriteQueue> m_writeQueue; // embedded file only
    // Opens another connection like this one; empty where there is none.
    std::function<std::unique_ptr<Connection>()> m_openAnother;
    std::unique_ptr<BackgroundQuery> m_background;
    // The cut of the log after a large save, handed to the second connection.
    std::shared_ptr<void> m_logCut;
    // A copy of the log into the file waits for the second connection (set
    // on this connection's thread, cleared on that one's).
    std::atomic<bool> m_checkpointWaits{false};
    // The texts this connection has checked, up to a bound: a save sends the
    // same few each time.
    QSet<QString> m_checked;
    QHash<QString, QVariant> m_remembered;
    friend class Transaction;
    friend class CommandTimeout;
    friend bool whenTransactionEnds(Connection& c, std::function<void()> then);
    TransactionState m_transaction;
};

// Statements on the connection wait up to `seconds` while the object lives
// (0 changes nothing); the previous time-out comes back at its end.
class CommandTimeout {
public:
    CommandTimeout(Connection& connection, int seconds);
    ~CommandTimeout();
    CommandTimeout(const CommandTimeout&) = delete;
    CommandTimeout& operator=(const CommandTimeout&) = delete;

private:
    Connection& m_conn;
    int m_previous;
};

} // namespace kf
