#pragma once
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>
#include "platform/Decimal.h"
#include "platform/Rounding.h"

namespace kf {

// An amount of money: a 64-bit count of ten-thousandths. Sums and differences
// are exact; a product or quotient is computed exactly and then rounded by the
// Rounding its caller names. A result that does not fit throws ArithmeticError
// instead of wrapping around. Rates, exchange rates and lengths are Decimal.
class Money {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 raw) { Money m; m.m_raw = raw; return m; }
    static constexpr Money fromInt(qint64 units) { return fromRaw(units * Scale); }
    // Nearest 0.0001, halves to even.
    static Money fromDouble(long double value);
    // C-locale text such as "-1234.5678" or "12"; more than four decimals are
    // rounded half to even. Empty or malformed text gives nullopt.
    static std::optional<Money> parse(QStringView text);

    constexpr qint64 raw() const { return m_raw; }
    long double toLongDouble() const { return static_cast<long double>(m_raw) / Scale; }
    double toDouble() const { return static_cast<double>(toLongDouble()); }
    // C locale, no grouping, exactly `decimals` digits after the point (0..4),
    // rounded half to even when decimals < 4.
    QString toString(int decimals = 2) const;
    // Half to even at 0..4 decimals.
    Money rounded(int decimals) const;
    Money rounded(Rounding rounding) const;
    constexpr bool isZero() const { return m_raw == 0; }

    // this × factor, e.g. a dollar amount times the exchange rate.
    Money times(Decimal factor, Rounding rounding) const;
    // this × rate / 100: VAT, withholding, a discount.
    Money percent(Decimal rate, Rounding rounding) const;
    // this / divisor, e.g. a lira amount at an exchange rate.
    Money dividedBy(Decimal divisor, Rounding rounding) const;
    // this × part / whole, the product taken whole before dividing: the
    // share of an amount that falls to one row of several.
    Money share(Money part, Money whole, Rounding rounding) const;
    // part / whole, and the same as a percentage (× 100).
    static Decimal ratio(Money part, Money whole, Rounding rounding);
    static Decimal percentOf(Money part, Money whole, Rounding rounding);
    // The amount in `parts` equal parts, each rounded; the last part takes
    // what the rounding left over, so the parts always add up to the amount.
    QList<Money> splitEvenly(int parts, Rounding rounding) const;
    // The amount in proportion to the weights (one part per weight), each
    // rounded, the last part taking the difference. When the weights add up
    // to zero there is no proportion: every part is zero but the last.
    QList<Money> splitByWeights(const QList<Money>& weights, Rounding rounding) const;

    constexpr Money operator-() const { return fromRaw(checked(0, m_raw, &sub)); }
    constexpr Money operator+(Money o) const { return fromRaw(checked(m_raw, o.m_raw, &add)); }
    constexpr Money operator-(Money o) const { return fromRaw(checked(m_raw, o.m_raw, &sub)); }
    constexpr Money& operator+=(Money o) { return *this = *this + o; }
    constexpr Money& operator-=(Money o) { return *this = *this - o; }
    constexpr Money operator*(qint64 n) const { return fromRaw(checked(m_raw, n, &mul)); }
    constexpr auto operator<=>(const Money&) const = default;
    constexpr bool operator==(const Money&) const = default;

private:
    static constexpr bool add(qint64 a, qint64 b, qint64* r) { return __builtin_add_overflow(a, b, r); }
    static constexpr bool sub(qint64 a, qint64 b, qint64* r) { return __builtin_sub_overflow(a, b, r); }
    static constexpr bool mul(qint64 a, qint64 b, qint64* r) { return __builtin_mul_overflow(a, b, r); }
    static constexpr qint64 checked(qint64 a, qint64 b, bool (*op)(qint64, qint64, qint64*))
    {
        qint64 r = 0;
        if (op(a, b, &r))
            throw ArithmeticError(ArithmeticError::Kind::Overflow);
        return r;
    }

    qint64 m_raw = 0;
};

// Rounding in long double (64-bit mantissa): scale by the power of ten, round
// to the nearest integer with halves going to the even neighbour, scale back.
// A binary fraction cannot hold most halves exactly (2.675 is 2.67499…), so
// invoice totals and pricing use Money's exact operations instead.
long double roundHalfEven(long double x, int decimals);

} // namespace kf

// Inside a QVariant a Money converts to QString (C locale, four decimals) and double.
Q_DECLARE_METATYPE(kf::Money)
