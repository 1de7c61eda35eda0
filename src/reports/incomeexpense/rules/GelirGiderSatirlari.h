#pragma once
// The income/expense report's rows in the work table FTGELIRGIDERRAPORTEMP:
// the account documents and the office's own expense documents of one month
// or one year, in TL(E) and TRY.
#include <QDate>
#include <QDateTime>
#include <functional>

namespace kf {
class Connection;

struct GelirGiderDonemi {
    int yil = 0;
    int ay = 0;               // 1..12; 0 for the whole year
    bool taslakDahil = false; // ChkTaslakDahil2: e-invoices not yet delivered count too
};

// The period's first day, and the day after its last.
QDate GelirGiderBasi(const GelirGiderDonemi& d);
QDate GelirGiderSonu(const GelirGiderDonemi& d);

// The report's rows are one per document (two per transfer): invoices,
// collection receipts, settled debit notes, payment receipts, transfers,
// expense invoices, payment vouchers and expense slips, written into the
// work table by one INSERT … SELECT per source. The reads keep what they
// read to the end of the caller's moment (ReadingMoment.h), so the rows are
// the documents as they stood at that moment. The report reads them in the
// order of their date, then of their id (which follows the sources' order
// and, within a source, the documents').

// The rows of the documents dated from `ilk` up to, not with, `sonraki`
// (within the period), beside the user's rows already there; returns how many.
int GelirGiderAnlariYaz(Connection& c, int kullaniciId, const GelirGiderDonemi& d, const QDateTime& ilk,
                        const QDateTime& sonraki);

// The whole period in one transaction: the user's rows of the last run
// removed and every source written, `adim` after each with the progress
// bar's step (1 to 7; payment receipts move it none). `devam` is asked
// between the statements and, on the embedded database, about every 50 ms
// within one, with the share done (0 to 1): false stops the run and throws
// report::Cancelled, and the rows of the last run stay (as on a failure).
// Both are called on the thread that writes, and so is `anIcinde`, last,
// inside the transaction: what else the run reads of its moment (the keys of
// the rows just written, before another run of the user can remove them).
// Returns the rows written.
int GelirGiderSatirlariYaz(Connection& c, int kullaniciId, const GelirGiderDonemi& d,
                           const std::function<void(int adim)>& adim = {},
                           const std::function<bool(double bitti)>& devam = {},
                           const std::function<void(Connection&)>& anIcinde = {});

} // namespace kf
