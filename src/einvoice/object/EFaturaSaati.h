#pragma once
#include <QDateTime>
#include <QTimeZone>

#include "platform/Clock.h"

namespace kf::einvoice {

// The clock and the time zone the e-invoice builds read: the system's own in
// the program, fixed ones in tests.
struct EFaturaSaati {
    Clock simdi;    // the current local date and time
    QTimeZone bolge; // the zone of the invoice's dates

    static EFaturaSaati sistem();

    // The date and time of day with the zone's offset at the wall-clock
    // moment `an`, fixed: the parts of an invoice date go out with the offset
    // the invoice was issued under (the zone's history before 1900 would give
    // the zero date of a time of day a local mean time).
    QDateTime sabitOfsetli(const QDate& tarih, const QTime& saat, const QDateTime& an) const;
};

} // namespace kf::einvoice
