#pragma once
// Kinds 5 and 6 of the report screen's first tab: the account statement of
// the chosen firm, previewed or written as a spreadsheet file, run from a
// request without the screen.
#include <QString>

#include "reports/run/RaporOrtami.h"

namespace kf {

// Builds the statement of the request (its firm, period, currency and
// e-invoice choice; kind 5 short, 6 detailed) for the logged-in user: the
// carry-over, the rows, then the environment's preview of the kind's layout
// instance (handed the request and the carry-over) or the file. The
// user's rows are removed again at the end, also when the preview or the file
// fails. Throws UserError ("HATA: …") for a missing firm or a period that ends
// before it starts, before anything changes.
void CariHareketCalistir(RaporOrtami& ortam, const RaporIstegi& istek);

// "Excel'e Çıkart" of a statement: the title line of the request's kind and
// period.
QString CariHareketExcelBasligi(const RaporIstegi& istek);

} // namespace kf
