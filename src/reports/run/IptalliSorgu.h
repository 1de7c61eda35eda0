#pragma once
// One long statement of a report (a year's list opened, a year's expense rows
// written) behind "Rapor hazırlanıyor..." and its "İptal": past a moment the
// progress shows, the window answers within the statement (StatementPulse),
// and the user's İptal interrupts it. The embedded file only: a server's
// driver offers no callback within a statement, and there it runs as before.
#include <functional>

namespace kf {
class Connection;
class RaporOrtami;

// Runs `sorgu`, whose statements run on `c`; false when the user stopped it
// (what it threw then is dropped: the caller writes nothing).
bool IptalliSorgu(RaporOrtami& ortam, Connection& c, const std::function<void()>& sorgu);

// Tests: the moment before the progress shows (ms; -1: as the program has
// it); returns the one before.
int IptalliSorguGecikmesi(int ms);

} // namespace kf
