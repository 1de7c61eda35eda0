#pragma once
// The income/expense report's rows in the work table FTGELIRGIDERRAPORTEMP:
// the account documents and the office's own expense documents of one month
// or one year, in TL(E) and TRY.
#include <functional>

namespace kf {
class Connection;

struct GelirGiderDonemi {
    int yil = 0;
    int ay = 0;               // 1..12; 0 for the whole year
    bool taslakDahil = false; // ChkTaslakDahil2: e-invoices not yet delivered count too
};

// Removes the user's rows and writes one row per document (two per
// transfer): invoices, collection receipts, settled debit notes, payment
// receipts, transfers, expense invoices, payment vouchers and expense slips,
// one INSERT … SELECT each per month of the period. `adim` follows each
// source with the progress bar's step (1 to 7; payment receipts move it
// none). `devam` is asked between the statements and, on the embedded
// database, about every 50 ms within one, with the share done (0 to 1): false
// stops the run, which rolls back and throws report::Cancelled, the rows of
// the last run left as they were. Both are called on the thread that writes
// (the report writes on the second connection's). Returns the rows written.
int GelirGiderSatirlariYaz(Connection& c, int kullaniciId, const GelirGiderDonemi& d,
                           const std::function<void(int adim)>& adim = {},
                           const std::function<bool(double bitti)>& devam = {});

} // namespace kf
