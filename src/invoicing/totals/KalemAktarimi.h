#pragma once
// The service-item chooser's answer written into the invoice's free rows:
// one row with the item's text, code and amount, or, for a CIF$ item whose
// log the user wants in detail, one row per bracket. The log goes in front of
// the invoice's calculation explanation and the layout's totals follow.
#include <QString>
#include <functional>
#include "invoicing/pricing/FiyatTanimlari.h"
#include "invoicing/totals/FaturaTutarlari.h"

namespace kf {

// Tip: 0 for FaturaTuru 3 and 4, 6 for FaturaTuru 5 (which keeps no codes), 7 for FaturaTuru 6.
// `onay` asks the transfer question when the answer has a log and answers its
// OnaySonuc (1 one row, 2 a row per detail line, 0 nothing). An empty item
// text means the chooser was closed without a choice: nothing changes.
// Answers the message to show (empty: none).
QString KalemAciklamaAktar(FaturaTutarlari& f, int Alan, int Tip, const KalemFiyatSonucu& cevap,
                           const std::function<int()>& onay);

} // namespace kf
