#pragma once
// The pick list's statement. Table and column names come from the callers'
// constants; they are checked to be plain identifiers before they become SQL,
// and nothing the user types ever does.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Select.h"

namespace kf {

// Address kinds of 9 and above list every kind.
constexpr int kSecimTumAdresTurleri = 9;

bool SqlTanimlayiciMi(const QString& ad);
// The comma-separated column list as names, or nothing when one is not a plain identifier.
std::optional<QStringList> SecimSutunlari(const QString& listelenecek);

// The columns of the table, the filter (IPTAL, and the address kind when
// below 9) and the order (KODU, or by name: ADI,SUBE for BANKALAR, else ADI).
// Nothing when the table or a column is not a plain identifier.
std::optional<Select> SecimSorgusu(const QString& tablo, const QString& listelenecek, int adresTuru, bool adaGore);

} // namespace kf
