#pragma once
// The text columns the lists offer to sort by, each with the key column that
// orders it on the embedded file (see platform/SortKeys.h). The upgrade list
// adds the key columns (and their indexes) there, an index of the text column
// on the shared server; the translator and the dataset's writer learn them
// from this one table.

#include "platform/SortKeys.h"

namespace kf::schema {

const QList<SortKeyColumn>& siralamaAnahtarlari();

} // namespace kf::schema
