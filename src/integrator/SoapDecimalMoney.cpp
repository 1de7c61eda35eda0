#include "integrator/SoapDecimalMoney.h"
#include <algorithm>

namespace kf::soap {

SoapDecimal soapDecimal(Money amount, int decimals)
{
    decimals = std::clamp(decimals, 0, 4);
    qint64 divisor = 1;
    for (int i = decimals; i < 4; ++i)
        divisor *= 10;
    return SoapDecimal::fromScaled(amount.rounded(decimals).raw() / divisor, decimals);
}

std::optional<Money> toMoney(const SoapDecimal& value)
{
    const auto raw = value.toScaled(4);
    return raw ? std::optional<Money>(Money::fromRaw(*raw)) : std::nullopt;
}

} // namespace kf::soap
