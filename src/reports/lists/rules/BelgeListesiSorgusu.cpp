/*
 * Builds the select statements for a list and the parameters they bind. BelgeListesiSorgusu gives
 * the full statement, and the key and page statements are derived from it. The key statement keeps
 * every condition and uses BelgeListesiParametreleri; the page statement drops them all for an IN
 * on the key and uses BelgeListesiSayfaParametreleri.
 */
#include "reports/lists/rules/BelgeListesiSorgusu.h"

#include <QStringList>

#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/run/rules/TeslimKosulu.h"
#include "core/helpers/TarihSql.h"

namespace kf {

namespace {

// Shared by the statement and the parameters, so :FIRMA is bound exactly when the condition names
// it. A firm of 0 or less means no filter.
bool firmaSuzulur(const BelgeListesi& t, const RaporIstegi& istek)
{
    return t.firmaKolonu && istek.firmaBazinda && istek.firma > 0;
}

} // namespace

Select BelgeListesiSorgusu(const BelgeListesi& t, const RaporIstegi& istek)
{
    QStringList alanlar;
    for (const BelgeListesiAlani& a : t.alanlar)
        if (a.hesapBoyu == 0) alanlar << QString::fromLatin1(a.ad);
    const QString lira = QString::fromLatin1(t.liraKolonu);
    Select s{.columns = alanlar.join(u','), .from = {QLatin1String(t.tablo)}};
    s.where << TarihAraligiKosulu(QLatin1String(t.tarihKolonu));
    if (t.firmaParametresi) s.where << QStringLiteral("FTADRESID = :FTADRESID");
    if (t.ekKosul) s.where << QLatin1String(t.ekKosul);
    // Two currency placeholders, for example FTLIRATURU = :FTLIRATURU OR FTLIRATURU =
    // :FTLIRATURU2; their values are set in BelgeListesiParametreleri.
    s.where << lira + QStringLiteral(" = :") + lira + QStringLiteral(" OR ") + lira + QStringLiteral(" = :") + lira +
                   QStringLiteral("2");
    if (firmaSuzulur(t, istek)) s.where << QStringLiteral("%1 = :FIRMA").arg(QLatin1String(t.firmaKolonu));
    if (t.eFaturaSuzgeci && !istek.taslakDahil) s.where << TeslimEdilmisFaturaKosulu();
    for (const SortColumn& c : t.siralama)
        s.orderBy << OrderTerm::of(c);
    return s;
}

Select BelgeListesiAnahtarSorgusu(const BelgeListesi& t, const RaporIstegi& istek)
{
    Select s = BelgeListesiSorgusu(t, istek);
    s.columns = QLatin1String(t.anahtar);
    s.from.read = TableRead::Held;
    // The key is appended after the list's own terms, so rows tied on date, series and number come
    // back in a fixed order, and the page statement can repeat it.
    s.orderBy << OrderTerm{QLatin1String(t.anahtar)};
    return s;
}

Select BelgeListesiSayfaSorgusu(const BelgeListesi& t, const RaporIstegi& istek, int anahtarSayisi)
{
    Select s = BelgeListesiSorgusu(t, istek);
    s.from.read = TableRead::Held;
    QStringList yerler;
    for (int i = 0; i < anahtarSayisi; ++i)
        yerler << QStringLiteral(":A%1").arg(i);
    // Replaces every condition: the keys already carry the selection. orderBy still holds the list
    // order plus the key, so each page comes back in key-list order.
    s.where = {QStringLiteral("%1 IN (%2)").arg(QLatin1String(t.anahtar), yerler.join(u','))};
    s.orderBy << OrderTerm{QLatin1String(t.anahtar)};
    return s;
}

QVariantMap BelgeListesiSayfaParametreleri(std::span<const qint64> anahtarlar)
{
    QVariantMap p;
    for (std::size_t i = 0; i < anahtarlar.size(); ++i)
        p.insert(QStringLiteral("A%1").arg(i), anahtarlar[i]);
    return p;
}

QVariantMap BelgeListesiParametreleri(const BelgeListesi& t, const RaporIstegi& istek)
{
    const QString lira = QString::fromLatin1(t.liraKolonu);
    QVariantMap p = TarihAraligiParametreleri(istek.ilk, istek.son);
    p.insert(lira, istek.dovizCinsi);
    // With currency 1 (TRY) the second value is 0, so old-lira rows are included: for example,
    // FTLIRATURU = 1 OR FTLIRATURU = 0. For any other currency, such as 2, both values are 2.
    p.insert(lira + u'2', istek.dovizCinsi == 1 ? 0 : istek.dovizCinsi);
    if (t.firmaParametresi) p.insert(QStringLiteral("FTADRESID"), istek.firma);
    if (firmaSuzulur(t, istek)) p.insert(QStringLiteral("FIRMA"), istek.firma);
    return p;
}

} // namespace kf
