#pragma once
// The embedded file's log copied into the database file (a checkpoint) with
// what the copy writes sent to the disk as it goes. After a report's moment
// the copy writes 150-190 MB into the file and then syncs it; the system kept
// all of it in memory until that sync, and while the disk wrote it a desk's
// commit, whose own small sync waits for the file system's journal, stood
// still behind it for seconds. Here each few megabytes the copy writes are
// asked to be written out, once the ones before them are on the disk, before
// the copy goes on: its sync, and a desk's commit meanwhile, find at most
// that much to wait for.
//
// The request is made on the copying thread, with SQLite's own handle on the
// file, as the write that completes a step returns: a handle of ours on the
// database file could not be closed without dropping the locks SQLite holds
// on it (a process's locks on a file go with any of its handles), so the
// write-out thread long files use (SteadyWriteback.h) cannot take it. The
// copy never runs inside a desk's save (Connection::afterCommit makes it on
// the second connection's thread, or after the write queue's turn).
//
//     steadyCheckpoint(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
#include <QtGlobal>

struct sqlite3;

namespace kf {

// Bytes the copy writes into the file between two write-out requests.
inline constexpr qint64 kCheckpointWriteOutStep = 8 << 20;

// sqlite3_wal_checkpoint_v2 (`schema` null: every attached database), its
// writes sent out steadily.
int steadyCheckpoint(sqlite3* db, const char* schema, int mode, int* frames = nullptr, int* copied = nullptr);

// Puts the steady write-out under SQLite's file layer; once, before the first
// connection opens (Connection::openSqlite).
void installSteadyCheckpoints();

// What waits for the file `fd`'s earlier write-out and asks for the rest of
// it, called on the copying thread; tests record the requests. Answers the
// one it replaces.
using CheckpointWriteOut = void (*)(int fd);
CheckpointWriteOut setCheckpointWriteOut(CheckpointWriteOut writeOut);

} // namespace kf
