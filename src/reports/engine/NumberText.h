#pragma once
#include <QLocale>
#include <QString>

#include "platform/WideAmount.h"
#include "platform/Money.h"

namespace kf::report {

// The layouts' "%W.Dn" number text: thousands grouping, D decimals (2 when
// not given), the program locale's separators, right-aligned in W characters;
// halves round away from zero. formatN("%20.2n", 1234.5) is
// "            1.234,50" under the Turkish locale. Anything but "%[W][.D]n"
// throws std::invalid_argument.
QString formatN(const QString& spec, long double value, const QLocale& locale = QLocale());
QString formatN(const QString& spec, Money value, const QLocale& locale = QLocale());
// The same from the exact digits, for totals past what a long double holds
// to the cent (at most four decimals; more are written as zeros).
QString formatN(const QString& spec, WideAmount value, const QLocale& locale = QLocale());

} // namespace kf::report
