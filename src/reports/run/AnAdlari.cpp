/*
 * Keeps the names read for a report's moment in a locked hash. Absent keys and missing names are
 * cached apart. bul looks in the hash first. While the moment holds, it waits through bekle and
 * reads one name on the moment's connection. Once anBitmeden has loaded every name, a key not
 * found means there is no row for it.
 */
#include "reports/run/AnAdlari.h"

#include <QSqlQuery>

#include "platform/Connection.h"
#include "platform/ReadingMoment.h"
#include "platform/Select.h"
#include "core/lookup/VeritabaniAramalari.h"

namespace kf {

void AnAdlari::anSurerken(ReadingMoment& an, std::function<void()> bekle)
{
    an_ = &an;
    bekle_ = std::move(bekle);
}

void AnAdlari::anBitmeden(Connection& c)
{
    // The bulk read runs outside the lock, so lookups are not held up by the query.
    const QHash<QString, QString> hepsi = hepsi_(c);
    {
        std::lock_guard l(kilit_);
        for (auto it = hepsi.cbegin(); it != hepsi.cend(); ++it)
            adlar_.insert(it.key(), it.value());
    }
    // Set after the insert, so any reader that sees it true also finds every name.
    hepsiOkundu_ = true;
}

// The outer optional is empty for a key never looked up. An inner nullopt caches a key that has no
// name.
std::optional<std::optional<QString>> AnAdlari::okunmus(const QString& anahtar) const
{
    std::lock_guard l(kilit_);
    if (const auto it = adlar_.constFind(anahtar); it != adlar_.cend())
        return *it;
    return std::nullopt;
}

std::optional<QString> AnAdlari::bul(const QString& anahtar)
{
    if (const auto ad = okunmus(anahtar))
        return *ad;
    // Once every name was read, one not among them has no row of its key.
    if (hepsiOkundu_ || !an_ || !an_->held())
        return std::nullopt;
    if (bekle_)
        bekle_();
    // The part waited for may have been the last, which read them all.
    if (const auto ad = okunmus(anahtar))
        return *ad;
    if (hepsiOkundu_)
        return std::nullopt;
    // Read outside the lock, then stored. A nullopt is stored too, so the next lookup of the same
    // key skips the query.
    const std::optional<QString> ad = tek_(an_->connection(), anahtar);
    std::lock_guard l(kilit_);
    adlar_.insert(anahtar, ad);
    return ad;
}

QHash<QString, QString> AdlariOku(Connection& c, const QString& sql, const QVariantMap& parametreler)
{
    QHash<QString, QString> adlar;
    QSqlQuery q = c.query(sql, parametreler);
    while (q.next())
        adlar.insert(q.value(0).toString(), q.value(1).toString());
    return adlar;
}

AnAdlari CalismaFirmalari(const QString& tablo, int kullaniciId)
{
    // Single names come from FirmaAdiGetir. The bulk read takes the ADRES rows whose ADRESID
    // appears among the user's rows of `tablo`.
    return AnAdlari(
        [](Connection& c, const QString& id) -> std::optional<QString> { return FirmaAdiGetir(c, id); },
        [tablo, kullaniciId](Connection& c) {
            const Select s{.columns = QStringLiteral("ADRESID, ADI"),
                           .from = {QStringLiteral("ADRES"), {}, TableRead::Held},
                           .where = {QStringLiteral("ADRESID IN (SELECT ADRESID FROM %1 WHERE KULLANICIID = :KULLANICI)").arg(tablo)}};
            return AdlariOku(c, s.sql(c.dialect()), {{QStringLiteral("KULLANICI"), kullaniciId}});
        });
}

} // namespace kf
