#pragma once
#include <QDate>
#include <QString>

namespace kf {
class Dialect;

// "ALAN BETWEEN {ts 'yyyy-MM-dd 00:00:00'} AND {ts 'yyyy-MM-dd 23:59:59'}" with the
// date literals written by the back end's dialect.
QString TarihAraligiSql(const Dialect& dialect, const QString& alan, const QDate& ilk, const QDate& son);
// "ALAN < {ts 'yyyy-MM-dd 00:00:00'}".
QString TarihOncesiSql(const Dialect& dialect, const QString& alan, const QDate& tarih);

// The same for the data module's connection.
QString TarihAraligiSql(const QString& alan, const QDate& ilk, const QDate& son);
QString TarihOncesiSql(const QString& alan, const QDate& tarih);

} // namespace kf
