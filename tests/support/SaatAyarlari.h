#pragma once
// Clocks a test sets for the workstations it runs as child processes and for
// the server the recording stand-in plays: each stands still at a moment the
// test gives, so that what a trial compares never depends on how long the
// machine took between two steps.
//
// The embedded database's clock is the one SQLite reads ("now"): a process
// sets its own by `veritabaniSaatiniSabitle`, before it opens a database. The
// server's clock (GETDATE, GETUTCDATE, SYSUTCDATETIME of the stand-in) is the
// moment KF_TEST_SUNUCU_SAATI names (ISO 8601 in UTC; the machine's clock
// when unset), in the zone KF_TEST_SUNUCU_BOLGESI (an IANA name; the
// process's own zone when unset).
//
//     env.insert(kSunucuSaati, an.toString(Qt::ISODate));   // the parent
//     veritabaniSaatiniSabitle(an);                           // the child

#include <QDateTime>

namespace kf::test {

inline constexpr char kSunucuSaati[] = "KF_TEST_SUNUCU_SAATI";
inline constexpr char kSunucuBolgesi[] = "KF_TEST_SUNUCU_BOLGESI";

// SQLite's clock in this process, for the connections opened from now on.
void veritabaniSaatiniSabitle(const QDateTime& an);

// The stand-in server's clock now, in UTC and in its zone's local time.
QDateTime sunucuSaatiUtc();
QDateTime sunucuSaatiYerel();

} // namespace kf::test
