#pragma once
#include <QDateTime>
#include <QLatin1String>
#include <QStringView>

namespace kf {

// Reads "yyyy-MM-dd[( |T)HH:mm:ss[.zzz]]" (the stored form) without a format parser.
bool parseStoredDateTime(QStringView text, QDate& date, QTime& time);
bool parseStoredDateTime(QLatin1String text, QDate& date, QTime& time);

// Datasets keep date-times as wall-clock values in a UTC-spec QDateTime:
// building a local-time QDateTime asks the system's time zone every time,
// which made opening a long list several times slower. Values go local again
// only when somebody reads them.
inline QDateTime wallClock(const QDateTime& v)
{
    if (!v.isValid())
        return {};
    const QDateTime local = v.timeSpec() == Qt::LocalTime ? v : v.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}
inline QDateTime localClock(const QDateTime& wall)
{
    return wall.isValid() ? QDateTime(wall.date(), wall.time()) : QDateTime();
}

} // namespace kf
