#pragma once
#include <QString>
#include <QVariantMap>

#include "platform/Select.h"
#include "reports/run/rules/RaporIstegi.h"
#include "reports/run/rules/TeslimKosulu.h"

namespace kf {

struct BelgeListesi;

// The list's statement: its fields, the period, its own condition, the two
// currencies and, as the request asks, the firm and the e-invoice condition.
// Every value is a bound parameter (BelgeListesiParametreleri).
Select BelgeListesiSorgusu(const BelgeListesi& t, const RaporIstegi& istek);
QVariantMap BelgeListesiParametreleri(const BelgeListesi& t, const RaporIstegi& istek);

} // namespace kf
