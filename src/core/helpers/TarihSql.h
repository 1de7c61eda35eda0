#pragma once
#include <QDate>
#include <QString>
#include <QVariantMap>

namespace kf {
class Dialect;

// The period from the first to the last day, both whole:
// "(ALAN >= 'first 00:00:00' AND ALAN < 'day after last 00:00:00')", the
// literals written by the back end's dialect (Dialect::dateLiteral). An open
// upper end keeps a time with milliseconds after 23:59:59 of the last day
// inside the period.
QString TarihAraligiSql(const Dialect& dialect, const QString& alan, const QDate& ilk, const QDate& son);
// The whole year, as TarihAraligiSql from 1 January to 31 December: a range
// on the stored column, which an index on the column serves (a function of
// the column, YEAR(ALAN) = N, would read every row).
QString YilAraligiSql(const Dialect& dialect, const QString& alan, int yil);
// The same period on bound parameters: "(ALAN >= :TARIH1 AND ALAN < :TARIH2)"
// (`onEk` "TARIH"), which TarihAraligiParametreleri fills: the first day at
// 00:00:00 and the day after the last at 00:00:00.
QString TarihAraligiKosulu(const QString& alan, const QString& onEk = QStringLiteral("TARIH"));
QVariantMap TarihAraligiParametreleri(const QDate& ilk, const QDate& son, const QString& onEk = QStringLiteral("TARIH"));
// "ALAN < 'yyyy-MM-dd 00:00:00'", the literal written as above.
QString TarihOncesiSql(const Dialect& dialect, const QString& alan, const QDate& tarih);

} // namespace kf
