#pragma once
// What a report of the first tab is asked for, as plain values: the report
// screen fills it from its controls, a test writes it by hand. It is all a
// kind reads of what was asked, down to its rules (the statement's and the
// balance list's sums, the lists' queries, the invoice-item rows), which take
// it as it is.
#include <QDate>

namespace kf {

struct RaporIstegi {
    int tur = 0;                     // report kind: the item index of the kinds' list
    QDate ilk;                       // the period's first day
    QDate son;                       // the period's last day
    int firma = 0;                   // ADRES.ADRESID of the chosen firm; 0 for none
    int dovizCinsi = 1;              // 1 TRY, 2 USD, 3 EUR
    bool taslakDahil = false;        // e-invoices not yet delivered to the customer count too
    bool excel = false;              // a spreadsheet file instead of the preview
    bool firmaBazinda = false;       // kinds 0 to 2: only the chosen firm's documents
    bool sifirBakiyeDahil = false;   // kind 7: firms whose balance is 0 too
    bool iptalFirmalarDahil = false; // kind 7: firms cancelled in the address book too
};

} // namespace kf
