#pragma once
#include <QVariant>

namespace kf {

// Font colour of an invoice-list row.
enum class SatirRengi { Normal, Zeytin, Kirmizi };

// Olive: an e-invoice not yet at the integrator (status -1, 0, empty or 10).
// Red: an e-invoice with status 3, 8, 9 or 15, or any void invoice; red wins.
SatirRengi FaturaSatirRengi(qint64 efaturaType, const QVariant& efaturaStatus, bool iptal);

// The single status query works only on e-Fatura and e-Arşiv rows.
bool EFaturaSorgulanabilir(qint64 efaturaType);

} // namespace kf
