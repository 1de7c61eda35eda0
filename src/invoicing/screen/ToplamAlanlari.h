#pragma once
// Which totals group a column's edit belongs to on each layout: the fields
// whose entering and leaving run the totals rules.
#include <QString>
#include <optional>
#include "invoicing/totals/ToplamOlaylari.h"

namespace kf {

std::optional<ToplamAlani> ToplamAlaniBul(int faturaTuru, const QString& sutun);

} // namespace kf
