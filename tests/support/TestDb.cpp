/*
 * Opens test databases by kind; TempDb holds one connection to a file inside its own temporary
 * folder.
 */
#include "TestDb.h"

namespace kf::test {

std::unique_ptr<Connection> openTestDb(Db kind, const QString& file)
{
    if (kind == Db::Sqlite)
        return Connection::openSqlite(file);
    return Connection::openOdbc(QStringLiteral("DRIVER={SQLite3};Database=%1").arg(file), BackEnd::Sqlite);
}

std::string dbName(Db kind) { return kind == Db::Sqlite ? "QSQLITE" : "QODBC_SQLite3"; }

// m_dir is declared before m_file, so it already exists when m_file takes its path from it.
TempDb::TempDb(Db kind) : m_file(m_dir.filePath(QStringLiteral("test.db"))), m_kind(kind)
{
    m_conn = openTestDb(kind, m_file);
}

} // namespace kf::test
