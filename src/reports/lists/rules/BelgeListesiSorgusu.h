#pragma once
#include <QString>
#include <QVariantMap>
#include <span>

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

// The list written a page at a time (a year of a large office is hundreds of
// thousands of rows): the keys of its rows in its order, the key last (rows
// of one date, series and number keep one order), read at once with the
// list's own parameters; the rows then by their keys, a page of them in
// that order. Both read as the report's moment holds them (TableRead::Held).
Select BelgeListesiAnahtarSorgusu(const BelgeListesi& t, const RaporIstegi& istek);
// The rows of `anahtarlar` (bound as :A0, :A1, …; BelgeListesiSayfaParametreleri).
Select BelgeListesiSayfaSorgusu(const BelgeListesi& t, const RaporIstegi& istek, int anahtarSayisi);
QVariantMap BelgeListesiSayfaParametreleri(std::span<const qint64> anahtarlar);

} // namespace kf
