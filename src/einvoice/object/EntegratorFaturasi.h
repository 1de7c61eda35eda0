#pragma once
#include <QString>

#include "einvoice/object/EFaturaSaati.h"
#include "integrator/types/InvoiceClasses.h"

namespace kf {
class Dataset;
}

namespace kf::einvoice {

// What the build reads besides the invoice row.
struct EntegratorFaturaAyarlari {
    EFaturaSaati saat;
    QString formatAdiEFatura; // style sheet of an e-Fatura (EFaturaFormatName1)
    QString formatAdiEArsiv;  // style sheet of an e-Arşiv invoice (EFaturaFormatName2)

    // The data module's settings and the system clock.
    static EntegratorFaturaAyarlari DM1den();
};

// The integrator's invoice object for the invoice the screen stands on
// (the current record of `fatura`, edit buffer included): customer, public
// buyer, payment details, dates, type and exemption, profile, currency and
// rate, lines, tax subtotals and totals, despatch note, notes and
// attachments. Reads the address book, code tables, exchange rates and the
// invoice's attachment rows; writes nothing. Database errors reach the caller.
integrator::Invoice EntegratorFaturasiOlustur(Dataset& fatura, const EntegratorFaturaAyarlari& ayarlar);

} // namespace kf::einvoice
