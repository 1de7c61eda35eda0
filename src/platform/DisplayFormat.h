#pragma once
#include <QDateTime>
#include <QString>
#include "platform/Money.h"

namespace kf {

// Number masks as the office's forms write them: '0' a digit always shown,
// '#' a digit shown when significant, ',' anywhere before the point turns on
// thousands grouping, '.' the decimal point; text before and after the
// placeholders is kept. Separators come from the default QLocale. Rounding to
// the mask's decimals is half away from zero, as such masks always did.
// A value that rounds to zero under a mask without any '0' shows as "".
QString formatNumberMask(const QString& mask, bool negative, const QString& intDigits, const QString& fracDigits);
QString formatMoney(Money value, const QString& mask);
QString formatDecimal(long double value, const QString& mask);

// Date masks in the same style: d dd ddd dddd, m mm mmm mmmm (minutes right
// after an hour), yy yyyy, h hh, n nn (minutes), s ss, z zzz.
QString formatDateMask(const QDateTime& value, const QString& mask);

// Default texts when a field has no mask: shortest number with the locale's
// decimal point and no grouping; dates as dd.MM.yyyy and the time when it is
// not midnight.
QString defaultMoneyText(Money value);
QString defaultDecimalText(long double value);
QString defaultDateTimeText(const QDateTime& value);

} // namespace kf
