#include "reports/lists/ListeRaporlari.h"

#include "core/DM1.h"
#include "platform/Connection.h"
#include "platform/ReadingMoment.h"
#include "platform/ui/Messages.h"
#include "reports/lists/ListeRaporu.h"
#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/run/IptalliSorgu.h"
#include "reports/run/KumSaati.h"

namespace kf {

namespace {

void kayitYok() { showInfoMessage(QStringLiteral("Rapora esas kayıt bulunamadı!")); }

ListeRaporu& liste(RaporOrtami& ortam, const BelgeListesi& t)
{
    TDM1& dm = ortam.dm;
    return ortam.Rapor<ListeRaporu>(QString::fromLatin1(t.bilesen), [&] { return std::make_unique<ListeRaporu>(dm, t); });
}

// Whether the request's list has a row at all: an empty list says so
// before any save dialog.
bool kayitVar(Connection& c, const BelgeListesi& t, const RaporIstegi& istek)
{
    Select s = BelgeListesiSorgusu(t, istek);
    s.columns = QLatin1String(t.anahtar);
    s.orderBy.clear();
    s.limit = 1;
    return c.scalar(s, BelgeListesiParametreleri(t, istek)).isValid();
}

// The list's file, its rows read a page at a time: a year of a large office
// is hundreds of thousands of rows, which held whole took more than a
// hundred megabytes.
void dosyayaYaz(RaporOrtami& ortam, const RaporIstegi& istek)
{
    const BelgeListesi& t = BelgeListesiGetir(istek.tur);
    TDM1& dm = ortam.dm;
    Connection& c = *dm.ADOConnection1;
    if (!kayitVar(c, t, istek)) {
        kayitYok();
        return;
    }
    const QString yol = ortam.DosyaAdiAl(istek.tur);
    if (yol.isEmpty())
        return;
    // The rows as they stood when the writing began, however long it takes
    // and whatever other workstations save meanwhile; taken after the
    // dialog, so that the server's moment holds up no one's save while the
    // user picks a name.
    ReadingMoment an(c);
    ListeRaporu& r = liste(ortam, t);
    struct Birak {
        ListeRaporu& r;
        ~Birak() { r.SayfalariBirak(); }
    } birak{r};
    int satir = 0;
    {
        KumSaati k(istek.tur != 4);
        // The keys of a year's list are read and sorted for seconds: behind a progress with "İptal".
        if (!IptalliSorgu(ortam, an.connection(),
                          [&] { satir = r.SayfaliAc(an.connection(), istek, dm.Sabit.FaturaTuru); }))
            return;
    }
    if (satir == 0) {
        kayitYok();
        return;
    }
    const QString alt = istek.tur == 4 ? QStringLiteral("Firma: ") + r.ds.field(QStringLiteral("FTADI")).asString()
                                       : QString();
    ortam.ExceleYaz(yol, istek, r.ds, QString::fromUtf8(t.sayfaSoneki), alt, r.GorunurAlanlar(),
                    {[&] { return r.SonrakiSayfa(); }, satir});
}

} // namespace

void ListeRaporuCalistir(RaporOrtami& ortam, const RaporIstegi& istek)
{
    if (istek.excel) {
        dosyayaYaz(ortam, istek);
        return;
    }
    ListeRaporu* r = nullptr;
    {
        KumSaati k(istek.tur != 4);
        // A year's list of a large office reads for seconds: behind a progress with "İptal".
        if (!IptalliSorgu(ortam, *ortam.dm.ADOConnection1, [&] { r = &ListeRaporuAc(ortam, istek); }))
            return;
    }
    if (r->ds.isEmpty()) {
        kayitYok();
        return;
    }
    ortam.Onizle(r->rapor);
}

ListeRaporu& ListeRaporuAc(RaporOrtami& ortam, const RaporIstegi& istek)
{
    ListeRaporu& r = liste(ortam, BelgeListesiGetir(istek.tur));
    r.Ac(istek, ortam.dm.Sabit.FaturaTuru);
    return r;
}

} // namespace kf
