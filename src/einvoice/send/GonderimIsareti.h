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
// The claim carries its time in Coordinated Universal Time by the database's
// clock (EFATURAGONDERIMUTC: the server's, one for every workstation; on the
// embedded file the machine's that holds it), never in a local time that a
// zone or the night daylight saving ends would shift, and the name of the
// computer that made it (EFATURAGONDEREN). While it is younger
// than the send's time-out and a margin, the invoice is on its way: another
// workstation that opens it then sends nothing (the integrator may not have
// the request yet, so asking it would answer "not found"). A claim dated
// ahead of the clock that reads it is a clock fault, said as one, and sends
// nothing either. A send whose answer never comes leaves the mark; once it is
// older, the next press asks the integrator by the e-invoice number before
// the invoice can go out again.
//
// A claim an earlier version made carries only its time in the database's
// local time (EFATURAGONDERIMZAMANI) and leaves the UTC time and the computer
// that an earlier claim wrote: such a claim is told by a local time later
// than those, and aged by the database's local clock under the same rule as
// a claim of this version (a claim dated ahead sends nothing). Claims still
// write that column, so that a workstation not yet updated reads them as
// before; a claim released (a number, or the mark cleared) leaves no UTC
// time or computer behind.

#include <QString>
#include <QVariantMap>
#include <chrono>
#include <functional>

namespace kf {
class Dataset;
class Dialect;
}

namespace kf::einvoice {

// The name a claim carries of the desk that made it: the computer's and the
// program's user's.
QString BuBilgisayarinAdi();

// Three characters, the year and nine digits ("EFA2024000000001").
bool EFaturaNoBicimiUygun(const QString& no);

// Claims the row for the send. True: the mark (and the number) are in the
// database and in the buffer, the row is in edit mode again. False: nothing
// is written, and the screen's row has been read again from the database
// (what the buffer held of the send is dropped). Throws UserError ("HATA: …",
// naming it) for an e-invoice number of another form; the row and the pool
// are then left as they were.
bool GonderimBasladiIsaretle(Dataset& fatura, const QString& istasyon = BuBilgisayarinAdi());

// Writes the columns into the stored row only where it still is what the
// screen's row says: not sent (EFATURASTATUS empty, below 0 or 10), the same
// EFATURAPROVIDERID (number or mark) and the same e-invoice number. True when
// it changed the row; the caller then puts the values into the buffer and
// posts it in the same transaction. `talepEden` (not empty): a claim by that
// computer, whose time and name it writes too.
bool EkrandakiGibiyseYaz(Dataset& fatura, const QVariantMap& degerler, const QString& talepEden = {});

// EkrandakiGibiyseYaz and, in its transaction, `kaydet` (which puts the
// values into the buffer and posts it); a row another workstation changed
// meanwhile is read again instead, nothing written. True when written.
bool EkrandakiGibiyseKaydet(Dataset& fatura, const QVariantMap& degerler, const std::function<void()>& kaydet,
                            const QString& talepEden = {});

// How long a claim stands for a send on its way: the send's time-out, and a
// margin for the request's way out and for an integrator still working on a
// request whose sender gave up waiting.
std::chrono::milliseconds GonderimSuresi();
// The same on a database: where each workstation dates its claims by its own
// machine's clock (the embedded file), by as much again as two clocks may
// differ, since a claim a clock ahead reads looks older than it is.
std::chrono::milliseconds TalepSuresi(const Dialect& d);
// How far ahead of the clock that reads it a claim may be dated before it is
// a clock fault.
inline constexpr std::chrono::minutes kSaatPayi{1};

// The stored claim of the screen's marked row, aged by the database's clock.
struct GonderimTalebi {
    enum Durum : quint8 {
        Degisti,  // the stored row no longer carries the screen's mark
        Suruyor,  // claimed less than TalepSuresi() ago: the send is on its way
        Ileride,  // dated ahead of the clock that reads it: the clocks differ
        Eski,     // claimed earlier, or before claims carried their time
    };
    Durum durum = Degisti;
    qint64 isaret = 0;                  // the mark read
    std::chrono::milliseconds yas{0};   // how long ago it was claimed (below 0: ahead)
    std::chrono::milliseconds kalan{0}; // Suruyor, Ileride: until it is Eski
    QString istasyon;                   // the desk that claimed it; empty: an earlier version
    bool buIstasyonun = false;          // claimed by this desk
    bool oncekiSurumun = false;         // claimed by an earlier version, aged by its local time
    bool cokIleride = false;            // Ileride by more than clocks apart explain
};
GonderimTalebi GonderimTalebiniOku(Dataset& fatura, const QString& istasyon = BuBilgisayarinAdi());

// Clears the UTC time and the desk of a claim from the stored row where it
// holds no mark any more, so that no later claim is aged by them.
void GonderimTalebiniBirak(Dataset& fatura);
// Clears the screen's mark (EFATURAPROVIDERID 0) where the stored row still
// carries it, with its claim. False: the row was read again (changed meanwhile).
bool GonderimIsaretiniKaldir(Dataset& fatura);

// What a workstation is told when the send it would recover is still on its
// way or dated ahead of its clock (or, the row read again since, what became
// of it: KaybedilenTalepMesaji).
QString SurenGonderimMesaji(Dataset& fatura, const GonderimTalebi& talep);
// What a workstation is told when its send got no number: it may still have
// reached the integrator (a time-out, a connection dropped or a fault after
// the integrator took the request), and the next press asks the integrator
// before anything goes out.
QString SonucuBilinmeyenGonderimMesaji(const Dialect& d);
// What the status query says of a send on its way, instead of asking the
// integrator for an invoice it may not have yet.
QString YoldakiGonderimBilgisi(Dataset& fatura, const GonderimTalebi& talep);

// Drops what the buffer holds and reads the screen's row again from the
// database, in edit mode.
void SatiriYenidenOku(Dataset& fatura);

// What a workstation that lost the claim tells its user: the row's state as
// read again (sent, being sent by another workstation, or changed).
QString KaybedilenTalepMesaji(Dataset& fatura);

} // namespace kf::einvoice
