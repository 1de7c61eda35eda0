#pragma once
// The pick list's query text. Table and column names come from the callers'
// constants; they are checked to be plain identifiers before they become SQL,
// and nothing the user types ever does.
#include <QString>
#include <QStringList>
#include <optional>

namespace kf {

// Address kinds of 9 and above list every kind.
constexpr int kSecimTumAdresTurleri = 9;

bool SqlTanimlayiciMi(const QString& ad);
// The comma-separated column list as names, or nothing when one is not a plain identifier.
std::optional<QStringList> SecimSutunlari(const QString& listelenecek);

// Three lines: the select, the filter (IPTAL, and the address kind when below 9)
// and the order (KODU, or by name: ADI,SUBE for BANKALAR, else ADI).
// Nothing when the table or a column is not a plain identifier.
std::optional<QString> SecimSorgusu(const QString& tablo, const QString& listelenecek, int adresTuru,
                                    bool adaGore);

} // namespace kf
