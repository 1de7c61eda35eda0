#pragma once
// Another workstation on the embedded file of a test's connection: one save
// at a time, with no wait for the write lock, so that a test can ask at any
// moment whether someone else could save now.
//
//     test::BaskaMasa masa(db());
//     ... inside the work: if (masa.kaydedebilir()) ++araliklar;
#include <sqlite3.h>

#include "platform/Connection.h"

namespace kf::test {

class BaskaMasa {
public:
    explicit BaskaMasa(Connection& c)
    {
        sqlite3_open_v2(sqlite3_db_filename(c.sqliteHandle(), "main"), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db_, 0);
        sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS BASKA_MASA (NO INT)", nullptr, nullptr, nullptr);
    }
    ~BaskaMasa() { sqlite3_close(db_); }
    BaskaMasa(const BaskaMasa&) = delete;
    BaskaMasa& operator=(const BaskaMasa&) = delete;

    // One small save; false when the database was held by a writer.
    bool kaydedebilir() { return sqlite3_exec(db_, "INSERT INTO BASKA_MASA VALUES (1)", nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

} // namespace kf::test
