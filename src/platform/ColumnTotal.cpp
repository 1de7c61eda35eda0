#include "platform/ColumnTotal.h"

#include "platform/Dataset.h"
#include "platform/Decimal.h"

namespace kf {

Money moneyCell(Dataset& rows, int row, int column)
{
    const QVariant v = rows.cell(row, column);
    if (!v.isValid() || v.isNull())
        return {};
    switch (rows.fieldAt(column).type()) {
    case FieldType::Money:
        return Money::fromRaw(v.toLongLong());
    case FieldType::Integer:
        return Money::fromInt(v.toLongLong());
    case FieldType::Decimal:
        return Decimal::fromDouble(v.toDouble()).toMoney();
    default:
        return Money::parse(v.toString()).value_or(Money());
    }
}

Money columnTotal(Dataset& rows, const QString& column, const QString& leftOutFlag)
{
    const int c = rows.field(column).index();
    const int flag = leftOutFlag.isEmpty() ? -1 : rows.field(leftOutFlag).index();
    Money total;
    for (int r = 0; r < rows.recordCount(); ++r)
        if (flag < 0 || !rows.cell(r, flag).toBool())
            total += moneyCell(rows, r, c);
    return total;
}

} // namespace kf
