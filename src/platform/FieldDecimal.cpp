#include "platform/FieldDecimal.h"

namespace kf {

Decimal decimalOf(const Field& field)
{
    if (field.isNull())
        return {};
    switch (field.type()) {
    case FieldType::Money:
        return Decimal::fromMoney(field.asMoney());
    case FieldType::Integer:
        return Decimal::fromInt(field.asInteger());
    default:
        // A double holds every value of a numeric(p, s ≤ 9) column closely
        // enough that the nearest billionth is the stored value.
        return Decimal::fromDouble(double(field.asDecimal()));
    }
}

void setDecimalOf(Field& field, Decimal value)
{
    switch (field.type()) {
    case FieldType::Money:
        field.setMoney(value.toMoney(FourDecimals));
        break;
    case FieldType::Integer:
        field.setInteger(value.toMoney(WholeUnits).raw() / Money::Scale);
        break;
    default:
        field.setValue(QVariant(value.toDouble()));
        break;
    }
}

} // namespace kf
