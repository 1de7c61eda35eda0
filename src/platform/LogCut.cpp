#include "platform/LogCut.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <sqlite3.h>

#include "platform/SteadyCheckpoint.h"
#include "platform/WriteQueue.h"

namespace kf {

namespace {

sqlite3_file* logFile(sqlite3* db)
{
    sqlite3_file* f = nullptr;
    if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
        return nullptr;
    return f;
}

// The log index's header and what its copy into the file has reached, as
// SQLite's documented index format lays them out in the shared memory beside
// the log (the header twice, 48 bytes each, then the copy's mark). False
// where they cannot be read, or the index is of another version, or its two
// headers differ (a writer is changing them: read under the write lock they
// never do).
struct LogIndex {
    qint64 pageSize = 0;
    quint32 frames = 0; // committed frames in the log
    quint32 copied = 0; // of them, copied into the file
};
bool readLogIndex(sqlite3* db, LogIndex& index)
{
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods ||
        f->pMethods->iVersion < 2 || !f->pMethods->xShmMap)
        return false;
    void volatile* region = nullptr;
    if (f->pMethods->xShmMap(f, 0, 32 * 1024, 0, &region) != SQLITE_OK || !region)
        return false;
    struct Header {
        quint32 version, unused, change;
        quint8 initialised, bigEndianChecksums;
        quint16 pageSize; // 1 for 65 536
        quint32 frames;
    } h;
    const auto* bytes = static_cast<const char*>(const_cast<const void*>(region));
    std::memcpy(&h, bytes, sizeof h);
    constexpr int kHeaderBytes = 48;
    if (h.version != 3007000 || !h.initialised || std::memcmp(bytes, bytes + kHeaderBytes, kHeaderBytes) != 0)
        return false;
    index.pageSize = h.pageSize == 1 ? 65536 : h.pageSize;
    if (index.pageSize < 512 || (index.pageSize & (index.pageSize - 1)) != 0)
        return false;
    index.frames = h.frames;
    std::memcpy(&index.copied, bytes + 2 * kHeaderBytes, sizeof index.copied);
    return true;
}

// Where the frames the log holds now end (its header and its committed
// frames); -1 where it cannot be read. Called with the write lock held,
// while no frame can be added.
qint64 framesEnd(sqlite3* db)
{
    LogIndex index;
    if (!readLogIndex(db, index))
        return -1;
    return index.frames == 0 ? 0 : 32 + qint64(index.frames) * (24 + index.pageSize);
}

bool ok(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// What came into the log since the copy, copied with the write lock held
// (in turn with the other workstations' saves, so that none is inside its
// save), and the log started anew from its beginning by a write that changes
// nothing. False where a workstation still reads from the log.
bool startLogAnew(sqlite3* db, WriteQueue* queue, int waitMs)
{
    // The copy syncs the file, which on a busy disk takes up to most of a
    // second: the turn is taken only once a copy without it has left
    // nothing for the one with it (a save that came in between is copied
    // without the turn again, a few times at most).
    bool turn = false;
    for (int attempt = 0;; ++attempt) {
        turn = queue && queue->enter(waitMs);
        LogIndex index;
        if (!turn || attempt == 4 || !readLogIndex(db, index) || index.copied >= index.frames)
            break;
        queue->leave();
        // The desks waiting for the turn have it first.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        steadyCheckpoint(db, nullptr, SQLITE_CHECKPOINT_PASSIVE);
    }
    sqlite3_busy_timeout(db, 0);
    const bool copied = steadyCheckpoint(db, nullptr, SQLITE_CHECKPOINT_RESTART) == SQLITE_OK;
    if (copied) {
        sqlite3_busy_timeout(db, waitMs);
        int version = 0;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        if (ok(db, "BEGIN IMMEDIATE")) {
            const QByteArray same = "PRAGMA user_version = " + QByteArray::number(version);
            if (!ok(db, same.constData()) || !ok(db, "COMMIT"))
                ok(db, "ROLLBACK");
        }
    }
    if (turn)
        queue->leave();
    return copied;
}

} // namespace

qint64 logFileSize(sqlite3* db)
{
    sqlite3_file* log = logFile(db);
    sqlite3_int64 size = 0;
    if (!log || log->pMethods->xFileSize(log, &size) != SQLITE_OK)
        return -1;
    return size;
}

bool freeLogStep(sqlite3* db, WriteQueue* queue, qint64 keep, int waitMs)
{
    if (logFileSize(db) <= keep)
        return false;
    const bool turn = queue && queue->enter(waitMs);
    sqlite3_busy_timeout(db, waitMs);
    bool more = false;
    if (ok(db, "BEGIN IMMEDIATE")) {
        sqlite3_file* log = logFile(db);
        const qint64 size = logFileSize(db);
        const qint64 end = framesEnd(db);
        if (log && size >= 0 && end >= 0) {
            const qint64 to = std::max({end, size - kLogCutStep, keep});
            if (to < size && log->pMethods->xTruncate(log, to) == SQLITE_OK)
                more = to > end && to > keep && logFileSize(db) < size;
        }
        ok(db, "COMMIT");
    }
    if (turn)
        queue->leave();
    return more;
}

void cutLogInSteps(sqlite3* db, WriteQueue* queue, qint64 keep, int waitMs)
{
    // The copy into the file first, with other workstations saving on.
    sqlite3_busy_timeout(db, 0);
    int frames = 0, copied = 0;
    const int copy = steadyCheckpoint(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
    // A workstation reading from the log (a report's moment) keeps what it
    // reads there, and another's copy running now finishes it: nothing more
    // to do until a later save.
    if (copy == SQLITE_OK && (frames == 0 || (copied == frames && startLogAnew(db, queue, waitMs))))
        while (freeLogStep(db, queue, keep, waitMs)) {
            // The desks waiting for the turn have it between two steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    sqlite3_busy_timeout(db, waitMs);
}

} // namespace kf
