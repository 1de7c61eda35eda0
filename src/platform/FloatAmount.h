#pragma once
// An amount handed over as a binary floating-point number (a driver's double,
// a float column of the embedded database written by another client, an
// import or an older version) read as the decimal it was written as.
#include "platform/Money.h"

namespace kf {

// The shortest decimal text that reads back as the same double (15 to 17
// significant digits), to 0.0001, halves to even: 22337203685477.58 stays
// ,58 where the 15 digits SQLite prints make it ,60. Beyond Money's range it
// is Money::fromDouble's largest amount.
Money amountOfDouble(double value);

} // namespace kf
