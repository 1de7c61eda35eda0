#pragma once
#include <QString>
#include <QVariantMap>

struct sqlite3_stmt;

namespace kf {

class Connection;

// A SELECT stepped straight on the embedded database's handle. Long lists are
// read this way: the driver would turn every text cell into a UTF-16 string
// that the dataset then keeps as UTF-8 bytes anyway. The statement is
// checked and binds its ":NAME" values as Connection::query() does; a
// failure throws DbError.
class SqliteCursor {
public:
    SqliteCursor(Connection& connection, const QString& sql, const QVariantMap& params = {});
    ~SqliteCursor();
    SqliteCursor(const SqliteCursor&) = delete;
    SqliteCursor& operator=(const SqliteCursor&) = delete;

    // Moves to the next row; false after the last one.
    bool next();
    sqlite3_stmt* statement() const { return m_stmt; }
    int columnCount() const;
    QString columnName(int column) const;
    // Empty for an expression column.
    QString declaredType(int column) const;
    const QString& text() const { return m_text; }

private:
    [[noreturn]] void fail() const;
    Connection& m_conn;
    QString m_text;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace kf
