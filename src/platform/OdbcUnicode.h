#pragma once
// A statement with Unicode values (UnicodeText.h) on an ODBC connection. Qt's
// ODBC driver binds every string as varchar when the driver is FreeTDS, which
// converts it to the server's code page and refuses the whole statement over
// one letter the page lacks, even one bound for a Unicode column. Such a
// statement runs here instead, on the connection's own handle: each value
// bound as Qt's driver binds it, the Unicode ones as SQL_WVARCHAR, which the
// server receives as nvarchar.
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QSqlDatabase;

namespace kf {

struct OdbcUnicodeResult {
    bool ok = false;
    QSqlError error;       // !ok: what the driver and the server said
    qint64 rowsAffected = -1;
    QVariant firstValue;   // the first column of the first row it returned, as a 64-bit integer (an insert's identity)
};

// `sql` holds a "?" for each of `values`, in order. `timeoutSeconds` > 0:
// the statement's query time-out.
OdbcUnicodeResult runWithUnicode(QSqlDatabase& db, const QString& sql, const QVariantList& values,
                                 int timeoutSeconds);

} // namespace kf
