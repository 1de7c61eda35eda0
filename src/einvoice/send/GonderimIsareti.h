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
// The claim carries its time by the database's clock (EFATURAGONDERIMZAMANI),
// never a workstation's. While it is younger than the send's time-out and a
// margin, the invoice is on its way: another workstation that opens it then
// sends nothing (the integrator may not have the request yet, so asking it
// would answer "not found"). A send whose answer never comes leaves the
// mark; once it is older, the next press asks the integrator by the
// e-invoice number before the invoice can go out again.

#include <QString>
#include <QVariantMap>
#include <chrono>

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
// posts it in the same transaction. `talep`: a claim, whose time it writes too.
bool EkrandakiGibiyseYaz(Dataset& fatura, const QVariantMap& degerler, bool talep = false);

// How long a claim stands for a send on its way: the send's time-out, and a
// margin for the request's way out and for an integrator still working on a
// request whose sender gave up waiting.
std::chrono::milliseconds GonderimSuresi();

// The stored claim of the screen's marked row, aged by the database's clock.
struct GonderimTalebi {
    enum Durum : quint8 {
        Degisti,  // the stored row no longer carries the screen's mark
        Suruyor,  // claimed less than GonderimSuresi() ago: the send is on its way
        Eski,     // claimed earlier, or before claims carried their time
    };
    Durum durum = Degisti;
    qint64 isaret = 0;                  // the mark read
    std::chrono::milliseconds kalan{0}; // Suruyor: until it is Eski
    bool buIstasyonun = false;          // Suruyor: claimed by this program, not another workstation
};
GonderimTalebi GonderimTalebiniOku(Dataset& fatura);

// What a workstation is told when the send it would recover is still on its
// way (or, the row read again since, what became of it: KaybedilenTalepMesaji).
QString SurenGonderimMesaji(Dataset& fatura, const GonderimTalebi& talep);

// Drops what the buffer holds and reads the screen's row again from the
// database, in edit mode.
void SatiriYenidenOku(Dataset& fatura);

// What a workstation that lost the claim tells its user: the row's state as
// read again (sent, being sent by another workstation, or changed).
QString KaybedilenTalepMesaji(Dataset& fatura);

} // namespace kf::einvoice
