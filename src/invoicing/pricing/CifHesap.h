#pragma once
// The two CIF$ bracket methods of a service item, with their calculation log.
#include <QDateTime>
#include "invoicing/pricing/FiyatKaynagi.h"
#include "invoicing/pricing/FiyatTanimlari.h"

namespace kf {

// The CIF$ value the brackets are measured against: the invoice's CIF value
// at the rate, or, when the item names tariff chapters, the CIF$ sum of the
// customs file's matching declaration items.
Money CIFKiymetHesapla(const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura, Decimal kur,
                       FiyatKaynagi& kaynak);

// The fee by the brackets, every bracket the value reached counting (cumulative),
// or only the first bracket containing the value. `kur` is the day's dollar
// selling rate (not zero); `simdi` is the time the log names. The log and the
// detail lines are appended to `cevap`; the fee is returned.
Money CIFDOLARYZDHesap(const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura, Decimal kur,
                       FiyatKaynagi& kaynak, const QDateTime& simdi, KalemFiyatSonucu& cevap);
Money CIFDOLARYZDHesapToplamsiz(const FaturaKalemKarti& kart, const FaturaGumrukBilgisi& fatura, Decimal kur,
                                FiyatKaynagi& kaynak, const QDateTime& simdi, KalemFiyatSonucu& cevap);

// a less p percent, rounded to four decimals.
Money IndirimUygula(Money tutar, Decimal yuzde);

} // namespace kf
