#pragma once
#include "platform/Money.h"
#include "platform/soap/SoapDecimal.h"

// Amounts between the program's fixed-point money and the wire's decimals.
namespace kf::soap {

// The amount with exactly `decimals` digits after the point (0..4), rounded
// half to even when fewer than four.
SoapDecimal soapDecimal(Money amount, int decimals = 2);

// The decimal as money; digits beyond the fourth rounded half to even.
// nullopt when it does not fit.
std::optional<Money> toMoney(const SoapDecimal& value);

} // namespace kf::soap
