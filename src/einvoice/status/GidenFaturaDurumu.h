#pragma once
// The status query of one sent TÜRKKEP invoice, shared by the invoice screen
// ("Fatura Durumu Sor" and every command that ends with it) and the main
// window's single and bulk queries: the integrator's answer is written into
// the invoice row, a rejected e-Fatura or a cancelled e-Arşiv invoice is
// marked void, and a delivered invoice stamps its customs file.
//
//     const DurumSorgusuSonucu s = GidenFaturaDurumunuSorgula(satir, baglanti);
//     if (!s.bildirim.isEmpty()) showInfoMessage(s.bildirim);   // or collect it
//
// The row is the invoice's FTFATURA row in edit mode; it is posted (in a
// transaction of its own) and put back into edit mode.

#include <QDateTime>
#include <QString>
#include <functional>

#include "integrator/types/InvoiceClasses.h"

namespace kf {
class Dataset;
}

namespace kf::einvoice {

struct EntegratorBaglantisi;

// Stamps the service-invoice time of a customs file (text, year, number, time).
using FaaliyetDamgasi = std::function<void(const QString&, int, qint64, const QDateTime&)>;

struct DurumSorgusuSonucu {
    enum class Sonuc {
        Atlandi,  // no integrator number: nothing asked
        TokenYok, // the login gave no token
        UuidYok,  // the integrator's answer carries no UUID: nothing stored
        Yazildi,  // the answer is stored
    };
    Sonuc sonuc = Sonuc::Atlandi;
    QString bildirim; // the notice of an invoice just marked void
};

extern const QString kReddedildiBildirimi;   // e-Fatura rejected (8)
extern const QString kIptalEdildiBildirimi;  // e-Arşiv cancelled (15)

// Writes the integrator's answer into the row's edit buffer (nothing is
// posted): the UUID, the void mark, the status and, unless the invoice was
// withdrawn (10), a UBL text longer than 5 characters (taken out of the
// answer, as UblMetniniAl does). Returns the void notice
// when the invoice is marked void now: whenever the integrator reports 8 for
// an e-Fatura or 15 for an e-Arşiv invoice that is not void yet, however the
// status came to be stored.
QString OkunanDurumuYaz(Dataset& satir, integrator::Invoice& okunan);

// Asks GidenFaturaOku for the row's EFATURAPROVIDERID, stores the answer
// (OkunanDurumuYaz), posts, and stamps the customs file of a delivered
// invoice (status 4, 5 or 6 with an e-invoice number). A row without a
// number is skipped. Integrator and database errors reach the caller; a
// missing answer object is an integrator error too.
DurumSorgusuSonucu GidenFaturaDurumunuSorgula(Dataset& satir, const EntegratorBaglantisi& baglanti,
                                              const FaaliyetDamgasi& damga = {});

} // namespace kf::einvoice
