#pragma once
// Writing what the integrator answered into the invoice row. The screen keeps
// the row in edit mode; each write here posts the row at once, in a write
// transaction of its own, and puts it back into edit mode, so that what the
// integrator has already taken is on disk before the next call can fail.

#include <QString>

namespace kf {
class Connection;
class Dataset;
}

namespace kf::einvoice {

// Posts the row's pending values (a transaction of its own) and edits it
// again. A database error reaches the caller; the buffer keeps the values.
void FaturaSatiriniKaydet(Dataset& fatura);

// EFATURAPROVIDERID, the integrator's number of the invoice: above 0 the
// integrator has the invoice; kGonderimBasladi marks a send that was started
// and whose answer never arrived (the integrator may have the invoice); 0 or
// null: never sent. Every reader takes 0 or less as "no number".
inline constexpr qint64 kGonderimBasladi = -1;

// True when the row's EFATURAPROVIDERID column keeps every 64-bit number (a
// database the upgrade could not widen keeps only 32 bits).
bool SaglayiciNoSutunuGenis(Connection& c);
extern const QString kSaglayiciNoSutunuDar;

} // namespace kf::einvoice
