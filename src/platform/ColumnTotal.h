#pragma once
// Amounts read from a dataset's rows without moving its current row: one
// row's cell, and the sum of a money column over all rows (a document's
// lines, say). Read exactly, whatever the column's type: a money column as
// its ten-thousandths, a numeric one through Decimal, text as written.
#include <QString>

#include "platform/Money.h"

namespace kf {

class Dataset;

// The amount in `row`'s cell of `column`; 0 for an empty cell.
Money moneyCell(Dataset& rows, int row, int column);

// The sum of `column` over every row; rows whose Boolean `leftOutFlag` is
// true are left out (no flag: every row counts).
Money columnTotal(Dataset& rows, const QString& column, const QString& leftOutFlag = {});

} // namespace kf
