#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include "platform/Connection.h"

namespace kf::test {

// The two ways the program reaches a database that tests can run here: the
// embedded SQLite driver, and the ODBC driver (the SQL Server path) talking to
// SQLite through its ODBC driver.
enum class Db { Sqlite, OdbcSqlite };

std::unique_ptr<Connection> openTestDb(Db kind, const QString& file);
std::string dbName(Db kind);

// A throw-away database file per test.
class TempDb {
public:
    explicit TempDb(Db kind);
    Connection& c() { return *m_conn; }
    QString file() const { return m_file; }
    // A second, independent connection to the same file (another workstation).
    std::unique_ptr<Connection> another() const { return openTestDb(m_kind, m_file); }

private:
    QTemporaryDir m_dir;
    QString m_file;
    Db m_kind;
    std::unique_ptr<Connection> m_conn;
};

} // namespace kf::test
