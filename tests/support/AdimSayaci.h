#pragma once
// The most rows the embedded database stepped through for one statement while
// it watches (its own count of the steps its program made), and that
// statement's text: a look-up that reads a bounded number of rows stays under
// a few hundred steps however large its table is. With `okumalar` only the
// statements that read (SELECT) count: an insert's steps grow with the
// table's indexes, not with its rows.
//
//     AdimSayaci sayac(db());
//     ... the action ...
//     EXPECT_LT(sayac.enCok, 2000) << sayac.enUzunu.toStdString();
#include <QString>
#include <sqlite3.h>

#include "platform/Connection.h"

namespace kf::test {

class AdimSayaci {
public:
    explicit AdimSayaci(Connection& c, bool okumalar = false) : h_(c.sqliteHandle()), okumalar_(okumalar)
    {
        sqlite3_trace_v2(h_, SQLITE_TRACE_PROFILE, &izle, this);
    }
    ~AdimSayaci() { sqlite3_trace_v2(h_, 0, nullptr, nullptr); }
    AdimSayaci(const AdimSayaci&) = delete;
    AdimSayaci& operator=(const AdimSayaci&) = delete;
    int enCok = 0;
    QString enUzunu;

private:
    static int izle(unsigned, void* self, void* p, void*)
    {
        auto* s = static_cast<AdimSayaci*>(self);
        auto* ifade = static_cast<sqlite3_stmt*>(p);
        if (s->okumalar_ && !sqlite3_stmt_readonly(ifade))
            return 0;
        const int adim = sqlite3_stmt_status(ifade, SQLITE_STMTSTATUS_VM_STEP, 0);
        if (adim > s->enCok) {
            s->enCok = adim;
            s->enUzunu = QString::fromUtf8(sqlite3_sql(ifade));
        }
        return 0;
    }
    sqlite3* h_;
    bool okumalar_;
};

} // namespace kf::test
