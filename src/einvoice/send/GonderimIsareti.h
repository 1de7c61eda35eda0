#pragma once
// The claim a send makes on its invoice row before the invoice goes out: the
// mark "send started" (EFATURAPROVIDERID below 0) is written by one UPDATE
// that changes the row only where the stored row is still what this send
// decided from: not sent, unmarked (or carrying the very mark a look-up has
// just found unanswered) and with the e-invoice number the screen shows. The
// count of rows it changed says who won: two workstations pressing send at
// once, or one whose screen was opened before another sent the invoice, never
// both send. A row without a number takes one from the e-invoice pool in the
// same write transaction, so the loser moves neither the pool nor the row.
//
// A send whose answer never comes leaves the mark; the next press asks the
// integrator by the e-invoice number before the invoice can go out again.

#include <QString>
#include <QVariantMap>

namespace kf {
class Dataset;
}

namespace kf::einvoice {

// Three characters, the year and nine digits ("EFA2024000000001").
bool EFaturaNoBicimiUygun(const QString& no);

// Claims the row for the send. True: the mark (and the number) are in the
// database and in the buffer, the row is in edit mode again. False: nothing
// is written, and the screen's row has been read again from the database
// (what the buffer held of the send is dropped). Throws UserError ("HATA: …",
// naming it) for an e-invoice number of another form; the row and the pool
// are then left as they were.
bool GonderimBasladiIsaretle(Dataset& fatura);

// Writes the columns into the stored row only where it still is what the
// screen's row says: not sent (EFATURASTATUS empty, below 0 or 10), the same
// EFATURAPROVIDERID (number or mark) and the same e-invoice number. True when
// it changed the row; the caller then puts the values into the buffer and
// posts it in the same transaction.
bool EkrandakiGibiyseYaz(Dataset& fatura, const QVariantMap& degerler);

// Drops what the buffer holds and reads the screen's row again from the
// database, in edit mode.
void SatiriYenidenOku(Dataset& fatura);

// What a workstation that lost the claim tells its user: the row's state as
// read again (sent, being sent by another workstation, or changed).
QString KaybedilenTalepMesaji(Dataset& fatura);

} // namespace kf::einvoice
