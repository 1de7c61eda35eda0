#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3_blob;

namespace kf {

class Connection;
struct Select;

// One large binary value of one row, read a part at a time: its size, then
// any range of its bytes, without the value ever being held whole (a stored
// build of hundreds of megabytes). The embedded database reads just the
// pages of the range; the server is asked for each range (Dialect::byteRange).
// Throws DbError as the connection does.
class BlobParts {
public:
    // The row whose `keyColumn` (an identity column) is `key`.
    BlobParts(Connection& c, const QString& table, const QString& keyColumn, const QString& column, qint64 key);
    ~BlobParts();
    BlobParts(const BlobParts&) = delete;
    BlobParts& operator=(const BlobParts&) = delete;

    // Bytes of the value; -1 when the row is gone or the value is null.
    qint64 size() const { return m_size; }
    // `count` bytes from `offset` (the first is 0); fewer where the value
    // ends (or changed since size() was read).
    QByteArray read(qint64 offset, qint64 count);

    // On the embedded database: writes `bytes` into the row's value, stored
    // just before as zeroblob(bytes.size()) (Dialect::bytesInPlace), straight
    // onto its pages. A value bound whole to a statement is copied into the
    // statement's record first, once more the size of the file.
    static void writeInPlace(Connection& c, const QString& table, const QString& keyColumn, const QString& column,
                             const QVariant& key, const QByteArray& bytes);

private:
    // `columns` of the value's row.
    Select ofTheRow(const QString& columns) const;

    Connection& m_c;
    QString m_table, m_keyColumn, m_column;
    qint64 m_key;
    qint64 m_size = -1;
    sqlite3_blob* m_blob = nullptr;
};

} // namespace kf
