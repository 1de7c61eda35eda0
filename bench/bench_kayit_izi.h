#pragma once
// What a save does while it holds the write lock, read from the embedded
// database itself: each statement between the BEGIN that took the lock and
// the COMMIT or ROLLBACK that gave it up, with its time, the virtual
// machine's steps, the rows it answered and whether it was prepared for this
// run; the pages read from the disk and written; the syncs of the files
// (every save should sync its log once, at its commit). The time between
// the statements is the program's own (preparing, binding, the datasets).
//
//     KayitIzi iz(connection);          // from here on
//     ... the save ...
//     iz.kilitte;  iz.ozet();  iz.ifadeler
//
// The syncs are counted by a file layer over the default one, set up once
// per process before the connection opens (senkronSayaciKur).
#include "platform/Connection.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <sqlite3.h>
#include <vector>

namespace kf::bench {

namespace senkron {

inline std::atomic<int> sayi{0};        // syncs of every file
inline std::atomic<int> dosyaSayisi{0}; // of them, of a database file itself (a checkpoint's)
inline std::atomic<qint64> ns{0};       // time in the syncs
inline sqlite3_vfs* asil = nullptr;
inline sqlite3_vfs katman{};
inline sqlite3_io_methods yontemler{};

struct Dosya {
    sqlite3_file ust;
    sqlite3_file* alt; // the default layer's file, right behind this one
    bool veritabani;   // the database file, not its log
};
inline sqlite3_file* alt(sqlite3_file* f) { return reinterpret_cast<Dosya*>(f)->alt; }

inline int xSync(sqlite3_file* f, int flags)
{
    ++sayi;
    if (reinterpret_cast<Dosya*>(f)->veritabani)
        ++dosyaSayisi;
    QElapsedTimer t;
    t.start();
    const int rc = alt(f)->pMethods->xSync(alt(f), flags);
    ns += t.nsecsElapsed();
    return rc;
}

inline int xOpen(sqlite3_vfs*, sqlite3_filename ad, sqlite3_file* f, int flags, int* cikan)
{
    auto* d = reinterpret_cast<Dosya*>(f);
    d->alt = reinterpret_cast<sqlite3_file*>(d + 1);
    d->ust.pMethods = nullptr;
    d->veritabani = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = asil->xOpen(asil, ad, d->alt, flags, cikan);
    if (d->alt->pMethods) {
        if (yontemler.iVersion == 0) {
            // Every call passed on as it is but the sync, which is counted.
            const sqlite3_io_methods* m = d->alt->pMethods;
            yontemler.iVersion = m->iVersion;
            yontemler.xClose = [](sqlite3_file* f) { return alt(f)->pMethods->xClose(alt(f)); };
            yontemler.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return alt(f)->pMethods->xRead(alt(f), b, n, o); };
            yontemler.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return alt(f)->pMethods->xWrite(alt(f), b, n, o); };
            yontemler.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return alt(f)->pMethods->xTruncate(alt(f), n); };
            yontemler.xSync = &xSync;
            yontemler.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return alt(f)->pMethods->xFileSize(alt(f), n); };
            yontemler.xLock = [](sqlite3_file* f, int k) { return alt(f)->pMethods->xLock(alt(f), k); };
            yontemler.xUnlock = [](sqlite3_file* f, int k) { return alt(f)->pMethods->xUnlock(alt(f), k); };
            yontemler.xCheckReservedLock = [](sqlite3_file* f, int* k) { return alt(f)->pMethods->xCheckReservedLock(alt(f), k); };
            yontemler.xFileControl = [](sqlite3_file* f, int op, void* a) { return alt(f)->pMethods->xFileControl(alt(f), op, a); };
            yontemler.xSectorSize = [](sqlite3_file* f) { return alt(f)->pMethods->xSectorSize(alt(f)); };
            yontemler.xDeviceCharacteristics = [](sqlite3_file* f) { return alt(f)->pMethods->xDeviceCharacteristics(alt(f)); };
            yontemler.xShmMap = [](sqlite3_file* f, int i, int n, int e, void volatile** p) { return alt(f)->pMethods->xShmMap(alt(f), i, n, e, p); };
            yontemler.xShmLock = [](sqlite3_file* f, int o, int n, int k) { return alt(f)->pMethods->xShmLock(alt(f), o, n, k); };
            yontemler.xShmBarrier = [](sqlite3_file* f) { alt(f)->pMethods->xShmBarrier(alt(f)); };
            yontemler.xShmUnmap = [](sqlite3_file* f, int s) { return alt(f)->pMethods->xShmUnmap(alt(f), s); };
            yontemler.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return alt(f)->pMethods->xFetch(alt(f), o, n, p); };
            yontemler.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return alt(f)->pMethods->xUnfetch(alt(f), o, p); };
        }
        d->ust.pMethods = &yontemler;
    }
    return rc;
}

} // namespace senkron

// The counting layer made the process's default; call before any connection opens.
inline void senkronSayaciKur()
{
    using namespace senkron;
    if (asil)
        return;
    asil = sqlite3_vfs_find(nullptr);
    katman = *asil;
    katman.zName = "senkron-sayaci";
    katman.szOsFile = int(sizeof(Dosya)) + asil->szOsFile;
    katman.pAppData = nullptr;
    katman.xOpen = &xOpen;
    katman.xDelete = [](sqlite3_vfs*, const char* a, int s) { return asil->xDelete(asil, a, s); };
    katman.xAccess = [](sqlite3_vfs*, const char* a, int f, int* r) { return asil->xAccess(asil, a, f, r); };
    katman.xFullPathname = [](sqlite3_vfs*, const char* a, int n, char* o) { return asil->xFullPathname(asil, a, n, o); };
    katman.xDlOpen = [](sqlite3_vfs*, const char* a) { return asil->xDlOpen(asil, a); };
    katman.xDlError = [](sqlite3_vfs*, int n, char* m) { asil->xDlError(asil, n, m); };
    katman.xDlSym = [](sqlite3_vfs*, void* h, const char* s) { return asil->xDlSym(asil, h, s); };
    katman.xDlClose = [](sqlite3_vfs*, void* h) { asil->xDlClose(asil, h); };
    katman.xRandomness = [](sqlite3_vfs*, int n, char* o) { return asil->xRandomness(asil, n, o); };
    katman.xSleep = [](sqlite3_vfs*, int us) { return asil->xSleep(asil, us); };
    katman.xCurrentTime = [](sqlite3_vfs*, double* t) { return asil->xCurrentTime(asil, t); };
    katman.xGetLastError = [](sqlite3_vfs*, int n, char* m) { return asil->xGetLastError(asil, n, m); };
    katman.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* t) { return asil->xCurrentTimeInt64(asil, t); };
    katman.xSetSystemCall = nullptr;
    katman.xGetSystemCall = nullptr;
    katman.xNextSystemCall = nullptr;
    sqlite3_vfs_register(&katman, 1);
}

class KayitIzi {
public:
    struct Ifade {
        QByteArray sql;
        double ms = 0;
        double once = 0; // ms since the statement before ended: the program's own, its preparing among it
        int adim = 0;   // the virtual machine's steps
        int satir = 0;  // rows answered
        bool yeni = false; // prepared for this run
    };

    explicit KayitIzi(Connection& c) : h_(c.sqliteHandle())
    {
        saat_.start();
        senkronIlk_ = senkron::sayi.load();
        dosyaSenkronIlk_ = senkron::dosyaSayisi.load();
        sqlite3_trace_v2(h_, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE | SQLITE_TRACE_ROW, &izle, this);
    }
    ~KayitIzi() { bitti(); }
    // The save is over: the trace ends, the syncs of the whole save are counted.
    void bitti()
    {
        if (!h_)
            return;
        sqlite3_trace_v2(h_, 0, nullptr, nullptr);
        h_ = nullptr;
        butunSenkronlar = senkron::sayi.load() - senkronIlk_;
        checkpointSenkronlari = senkron::dosyaSayisi.load() - dosyaSenkronIlk_;
    }
    KayitIzi(const KayitIzi&) = delete;
    KayitIzi& operator=(const KayitIzi&) = delete;

    double kilitte = 0;      // ms from the lock taken to its end
    double ifadelerde = 0;   // ms of it in the statements
    double committe = 0;     // ms of it in the COMMIT
    int okunanSayfa = 0, yazilanSayfa = 0; // pages read from the disk and written, in the lock
    int senkronlar = 0;      // file syncs in the lock (the COMMIT's among them)
    double senkronMs = 0;    // their time
    int butunSenkronlar = 0; // file syncs of the whole save (a checkpoint after the commit among them)
    int checkpointSenkronlari = 0; // of them, the database file's (a checkpoint's)
    int commitler = 0;       // COMMITs and ROLLBACKs
    std::vector<Ifade> ifadeler;

    int adimlar() const
    {
        int n = 0;
        for (const Ifade& i : ifadeler)
            n += i.adim;
        return n;
    }
    int satirlar() const
    {
        int n = 0;
        for (const Ifade& i : ifadeler)
            n += i.satir;
        return n;
    }
    int hazirlanan() const
    {
        int n = 0;
        for (const Ifade& i : ifadeler)
            n += i.yeni;
        return n;
    }

private:
    static int izle(unsigned tur, void* self, void* p, void*)
    {
        auto* k = static_cast<KayitIzi*>(self);
        auto* st = static_cast<sqlite3_stmt*>(p);
        if (tur == SQLITE_TRACE_ROW) {
            if (k->icinde_ && !k->ifadeler.empty())
                ++k->ifadeler.back().satir;
            return 0;
        }
        const QByteArray sql = QByteArray(sqlite3_sql(st)).trimmed();
        const QByteArray ust = sql.left(8).toUpper();
        if (tur == SQLITE_TRACE_STMT) {
            if (ust.startsWith("BEGIN"))
                return 0;
            const double simdi = k->saat_.nsecsElapsed() / 1e6;
            if (k->icinde_)
                k->ifadeler.push_back({sql.simplified(), 0, simdi - k->sonBitis_, 0, 0, false});
            k->ifadeBasi_ = simdi;
            if (ust.startsWith("COMMIT") || ust.startsWith("ROLLBACK"))
                k->commitBasi_ = simdi;
            return 0;
        }
        // SQLITE_TRACE_PROFILE: the statement ended.
        const double simdi = k->saat_.nsecsElapsed() / 1e6;
        k->sonBitis_ = simdi;
        if (ust.startsWith("BEGIN")) {
            k->icinde_ = true;
            k->bas_ = simdi;
            k->senkronBasi_ = senkron::sayi.load();
            k->senkronNsBasi_ = senkron::ns.load();
            int a = 0, b = 0;
            sqlite3_db_status(k->h_, SQLITE_DBSTATUS_CACHE_MISS, &a, &b, 1);
            sqlite3_db_status(k->h_, SQLITE_DBSTATUS_CACHE_WRITE, &a, &b, 1);
            return 0;
        }
        if (!k->icinde_)
            return 0;
        if (!k->ifadeler.empty()) {
            Ifade& i = k->ifadeler.back();
            i.ms = simdi - k->ifadeBasi_; // the database's own figure is in whole milliseconds
            i.adim = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0);
            i.yeni = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_RUN, 0) <= 1;
            k->ifadelerde += i.ms;
        }
        if (ust.startsWith("COMMIT") || ust.startsWith("ROLLBACK")) {
            k->kilitte += simdi - k->bas_;
            k->committe += simdi - k->commitBasi_;
            ++k->commitler;
            k->senkronlar += senkron::sayi.load() - k->senkronBasi_;
            k->senkronMs += (senkron::ns.load() - k->senkronNsBasi_) / 1e6;
            int n = 0, e = 0;
            sqlite3_db_status(k->h_, SQLITE_DBSTATUS_CACHE_MISS, &n, &e, 1);
            k->okunanSayfa += n;
            sqlite3_db_status(k->h_, SQLITE_DBSTATUS_CACHE_WRITE, &n, &e, 1);
            k->yazilanSayfa += n;
            k->icinde_ = false;
        }
        return 0;
    }

    sqlite3* h_;
    QElapsedTimer saat_;
    bool icinde_ = false;
    double bas_ = 0, commitBasi_ = 0, ifadeBasi_ = 0, sonBitis_ = 0;
    int senkronBasi_ = 0, senkronIlk_ = 0, dosyaSenkronIlk_ = 0;
    qint64 senkronNsBasi_ = 0;
};

} // namespace kf::bench
