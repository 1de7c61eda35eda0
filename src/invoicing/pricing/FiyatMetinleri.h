#pragma once
// How numbers and dates appear in the calculation log and the item texts.
#include <QDateTime>
#include <QString>
#include "platform/Decimal.h"
#include "platform/Money.h"

namespace kf {

// Money in "###,###,###,###,##0.##": grouped, at most two decimals.
QString P2(Money tutar);
// A rate in "#,###,###,###,##0.####", rounded to four decimals first.
QString P4(Decimal oran);
// The shortest plain text of a number, with the locale's decimal separator.
QString sadeSayi(Decimal deger);
QString sadeSayi(Money deger);
// A stored date-time as its column shows it plainly (the time only when it is not midnight).
QString sadeTarih(const QDateTime& zaman);

} // namespace kf
