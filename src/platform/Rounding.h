#pragma once
#include <stdexcept>

namespace kf {

// How a product or quotient is brought back to a fixed number of decimals.
// Arithmetic on Money and Decimal never rounds on its own: every operation
// that can produce more decimals than its result holds takes one of these.
enum class Ties { ToEven, AwayFromZero };

struct Rounding {
    int decimals = 2;
    Ties ties = Ties::ToEven;
};

// The roundings the invoice rules name.
inline constexpr Rounding Cents{2, Ties::ToEven};           // R2
inline constexpr Rounding WholeUnits{0, Ties::ToEven};      // W
inline constexpr Rounding FourDecimals{4, Ties::ToEven};    // round4 of the pricing rules
inline constexpr Rounding Thousandths{3, Ties::ToEven};     // R3, discount rates
inline constexpr Rounding HundredThousandths{5, Ties::ToEven}; // R5, shares and line rates
inline constexpr Rounding CentsAwayFromZero{2, Ties::AwayFromZero};

// A result that does not fit its type, or a division by zero. Thrown instead
// of wrapping around or producing a meaningless amount; the text is shown to
// the user as it stands.
class ArithmeticError : public std::runtime_error {
public:
    enum class Kind { Overflow, DivisionByZero };
    explicit ArithmeticError(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace kf
