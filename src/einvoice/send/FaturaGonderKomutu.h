#pragma once
// "Fatura &Gönder" of the invoice screen (BitBtn10), also "Taslak Onay / Sil"
// for an invoice left at the integrator as a draft. The screen runs it after
// its save stored the invoice.
//
// By the integrator of the invoice (EFATURASERVICE): Digital Planet builds and
// shows its envelope; TÜRKKEP sends an invoice not yet sent (after the
// receiver checks and the confirmation with the remaining credits) or offers
// to approve or delete a draft; any other invoice, and an invoice already
// sent, only gets its buttons refreshed. Every way out of the command
// refreshes the screen's e-invoice buttons (eFaturaStatusSettings).
//
// An invoice whose earlier send may have reached the integrator (its number
// is there but not its status, or a send was started and its answer never
// came) is not sent again: the integrator is asked for it first and, when it
// has it, its number and status are stored instead.

#include <QStringList>

namespace kf {
class Dataset;
class FaturaEkrani;
}

namespace kf::einvoice {

struct EFaturaOrtami;
struct EntegratorBaglantisi;

void FaturaGonderKomutu(FaturaEkrani& ekran, const EFaturaOrtami& ortam);

// The confirmation's summary lines of the invoice row (number, date,
// integrator, kind and, for an e-Fatura, its scenario).
QStringList GonderimOzeti(Dataset& fatura);

// The credit lines the confirmation appends: an empty line and the remaining
// e-Fatura and e-Arşiv credits; none when the login or a query fails (the
// credits are for information only and never stop a send).
QStringList KontorSatirlari(const EntegratorBaglantisi& b);

// Refreshes the screen's e-invoice buttons when it goes out of scope, however
// the command ends.
class EFaturaDugmeleriniTazele {
public:
    explicit EFaturaDugmeleriniTazele(FaturaEkrani& ekran) : ekran_(ekran) {}
    ~EFaturaDugmeleriniTazele();
    EFaturaDugmeleriniTazele(const EFaturaDugmeleriniTazele&) = delete;
    EFaturaDugmeleriniTazele& operator=(const EFaturaDugmeleriniTazele&) = delete;

private:
    FaturaEkrani& ekran_;
};

} // namespace kf::einvoice
