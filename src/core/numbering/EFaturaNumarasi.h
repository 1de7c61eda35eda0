#pragma once
#include <QString>

namespace kf {

// The top of an e-invoice pool: the number has nine digits in the text.
constexpr int kEFaturaNoUstu = 999999999;

// The e-invoice number text: "ABC" 2024 7 -> "ABC2024000000007". A number
// longer than nine digits keeps them all (17 characters and more, which no
// e-invoice number column holds: no pool gives one, and such a number is
// refused where it is typed).
QString EFaturaNoOlustur(const QString& seri, quint16 yil, int no);

} // namespace kf
