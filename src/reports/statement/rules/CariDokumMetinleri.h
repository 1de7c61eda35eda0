#pragma once
// Texts the statement and balance-list layouts print beside their amounts.
#include <QString>

#include "platform/Money.h"

namespace kf {

// The unit after the amounts: "TRY" for 1 when Turkish lira is printed as
// new lira (`dokumLiraTuru` non-zero), else "TL"; "USD" for 2, "EUR" for 3.
QString CariParaBirimi(int doviz, int dokumLiraTuru);
// "Hesap Türü: TRY", "… USD", "… EUR".
QString CariHesapTuru(int doviz);
// A computed amount: "%20.2n" without its leading blanks.
QString CariTutar(Money tutar);

} // namespace kf
