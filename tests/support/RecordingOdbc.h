#pragma once
// A stand-in for Qt's ODBC driver talking to SQL Server through FreeTDS
// without multiple active result sets, for tests that need no server. It
// records every statement as the server would receive it ("?" for each bound
// value), with the values and the transaction it ran in, and refuses a
// statement (or a transaction command) while another statement's rows are
// still unread, as FreeTDS does. Statements run on a SQLite file through
// TsqlEmulator. Like the real driver it answers lastInsertId() with a
// "SELECT @@IDENTITY" of its own, so a caller that asks is seen in the log.
// A connection whose first statement does not set the session's date format
// fails the running test: a login whose language reads dates day first
// (Turkish) would read the program's date texts wrongly. So does, and is
// refused, a statement of SET alone that was prepared: FreeTDS sends it as a
// procedure call (sp_prepexec), whose settings the server undoes when it
// returns; only one sent as it stands (QSqlQuery::exec(text)) is a batch.
// A statement holding a date text that the server reads by the session's
// date order ('2026-12-05 …', '05.12.2026') fails the running test as well.
//
//     auto c = kf::test::openRecording(dir.filePath("server.db"));
//     ... the program's code on *c (the SQL Server dialect) ...
//     for (const auto& s : kf::test::RecordingServer::instance().log) ...

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/Connection.h"

namespace kf::test {

inline constexpr char kRecordingDriver[] = "QODBC_RECORDING";

struct RecordedStatement {
    enum Kind { Statement, Begin, Commit, Rollback, IdentityQuery };
    Kind kind = Statement;
    QString text;
    QVariantList values;
    int transaction = 0; // 0: outside every transaction
    int connection = 0;  // which connection sent it, counted from 1 in the process
    bool prepared = false; // prepared (FreeTDS: sp_prepexec), not sent as it stands (a batch)
    bool refused = false;
    QString error;       // why it was refused or failed
    QString test;        // "Suite.Name" of the test that sent it
};

// The statement every connection sends first.
inline constexpr char kSessionDateFormat[] = "SET DATEFORMAT ymd";

struct SeenStatement {
    QString test; // the first test that sent it
    qint64 count = 0;
};

// What every recording connection of the process shares.
class RecordingServer {
public:
    static RecordingServer& instance();
    QList<RecordedStatement> log;
    // Every distinct statement text of the program's run, with the first test
    // that sent it and how often it was sent; clear() keeps it (it is the
    // program's record).
    QMap<QString, SeenStatement> seen;
    QString collation = QStringLiteral("Turkish_CI_AS"); // the database's, as the server reports it
    QString connectOptions;                              // of the last connection opened
    int lastTransaction = 0;
    int lastConnection = 0;
    void clear();
    // Logs a statement as the server received it. One refused because another
    // statement's rows were unread fails the running test: FreeTDS would
    // refuse it in the office too.
    void record(RecordedStatement s);
    // The texts of the statements (not the transaction commands) recorded so far.
    QStringList texts() const;
    // Asked before the server runs a statement or a transaction command (once
    // it is not refused as busy): a text makes the statement fail with it, as
    // a lock time-out would; empty lets it run. Tests break statements with it.
    // A text made by serverError() fails it with the server's error number.
    std::function<QString(const RecordedStatement&)> intercept;
    // The database's ALLOW_SNAPSHOT_ISOLATION (sys.databases'
    // snapshot_isolation_state: 0 off, 1 on), which ALTER DATABASE sets. A
    // transaction of a connection that set SNAPSHOT reads fails, as on the
    // server, while it is not on.
    int snapshotIsolationState = 0;

private:
    QSet<int> m_started; // connections that sent their first statement
};

// An intercept's answer that fails the statement as the server does with
// error `number` ("Msg 1222, Level 16: Lock request time out period
// exceeded."): the driver gives the number as the error's native code.
QString serverError(int number, const QString& words);

// Registers the driver (once) and opens a connection through it on the SQL
// Server dialect; the SQLite file is made when missing.
std::unique_ptr<Connection> openRecording(const QString& backingFile, int timeoutSeconds = 0);

// The number a recording connection's statements carry (RecordedStatement::
// connection); 0 for a connection of another driver.
int recordedConnection(Connection& c);

} // namespace kf::test
