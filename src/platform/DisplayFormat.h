#pragma once
#include <QDateTime>
#include <QString>
#include "platform/Money.h"

namespace kf {

// Date masks as the office's forms write them: d dd ddd dddd, m mm mmm mmmm (minutes right
// after an hour), yy yyyy, h hh, n nn (minutes), s ss, z zzz.
QString formatDateMask(const QDateTime& value, const QString& mask);

// Default texts when a field has no mask: shortest number with the locale's
// decimal point and no grouping; dates as dd.MM.yyyy and the time when it is
// not midnight.
QString defaultMoneyText(Money value);
QString defaultDecimalText(long double value);
QString defaultDateTimeText(const QDateTime& value);

} // namespace kf
