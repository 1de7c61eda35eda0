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
// one INSERT … SELECT each per part of a source (a range of its documents'
// ids, GelirGiderParcasiAyarla). `adim` follows each
// source with the progress bar's step (1 to 7; payment receipts move it
// none). `devam` is asked between the statements and, on the embedded
// database, about every 50 ms within one, with the share done (0 to 1): false
// stops the run and throws report::Cancelled. On the server the run is one
// transaction: a stop or a failure leaves the rows of the last run. On the
// embedded file each statement commits by itself (other workstations save in
// between): a stop or a failure takes the run's rows away again, and no row
// of the user is left, unless the stop came before anything ran. Both are called on the thread that writes
// (the report writes on the second connection's). Returns the rows written.
// Documents' ids per part (2 500); returns the number before. On the
// embedded file a part holds every other workstation's save while it writes.
int GelirGiderParcasiAyarla(int belge);

int GelirGiderSatirlariYaz(Connection& c, int kullaniciId, const GelirGiderDonemi& d,
                           const std::function<void(int adim)>& adim = {},
                           const std::function<bool(double bitti)>& devam = {});

} // namespace kf
