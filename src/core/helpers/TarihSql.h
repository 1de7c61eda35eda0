#pragma once
#include <QDate>
#include <QString>

namespace kf {
class Dialect;

// The period from the first to the last day, both whole:
// "(ALAN >= {ts 'first 00:00:00'} AND ALAN < {ts 'day after last 00:00:00'})",
// the literals written by the back end's dialect. An open upper end keeps a
// time with milliseconds after 23:59:59 of the last day inside the period.
QString TarihAraligiSql(const Dialect& dialect, const QString& alan, const QDate& ilk, const QDate& son);
// The whole year, as TarihAraligiSql from 1 January to 31 December: a range
// on the stored column, which an index on the column serves (a function of
// the column, YEAR(ALAN) = N, would read every row).
QString YilAraligiSql(const Dialect& dialect, const QString& alan, int yil);
// "ALAN < {ts 'yyyy-MM-dd 00:00:00'}".
QString TarihOncesiSql(const Dialect& dialect, const QString& alan, const QDate& tarih);

// The same for the data module's connection.
QString TarihAraligiSql(const QString& alan, const QDate& ilk, const QDate& son);
QString TarihOncesiSql(const QString& alan, const QDate& tarih);

} // namespace kf
