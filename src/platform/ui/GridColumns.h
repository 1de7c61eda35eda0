#pragma once
#include <span>

#include "platform/ui/FormDescription.h"

class QTableView;

namespace kf {
class DatasetModel;

// Every shown column as wide as its header and its values, one line per row;
// the column `stretchColumn` (the name, as a rule) takes what is left of the
// width, and never less than its own values need (the grid scrolls then).
// The fit follows the grid: rows read again, added or changed are measured
// again, and a wider or narrower grid gives the name column the difference.
// Columns can still be dragged; a later measure sets them again. Call it once
// the grid has its model; -1 stretches no column.
void fitColumns(QTableView* grid, int stretchColumn);

// The grid over `model` with the described columns (headers, alignments),
// fitted as above with the description's fill column taking the rest.
void setUpGrid(QTableView* grid, DatasetModel* model, std::span<const form::GridColumn> columns);

} // namespace kf
