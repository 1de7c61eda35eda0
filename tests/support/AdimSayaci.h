#pragma once
// The most rows the embedded database stepped through for one statement while
// it watches (its own count of the steps its program made), and that
// statement's text: a look-up that reads a bounded number of rows stays under
// a few hundred steps however large its table is. With `okumalar` only the
// statements that read (SELECT) count: an insert's steps grow with the
// table's indexes, not with its rows. With `islemde` only the statements run
// inside a transaction (a save holding the write lock) count. `tablolar`
// says how often each table was read (by the name after FROM).
//
//     AdimSayaci sayac(db());
//     ... the action ...
//     EXPECT_LT(sayac.enCok, 2000) << sayac.enUzunu.toStdString();
#include <QHash>
#include <QString>
#include <QStringList>
#include <sqlite3.h>

#include "platform/Connection.h"

namespace kf::test {

class AdimSayaci {
public:
    explicit AdimSayaci(Connection& c, bool okumalar = false, bool islemde = false)
        : h_(c.sqliteHandle()), okumalar_(okumalar), islemde_(islemde)
    {
        sqlite3_trace_v2(h_, SQLITE_TRACE_PROFILE, &izle, this);
    }
    ~AdimSayaci() { sqlite3_trace_v2(h_, 0, nullptr, nullptr); }
    AdimSayaci(const AdimSayaci&) = delete;
    AdimSayaci& operator=(const AdimSayaci&) = delete;
    int enCok = 0;
    QString enUzunu;
    QHash<QString, int> tablolar;

private:
    static int izle(unsigned, void* self, void* p, void*)
    {
        auto* s = static_cast<AdimSayaci*>(self);
        auto* ifade = static_cast<sqlite3_stmt*>(p);
        if ((s->okumalar_ && !sqlite3_stmt_readonly(ifade)) || (s->islemde_ && sqlite3_get_autocommit(s->h_)))
            return 0;
        const int adim = sqlite3_stmt_status(ifade, SQLITE_STMTSTATUS_VM_STEP, 0);
        const QString sql = QString::fromUtf8(sqlite3_sql(ifade));
        if (adim > s->enCok) {
            s->enCok = adim;
            s->enUzunu = sql;
        }
        if (sqlite3_stmt_readonly(ifade)) {
            const QStringList sozcukler = sql.simplified().split(u' ');
            if (const qsizetype from = sozcukler.indexOf(QStringLiteral("FROM")); from >= 0 && from + 1 < sozcukler.size())
                ++s->tablolar[sozcukler.at(from + 1)];
        }
        return 0;
    }
    sqlite3* h_;
    bool okumalar_;
    bool islemde_;
};

} // namespace kf::test
