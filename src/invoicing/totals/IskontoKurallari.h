#pragma once
// The invoice discount of FaturaTuru 3, 4 and 6, typed as an amount or as a
// rate; either is turned into the other against the layout's base and the
// layout's totals are recomputed.
#include <QString>
#include "invoicing/totals/FaturaTutarlari.h"

namespace kf {

// "HATA: İskonto oranınız %100 den fazla olamaz!"
QString IskontoOraniFazlaMesaji();

// The discount's base: FTONTOPLAMTUTAR for FaturaTuru 3 and 4, FTKOMISYONTUTARI for 6.
Money IskontoMatrahi(const FaturaTutarlari& f);

// Leaving the discount amount after it changed: the rate becomes the
// amount's share of the base (three decimals, at most 100) and the totals
// follow. A base of 0 gives no share: the rate becomes 0 and nothing else
// changes. Answers the message to show (empty: none).
QString IskontoTutariDegisti(FaturaTutarlari& f);

// Leaving the discount rate: a rate above 100 becomes 100 with the message,
// changed or not; when the rate differs from the snapshot, the amount becomes
// that share of the base and the totals follow. Answers the message to show.
QString IskontoOraniCikisi(FaturaTutarlari& f, Decimal eskiOran);

} // namespace kf
