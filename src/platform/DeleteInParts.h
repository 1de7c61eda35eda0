#pragma once
// A large set of rows deleted a range of keys at a time, each range its own
// statement: on the embedded file a write holds the whole database, and one
// statement over millions of rows would keep every other workstation's save
// waiting until its own wait runs out ("database is locked"). Each range is
// a write transaction of its own (it joins one already open): between them
// the lock is let go and the next writer in the queue takes its turn.
#include <QString>
#include <QVariantMap>
#include <functional>
#include <functional>

namespace kf {
class Connection;

// Deletes the rows of `table` that `condition` (an SQL condition with its
// `params`) selects, `keysPerPart` values of the integer key `key` at a
// time; `between` is called before each range (a window's turn).
void deleteInParts(Connection& c, const QString& table, const QString& key, const QString& condition,
                   const QVariantMap& params, int keysPerPart, const std::function<void()>& between = {});

} // namespace kf
