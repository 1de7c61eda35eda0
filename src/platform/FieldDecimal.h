#pragma once
// Rates and other non-money numbers of a dataset as Decimal: a column with
// up to four decimals is held as Money, one with more as a double; either
// comes out as the exact Decimal its stored text names.
#include "platform/Dataset.h"
#include "platform/Decimal.h"

namespace kf {

Decimal decimalOf(const Field& field);   // null → 0
void setDecimalOf(Field& field, Decimal value);

} // namespace kf
