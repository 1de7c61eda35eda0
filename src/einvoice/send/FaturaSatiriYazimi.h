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
// integrator has the invoice; below 0 it marks a send that was started and
// whose answer may never have arrived (the integrator may have the invoice);
// 0 or null: never sent. Every reader takes 0 or less as "no number".
// The first send of a row marks it kGonderimBasladi; a send that follows a
// look-up of an unanswered one marks it one lower, so that each claim writes
// a mark no earlier claim wrote (GonderimIsareti.h).
inline constexpr qint64 kGonderimBasladi = -1;
inline bool GonderimIsaretli(qint64 saglayiciNo) { return saglayiciNo < 0; }
inline qint64 SonrakiGonderimIsareti(qint64 saglayiciNo)
{
    return GonderimIsaretli(saglayiciNo) ? saglayiciNo - 1 : kGonderimBasladi;
}

// True when the row's EFATURAPROVIDERID column keeps every 64-bit number (a
// database the upgrade could not widen keeps only 32 bits).
bool SaglayiciNoSutunuGenis(Connection& c);
extern const QString kSaglayiciNoSutunuDar;

} // namespace kf::einvoice
