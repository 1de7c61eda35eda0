#include "SaatAyarlari.h"

#include <QTimeZone>
#include <atomic>
#include <mutex>
#include <sqlite3.h>

namespace kf::test {

namespace {

// The machine's own file system, with a clock that stands still.
sqlite3_vfs* g_saatAsil = nullptr;
sqlite3_vfs g_sabit;
// Julian day number times 86 400 000, as SQLite counts its time.
std::atomic<sqlite3_int64> g_an{0};

int simdiInt64(sqlite3_vfs*, sqlite3_int64* an)
{
    *an = g_an.load();
    return SQLITE_OK;
}

int simdiGun(sqlite3_vfs*, double* an)
{
    *an = double(g_an.load()) / 86400000.0;
    return SQLITE_OK;
}

} // namespace

void veritabaniSaatiniSabitle(const QDateTime& an)
{
    static std::once_flag kayit;
    std::call_once(kayit, [] {
        g_saatAsil = sqlite3_vfs_find(nullptr);
        g_sabit = *g_saatAsil;
        g_sabit.zName = "kf_sabit_saat";
        g_sabit.xCurrentTimeInt64 = simdiInt64;
        g_sabit.xCurrentTime = simdiGun;
        sqlite3_vfs_register(&g_sabit, 1);
    });
    // The Unix epoch is Julian day 2440587.5.
    constexpr sqlite3_int64 kEpoch = 210866760000000LL;
    g_an.store(kEpoch + an.toMSecsSinceEpoch());
}

QDateTime sunucuSaatiUtc()
{
    const QByteArray an = qgetenv(kSunucuSaati);
    return an.isEmpty() ? QDateTime::currentDateTimeUtc()
                        : QDateTime::fromString(QString::fromLatin1(an), Qt::ISODateWithMs).toUTC();
}

QDateTime sunucuSaatiYerel()
{
    const QByteArray bolge = qgetenv(kSunucuBolgesi);
    const QDateTime utc = sunucuSaatiUtc();
    return bolge.isEmpty() ? utc.toLocalTime() : utc.toTimeZone(QTimeZone(bolge));
}

} // namespace kf::test
