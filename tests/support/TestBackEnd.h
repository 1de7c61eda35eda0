#pragma once
// The back end the tests' databases run on. A test program normally opens
// throw-away SQLite files; the suite's second run (ctest label "sqlserver")
// sets KF_TEST_BACKEND=sqlserver, and then every database the support pieces
// open goes through the recording stand-in for SQL Server over FreeTDS
// (RecordingOdbc.h): the program speaks its SQL Server dialect, a statement
// sent while another's rows are unread fails the test, and every statement
// is kept for the T-SQL syntax gate.
//
//     auto c = kf::test::openTestConnection(dir.filePath("t.db"));
//
// A test about something only the embedded file has says so and steps aside
// in that run:
//
//     KF_SKIP_ON_SQLSERVER("reads the file's own pragmas");

#include <QList>
#include <QString>
#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Connection.h"

namespace kf::test {

// True in the suite's SQL Server-dialect run.
bool sqlServerRun();

// Opens (and with `create`, makes) the database file on the run's back end.
std::unique_ptr<Connection> openTestConnection(const QString& file, bool create = true);
// The SQL Server stand-in on the file, in either run (for a test of what the
// program sends to the server).
std::unique_ptr<Connection> openServerStandIn(const QString& file);

// What the SQL Server stand-in received in this process since the last
// `forgetRecordedStatements`: each statement (not the transaction commands)
// with its values as bound. Empty where nothing went through it.
struct ReceivedStatement {
    QString text;
    QVariantList values;
};
QList<ReceivedStatement> receivedStatements();
void forgetRecordedStatements();

// Writes what the recording stand-in saw in this run, for the syntax gate, as
// <build>/tsql/records/<name>.json (nothing when it saw nothing). kf_test_main
// calls it after the last test, named after the ctest entry: two entries of
// one program never write over each other's record.
void writeStatementRecord(const QString& name);

} // namespace kf::test

#define KF_SKIP_ON_SQLSERVER(reason)                                                                         \
    do {                                                                                                     \
        if (::kf::test::sqlServerRun())                                                                      \
            GTEST_SKIP() << "embedded database only: " << (reason);                                          \
    } while (false)
