#pragma once
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace kf {

// An amount of money: a 64-bit count of ten-thousandths. Sums and differences
// are exact; anything that has to round says so by calling rounded() or one of
// the rounding functions below.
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
    constexpr bool isZero() const { return m_raw == 0; }

    constexpr Money operator-() const { return fromRaw(-m_raw); }
    constexpr Money operator+(Money o) const { return fromRaw(m_raw + o.m_raw); }
    constexpr Money operator-(Money o) const { return fromRaw(m_raw - o.m_raw); }
    constexpr Money& operator+=(Money o) { m_raw += o.m_raw; return *this; }
    constexpr Money& operator-=(Money o) { m_raw -= o.m_raw; return *this; }
    constexpr Money operator*(qint64 n) const { return fromRaw(m_raw * n); }
    constexpr auto operator<=>(const Money&) const = default;
    constexpr bool operator==(const Money&) const = default;

private:
    qint64 m_raw = 0;
};

// The program's rounding: scale by the power of ten, round to the nearest
// integer with halves going to the even neighbour, scale back; all in long
// double (64-bit mantissa).
long double roundHalfEven(long double x, int decimals);
inline long double R2(long double x) { return roundHalfEven(x, 2); }
inline long double R3(long double x) { return roundHalfEven(x, 3); }
inline long double R5(long double x) { return roundHalfEven(x, 5); }
inline long double W(long double x) { return roundHalfEven(x, 0); }

} // namespace kf

// Inside a QVariant a Money converts to QString (C locale, four decimals) and double.
Q_DECLARE_METATYPE(kf::Money)
