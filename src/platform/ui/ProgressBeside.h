#pragma once
// Long database work behind a progress with "İptal": on the database's second
// connection, on its thread, where there is one (the window answering, the
// progress moved every 20 ms), else on the connection itself.
//
//     runBesideProgress(c, QStringLiteral("FTFATURAKALEMRAPOR"), ilerleme,
//                       [&](Connection& on, const std::function<bool(double)>& devam) { yaz(on, devam); });
#include <QString>
#include <functional>

namespace kf {
class Connection;
class DeferredProgress;

// `work` gets the connection to work on and `goOn`, which it asks now and then
// with the share done (0 to 1), on the working thread: false once the user
// has cancelled. `waiting` is called on this thread at each turn of the
// progress (a screen's own step shown). What `work` throws is thrown here.
void runBesideProgress(Connection& c, const QString& what, DeferredProgress& progress,
                       const std::function<void(Connection&, const std::function<bool(double)>& goOn)>& work,
                       const std::function<void()>& waiting = {});

} // namespace kf
