#include "reports/lists/ListeRaporlari.h"

#include "core/DM1.h"
#include "platform/ui/Messages.h"
#include "reports/lists/ListeRaporu.h"
#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/run/IptalliSorgu.h"
#include "reports/run/KumSaati.h"

namespace kf {

void ListeRaporuCalistir(RaporOrtami& ortam, const RaporIstegi& istek)
{
    const int tur = istek.tur;
    ListeRaporu* r = nullptr;
    {
        KumSaati k(tur != 4);
        // A year's list of a large office reads for seconds: behind a progress with "İptal".
        if (!IptalliSorgu(ortam, *ortam.dm.ADOConnection1, [&] { r = &ListeRaporuAc(ortam, istek); }))
            return;
    }
    if (r->ds.isEmpty()) {
        showInfoMessage(QStringLiteral("Rapora esas kayıt bulunamadı!"));
        return;
    }
    if (istek.excel) {
        const QString alt = tur == 4 ? QStringLiteral("Firma: ") + r->ds.field(QStringLiteral("FTADI")).asString()
                                     : QString();
        ortam.ExceleYaz(istek, tur, r->ds, QString::fromUtf8(r->tanim.sayfaSoneki), alt, r->GorunurAlanlar());
        return;
    }
    ortam.Onizle(r->rapor);
}

ListeRaporu& ListeRaporuAc(RaporOrtami& ortam, const RaporIstegi& istek)
{
    const BelgeListesi& t = BelgeListesiGetir(istek.tur);
    TDM1& dm = ortam.dm;
    ListeRaporu& r = ortam.Rapor<ListeRaporu>(QString::fromLatin1(t.bilesen),
                                              [&] { return std::make_unique<ListeRaporu>(dm, t); });
    r.Ac(istek, dm.Sabit.FaturaTuru);
    return r;
}

} // namespace kf
