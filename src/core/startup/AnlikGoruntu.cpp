/*
 * Turns the snapshot-isolation states reported by the connection's dialect into the administrator
 * tool's message texts, and turns the setting on. AnlikGoruntuAc reads the state again after the
 * switch, so its message reports what the server answers then, not what was asked for.
 */
#include "core/startup/AnlikGoruntu.h"

#include "platform/Connection.h"
#include "platform/Dialect.h"

namespace kf {

namespace {

QString durumMetni(SnapshotIsolation durum)
{
    switch (durum) {
    case SnapshotIsolation::NotApplicable:
        return QStringLiteral("BİLGİ: Gömülü veritabanında raporlar zaten kimsenin kaydını bekletmeden okur; "
                              "anlık görüntü ayarı yalnız SQL Server veritabanı içindir.");
    case SnapshotIsolation::On:
        return QStringLiteral("BİLGİ: Veritabanında anlık görüntü okuması (ALLOW_SNAPSHOT_ISOLATION) açık: raporlar "
                              "tıklandıkları anı okur ve başka iş istasyonlarının kayıtlarını bekletmez.");
    case SnapshotIsolation::TurningOn:
        return QStringLiteral("BİLGİ: Veritabanında anlık görüntü okuması (ALLOW_SNAPSHOT_ISOLATION) açılıyor: o "
                              "anda açık olan işlemler bitince açılır. Bir süre sonra bu komutla yeniden bakınız.");
    // Both fall through to the warning text after the switch.
    case SnapshotIsolation::TurningOff:
    case SnapshotIsolation::Off:
        break;
    }
    // The wait is kLockTimeoutMs divided by 1000 in whole seconds, e.g. 5000 shows 5; a value
    // under 1000 would show 0.
    return QStringLiteral("UYARI: Veritabanında anlık görüntü okuması (ALLOW_SNAPSHOT_ISOLATION) kapalı: bir rapor "
                          "okuduğu satırları sonuna kadar tutar; o satırlara yazacak bir kayıt %1 saniye bekler, "
                          "sonra kaydedilmez. Açmak için: kelvofatura-yonetim anlik-goruntu --ac")
        .arg(kLockTimeoutMs / 1000);
}

} // namespace

QString AnlikGoruntuDurumu(Connection& c) { return durumMetni(c.dialect().snapshotIsolation(c)); }

QString AnlikGoruntuAc(Connection& c)
{
    const SnapshotIsolation once = c.dialect().snapshotIsolation(c);
    // Only Off or TurningOff issue the switch; On, TurningOn and NotApplicable are left alone, so
    // calling again while it is turning on does not issue it twice.
    if (once == SnapshotIsolation::Off || once == SnapshotIsolation::TurningOff)
        c.dialect().allowSnapshotIsolation(c);
    return durumMetni(c.dialect().snapshotIsolation(c));
}

} // namespace kf
