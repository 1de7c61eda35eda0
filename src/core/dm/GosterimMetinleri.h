#pragma once
// Text rules of the data module's display columns, free of any dataset so
// that they can be checked on their own.

#include <QString>

#include "platform/Money.h"

namespace kf::dm {

// The amount right-aligned in 20 characters with the locale's thousands and
// decimal separators and two decimals, followed by the currency suffix
// ("  TL", " TRY", " USD", " EUR"); empty for an unknown currency code.
QString TutarDovizMetni(Money tutar, int liraKodu);

// The amount with thousands separators and two decimals (no padding).
QString TutarMetni(Money tutar);

// Printed invoice number: series, "-" (only after a series) and number.
QString FaturaNoMetni(const QString& seri, qint64 no);

// Transfer currency: 0 " TL", 1 "TRY", 2 "USD", 3 "EUR", others empty.
QString VirmanLiraMetni(int kod);

// Bank-account currency: 1 "TRY", 2 "USD", 3 "EUR", others empty.
QString HesapDovizMetni(int kod);

} // namespace kf::dm
