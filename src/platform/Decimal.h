#pragma once
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>
#include "platform/Rounding.h"

namespace kf {

class Money;

// A decimal number that is not an amount of money: a percentage (VAT,
// withholding, discount rates, the CIF percentage of a bracket), an exchange
// rate, a length in millimetres. A 64-bit count of billionths, so every rate
// the database stores (up to six decimals) and every rate the rules derive
// (up to five) is held exactly and compares exactly; the range is about
// ±9.2 billion. Sums and differences are exact and throw ArithmeticError on
// overflow; anything that needs fewer decimals says so with rounded().
class Decimal {
public:
    static constexpr int Places = 9;
    static constexpr qint64 Scale = 1000000000;

    constexpr Decimal() = default;
    static constexpr Decimal fromRaw(qint64 raw) { Decimal d; d.m_raw = raw; return d; }
    static Decimal fromInt(qint64 units);
    // The nearest billionth of a floating value from a driver or a double
    // column, halves to even; a value outside the range throws.
    static Decimal fromDouble(double value);
    // C-locale text such as "-12.5" or "0.000125"; more than nine decimals are
    // rounded half to even. Empty or malformed text gives nullopt.
    static std::optional<Decimal> parse(QStringView text);
    static Decimal fromMoney(Money amount);

    constexpr qint64 raw() const { return m_raw; }
    double toDouble() const { return static_cast<double>(m_raw) / Scale; }
    // To an amount with at most four decimals.
    Money toMoney(Rounding rounding = Rounding{4, Ties::ToEven}) const;
    Decimal rounded(Rounding rounding) const;
    // The shortest C-locale text that gives the value back: no trailing zeros,
    // no point for a whole number ("12.5", "-0.000125", "20").
    QString toString() const;
    // Exactly `decimals` digits after the point (0..9), rounded half to even.
    QString toString(int decimals) const;
    constexpr bool isZero() const { return m_raw == 0; }

    Decimal operator-() const;
    Decimal operator+(Decimal o) const;
    Decimal operator-(Decimal o) const;
    Decimal& operator+=(Decimal o) { return *this = *this + o; }
    Decimal& operator-=(Decimal o) { return *this = *this - o; }
    constexpr auto operator<=>(const Decimal&) const = default;
    constexpr bool operator==(const Decimal&) const = default;

private:
    qint64 m_raw = 0;
};

} // namespace kf
