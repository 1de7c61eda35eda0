#pragma once
#include <QLocale>
#include <QString>

namespace kf {

// Number masks as the office's screens and printouts write them:
// '0' a digit always shown, '#' a digit shown when significant, ',' anywhere
// before the point turns on thousands grouping, '.' the decimal point, and up
// to three sections "positive;negative;zero". The output uses the locale's
// separators (Turkish: "1.234,50"). Halves round away from zero, as the
// stationery the masks were designed for expects.
QString formatMask(const QString& mask, long double value, const QLocale& locale = QLocale());

} // namespace kf
