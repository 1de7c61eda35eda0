#pragma once
// The embedded file's write-ahead log cut back to its size limit in steps.
// After a report's moment (ReadingMoment.h) the log holds every save made
// while it lasted, 150-190 MB after a year's report with three desks saving.
// Freeing a file's blocks takes the system about a millisecond a megabyte,
// more on a busy disk, and the cut holds the write lock while it frees them:
// cut in one go, every desk's next save waited behind it for up to a second
// and a half. Here the log is copied into the file without the lock (and
// again until nothing is left to copy once the turn is taken: a copy syncs
// the file), started anew from its beginning by a write that changes
// nothing, and its unused end freed a step at a time, each step with the
// lock in turn with the other desks' saves, which go first between steps.
// SQLite's own cut (journal_size_limit, in the first save after the log
// starts anew) is turned off for it.
//
//     cutLogInSteps(db, &writeQueue, limit, lockWaitMs);
#include <QtGlobal>

struct sqlite3;

namespace kf {

class WriteQueue;

// Bytes of the log file freed at a time.
inline constexpr qint64 kLogCutStep = 16 << 20;

// The size of `db`'s log file, or -1 where it has none open.
qint64 logFileSize(sqlite3* db);

// Copies `db`'s log into the file and frees the log file down to `keep`
// bytes, taking the write lock (in turn in `queue`, waiting up to `waitMs`)
// only for short steps. A workstation still reading from the log keeps it:
// the cut then stops and is made by a later call.
void cutLogInSteps(sqlite3* db, WriteQueue* queue, qint64 keep, int waitMs);

// One step of the freeing, with the write lock taken and given back: frees
// up to kLogCutStep bytes of the log file's end that no frame uses, never
// below `keep`. False once nothing is left to free now.
bool freeLogStep(sqlite3* db, WriteQueue* queue, qint64 keep, int waitMs);

} // namespace kf
