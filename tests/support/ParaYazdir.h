#pragma once
// gtest shows Money and Decimal as their text instead of their bytes.
#include <ostream>
#include "platform/Money.h"

namespace kf {
inline void PrintTo(const Money& m, std::ostream* os) { *os << m.toString(4).toStdString(); }
inline void PrintTo(const Decimal& d, std::ostream* os) { *os << d.toString().toStdString(); }
} // namespace kf
