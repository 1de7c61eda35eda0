#include "DoluDisk.h"

#include <QFileInfo>
#include <QString>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <sqlite3.h>

namespace kf::test {

namespace {

sqlite3_vfs* g_diskAsil = nullptr;
sqlite3_vfs g_diskVfs;
sqlite3_io_methods g_diskYontemleri;
std::atomic<qint64> g_diskKalan{-1};

// Our file, the machine's own after it.
struct DiskDosyasi {
    sqlite3_file ust;
    sqlite3_file* asil;
    sqlite3_int64 boy;
    bool kapanincaSilinir; // a temporary file: its room comes back when it closes
};
constexpr std::size_t kDiskAsilYeri = (sizeof(DiskDosyasi) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t)
                                  * alignof(std::max_align_t);

sqlite3_file* asil(sqlite3_file* f) { return reinterpret_cast<DiskDosyasi*>(f)->asil; }

// Takes `buyume` bytes of the space left; false when they are not there.
bool diskYerAl(sqlite3_int64 buyume)
{
    qint64 kalan = g_diskKalan.load();
    do {
        if (kalan < 0)
            return true;
        if (buyume > kalan)
            return false;
    } while (!g_diskKalan.compare_exchange_weak(kalan, kalan - buyume));
    return true;
}

void diskYerVer(sqlite3_int64 bayt)
{
    qint64 kalan = g_diskKalan.load();
    while (kalan >= 0 && !g_diskKalan.compare_exchange_weak(kalan, kalan + bayt)) {
    }
}

int dKapat(sqlite3_file* f)
{
    auto* d = reinterpret_cast<DiskDosyasi*>(f);
    const int rc = asil(f)->pMethods ? asil(f)->pMethods->xClose(asil(f)) : SQLITE_OK;
    if (d->kapanincaSilinir)
        diskYerVer(d->boy);
    f->pMethods = nullptr;
    return rc;
}
int dOku(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return asil(f)->pMethods->xRead(asil(f), b, n, o); }
int dYaz(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    auto* d = reinterpret_cast<DiskDosyasi*>(f);
    const sqlite3_int64 son = o + n;
    const sqlite3_int64 buyume = son > d->boy ? son - d->boy : 0;
    if (buyume > 0 && !diskYerAl(buyume))
        return SQLITE_FULL;
    const int rc = asil(f)->pMethods->xWrite(asil(f), b, n, o);
    if (rc != SQLITE_OK) {
        diskYerVer(buyume);
        return rc;
    }
    d->boy = std::max(d->boy, son);
    return rc;
}
int dKes(sqlite3_file* f, sqlite3_int64 boy)
{
    auto* d = reinterpret_cast<DiskDosyasi*>(f);
    const int rc = asil(f)->pMethods->xTruncate(asil(f), boy);
    if (rc == SQLITE_OK && boy < d->boy) {
        diskYerVer(d->boy - boy);
        d->boy = boy;
    }
    return rc;
}
int dEsitle(sqlite3_file* f, int b) { return asil(f)->pMethods->xSync(asil(f), b); }
int dBoy(sqlite3_file* f, sqlite3_int64* b) { return asil(f)->pMethods->xFileSize(asil(f), b); }
int dKilitle(sqlite3_file* f, int k) { return asil(f)->pMethods->xLock(asil(f), k); }
int dAc(sqlite3_file* f, int k) { return asil(f)->pMethods->xUnlock(asil(f), k); }
int dKilitliMi(sqlite3_file* f, int* k) { return asil(f)->pMethods->xCheckReservedLock(asil(f), k); }
int dDenetle(sqlite3_file* f, int op, void* a)
{
    // The file grows ahead (SQLITE_FCNTL_SIZE_HINT, chunk size) only within the space.
    if (op == SQLITE_FCNTL_SIZE_HINT) {
        auto* d = reinterpret_cast<DiskDosyasi*>(f);
        const sqlite3_int64 hedef = *static_cast<sqlite3_int64*>(a);
        if (hedef > d->boy && !diskYerAl(hedef - d->boy))
            return SQLITE_FULL;
        diskYerVer(hedef > d->boy ? hedef - d->boy : 0);
    }
    return asil(f)->pMethods->xFileControl(asil(f), op, a);
}
int dKesim(sqlite3_file* f) { return asil(f)->pMethods->xSectorSize(asil(f)); }
int dOzellik(sqlite3_file* f) { return asil(f)->pMethods->xDeviceCharacteristics(asil(f)); }
int dShmEsle(sqlite3_file* f, int i, int n, int y, void volatile** p)
{
    return asil(f)->pMethods->xShmMap(asil(f), i, n, y, p);
}
int dShmKilit(sqlite3_file* f, int o, int n, int k) { return asil(f)->pMethods->xShmLock(asil(f), o, n, k); }
void dShmEngel(sqlite3_file* f) { asil(f)->pMethods->xShmBarrier(asil(f)); }
int dShmBirak(sqlite3_file* f, int s) { return asil(f)->pMethods->xShmUnmap(asil(f), s); }
int dGetir(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return asil(f)->pMethods->xFetch(asil(f), o, n, p); }
int dBirak(sqlite3_file* f, sqlite3_int64 o, void* p) { return asil(f)->pMethods->xUnfetch(asil(f), o, p); }

int vAc(sqlite3_vfs*, const char* ad, sqlite3_file* f, int bayrak, int* cikis)
{
    auto* d = reinterpret_cast<DiskDosyasi*>(f);
    d->asil = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + kDiskAsilYeri);
    d->boy = 0;
    d->kapanincaSilinir = (bayrak & SQLITE_OPEN_DELETEONCLOSE) != 0;
    f->pMethods = nullptr;
    const int rc = g_diskAsil->xOpen(g_diskAsil, ad, d->asil, bayrak, cikis);
    if (rc != SQLITE_OK || !d->asil->pMethods)
        return rc;
    d->asil->pMethods->xFileSize(d->asil, &d->boy);
    g_diskYontemleri.iVersion = d->asil->pMethods->iVersion;
    f->pMethods = &g_diskYontemleri;
    return rc;
}

int vSil(sqlite3_vfs*, const char* ad, int esitle)
{
    const qint64 boy = QFileInfo(QString::fromUtf8(ad)).size();
    const int rc = g_diskAsil->xDelete(g_diskAsil, ad, esitle);
    if (rc == SQLITE_OK)
        diskYerVer(boy);
    return rc;
}

} // namespace

void DoluDisk::kur()
{
    static std::once_flag kayit;
    std::call_once(kayit, [] {
        g_diskAsil = sqlite3_vfs_find(nullptr);
        g_diskVfs = *g_diskAsil;
        g_diskVfs.zName = "kf_dolu_disk";
        g_diskVfs.szOsFile = int(kDiskAsilYeri) + g_diskAsil->szOsFile;
        g_diskVfs.xOpen = vAc;
        g_diskVfs.xDelete = vSil;
        g_diskYontemleri = sqlite3_io_methods{3,         dKapat,      dOku,       dYaz,      dKes,     dEsitle,
                                         dBoy,      dKilitle,    dAc,        dKilitliMi, dDenetle, dKesim,
                                         dOzellik,  dShmEsle,    dShmKilit,  dShmEngel, dShmBirak, dGetir,
                                         dBirak};
    });
    sqlite3_vfs_register(&g_diskVfs, 1);
}

void DoluDisk::kaldir()
{
    if (g_diskAsil)
        sqlite3_vfs_register(g_diskAsil, 1);
}

void DoluDisk::doldur(qint64 bayt)
{
    kur();
    g_diskKalan.store(std::max<qint64>(0, bayt));
}

void DoluDisk::bosalt() { g_diskKalan.store(-1); }

qint64 DoluDisk::kalan() { return g_diskKalan.load(); }

} // namespace kf::test
