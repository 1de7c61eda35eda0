#pragma once
#include <QString>
#include <compare>

#include "platform/ExactArithmetic.h"
#include "platform/Money.h"

namespace kf {

// A total beyond Money's range: a 128-bit count of ten-thousandths, for sums
// that may pass 922 trillion, such as a list's Turkish-lira total written in
// old lira (every new lira times 1 000 000). It holds any Money times any
// 64-bit factor, and sums of such; it only adds and multiplies by whole
// numbers, so it is always exact.
class WideAmount {
public:
    constexpr WideAmount() = default;
    constexpr WideAmount(Money m) : m_raw(m.raw()) {}
    static constexpr WideAmount fromRaw(exact::Int128 raw)
    {
        WideAmount g;
        g.m_raw = raw;
        return g;
    }

    constexpr exact::Int128 raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }
    // C locale, no grouping, exactly `decimals` digits (0..4) after the
    // point, halves away from zero as the printed figures round.
    QString toString(int decimals = 2) const;

    WideAmount operator+(WideAmount o) const;
    WideAmount& operator+=(WideAmount o) { return *this = *this + o; }
    WideAmount operator*(qint64 n) const;
    constexpr auto operator<=>(const WideAmount&) const = default;
    constexpr bool operator==(const WideAmount&) const = default;

private:
    exact::Int128 m_raw = 0;
};

} // namespace kf
