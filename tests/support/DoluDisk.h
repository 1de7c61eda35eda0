#pragma once
// A disk that fills up, for the embedded database of this process: from
// `doldur(bayt)` on, its files (the database, its log) may grow by that many
// bytes more; a write past them fails as a full disk fails it (SQLITE_FULL,
// "database or disk is full"). Writes within a file's size, and files that
// shrink or go away (a temporary file when it closes), take or give back
// nothing beyond what they change.
// `bosalt()` ends it. It watches the files opened after `kur()`; after
// `kaldir()` the files opened are the machine's own again (code that looks
// for SQLite's own file system finds it).
//
//     DoluDisk::kur();            // before the database is opened
//     DoluDisk::doldur(0);        // nothing more fits
//     ... the save fails ...
//     DoluDisk::bosalt();
#include <QtGlobal>

namespace kf::test {

struct DoluDisk {
    static void kur();
    static void doldur(qint64 bayt);
    static void bosalt();
    static void kaldir();
    // Bytes still free; -1: no limit.
    static qint64 kalan();
};

} // namespace kf::test
