#pragma once
// What waits for a connection's open transaction to end, committed or rolled
// back, with the write lock given up: a window that shows the rows a save
// wrote shows them once the save is over, not while every other
// workstation's save waits for the lock.
//
//     if (!whenTransactionEnds(connection, [] { ... }))
//         ...  // no transaction open: at once
#include <functional>

namespace kf {

class Connection;

// Runs `then` on the connection's thread right after its outermost
// transaction has ended (after a failed commit, once the rollback that
// follows it has); false, and nothing kept, when no transaction is open.
bool whenTransactionEnds(Connection& c, std::function<void()> then);

} // namespace kf
