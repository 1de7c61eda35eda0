#pragma once
// An invoice that shows as not sent although an earlier send of it may have
// reached the integrator: the program stopped (or the database refused the
// write) after the integrator had taken it. Sending it again would make a
// second legal invoice, so the integrator is asked first.
//   - EFATURAPROVIDERID above 0 with a status of "not sent" (never read back;
//     a draft withdrawn at the integrator, status 10, is sent anew): the
//     invoice is read back by its number.
//   - EFATURAPROVIDERID below 0, the mark of a send started on this or
//     another workstation: while the mark is young (GonderimIsareti.h) the
//     send is on its way and nothing is done but say so. An older mark is a
//     send whose answer never came: the invoice is looked up by its e-invoice
//     number. Only a well-formed answer whose invoice has no number
//     (InvoiceId 0), or a withdrawn draft, lets it be sent as usual; a fault,
//     a time-out, an HTTP error, an unreadable answer or a failed login ends
//     the command, nothing sent.
// An invoice found is stored as after a send: number, copy of the object
// (FTEFGIDENXML) and the read-back.

#include <QString>

namespace kf {
class Dataset;
class FaturaEkrani;
}

namespace kf::integrator {
struct Invoice;
}

namespace kf::einvoice {

struct EFaturaOrtami;

// True when the command ends here: the invoice was found at the integrator
// and its number and status are stored, or the question could not be
// answered (the user was told; nothing is sent), or the send was started
// without a number (NumarasizIsaret.h). False: send as usual.
bool OncekiGonderimiTamamla(FaturaEkrani& ekran, const EFaturaOrtami& ortam);

// Stores an invoice found at the integrator as a send stores it: its number
// (`bulunan`), the copy of the object and the read-back (its UBL text taken
// out of `okunan`); posts the row (in the caller's transaction, when one is
// open).
void BulunanFaturayiKaydet(Dataset& fatura, const EFaturaOrtami& ortam, integrator::Invoice& okunan,
                           qint64 bulunan);
QString BulunanFaturaMesaji(qint64 bulunan);

} // namespace kf::einvoice
