#pragma once
// The ready-made subject text of a layout-2 invoice: what the office did for
// the client's goods, in the words the office has always printed.

#include <QString>

namespace kf {
struct KelvoDosyasi;

// Built from the values the copy has just put into the invoice, each written
// as the invoice's field shows it: packages, gross weight, the goods' invoice
// amount in whole units with thousands grouping and its currency, the name of
// the customs office, the registration date and number.
QString KonuMetniOlustur(const KelvoDosyasi& dosya, const QString& gumrukAdi);

} // namespace kf
