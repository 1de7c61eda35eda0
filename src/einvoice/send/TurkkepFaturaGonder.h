#pragma once
// Handing the invoice the screen stands on to the TÜRKKEP integrator.
//
// Send mode: builds the integrator's invoice object from the row, logs in,
// looks the receiver's alias up when an e-Fatura has none, sends, and keeps
// the integrator's number, a copy of the object as sent, and the UUID,
// status, issue time and UBL text read back. What the integrator has taken
// is written at once, each in a transaction of its own:
//   - before the send, the claim (GonderimIsareti.h): the "send started"
//     mark, with the e-invoice number a row without one takes from the pool,
//     written only where the stored row is still unsent and unmarked; a
//     workstation that loses it sends nothing and shows the row as it now
//     is. A send whose answer never arrives is asked about by that number
//     before the invoice could go out twice;
//   - the moment the number arrives, EFATURAPROVIDERID = the number;
//   - at the end, the copy and the read-back. A failed read-back is reported
//     and completed later by the status query; the number stays.
// Copy mode (an invoice sent earlier whose row holds no copy): only the copy
// is built and stored; the integrator is not called.
//
// Precondition: the row is in edit mode with nothing unsaved but what the
// send writes (the send command saves first). The screen's buttons are left
// to the caller. Errors of the build, the alias lookup and the database reach
// the caller; every integrator error after the login is shown here.

namespace kf {
class FaturaEkrani;
}

namespace kf::einvoice {

struct EFaturaOrtami;

void TURKKEP_FaturaGonder(FaturaEkrani& ekran, bool Taslak, bool SadeceXMLUret, const EFaturaOrtami& ortam);

} // namespace kf::einvoice
