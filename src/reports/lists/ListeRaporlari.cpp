#include "reports/lists/ListeRaporlari.h"

#include <QCheckBox>

#include "core/DM1.h"
#include "platform/ui/Messages.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/lists/ListeRaporu.h"
#include "reports/lists/rules/BelgeListeleri.h"
#include "reports/screen/KumSaati.h"
#include "reports/screen/TfrmRaporlar.h"

namespace kf {

namespace {

void ListeCalistir(TfrmRaporlar& ekran, int tur)
{
    ListeRaporu* r = nullptr;
    {
        KumSaati k(tur != 4);
        r = &ListeRaporuAc(ekran, tur);
    }
    if (r->ds.isEmpty()) {
        showInfoMessage(QStringLiteral("Rapora esas kayıt bulunamadı!"));
        return;
    }
    if (ekran.ChkExcel->isChecked()) {
        const QString alt = tur == 4 ? QStringLiteral("Firma: ") + r->ds.field(QStringLiteral("FTADI")).asString()
                                     : QString();
        ekran.ExceleYaz(tur, r->ds, QString::fromUtf8(r->tanim.sayfaSoneki), alt, r->GorunurAlanlar());
        return;
    }
    report::previewModal(r->rapor, &ekran);
}

} // namespace

ListeRaporu& ListeRaporuAc(TfrmRaporlar& ekran, int tur)
{
    const BelgeListesi& t = BelgeListesiGetir(tur);
    TDM1& dm = ekran.dm();
    ListeRaporu& r = ekran.Rapor<ListeRaporu>(QString::fromLatin1(t.bilesen),
                                              [&] { return std::make_unique<ListeRaporu>(dm, t); });
    ListeIstegi istek;
    istek.ilk = dm.RaporBasTarihi;
    istek.son = dm.RaporBitTarihi;
    istek.dovizCinsi = dm.RaporDovizCinsi;
    istek.firma = ekran.SecilenFirma;
    istek.firmaBazinda = ekran.CheckBoxListeFirmaBazinda->isChecked();
    istek.taslakDahil = ekran.ChkTaslakDahil->isChecked();
    r.Ac(istek, dm.FaturaTuru);
    return r;
}

void TahsilatListesiCalistir(TfrmRaporlar& ekran) { ListeCalistir(ekran, 0); }
void TediyeListesiCalistir(TfrmRaporlar& ekran) { ListeCalistir(ekran, 1); }
void DekontListesiCalistir(TfrmRaporlar& ekran) { ListeCalistir(ekran, 2); }
void FaturaListesiCalistir(TfrmRaporlar& ekran) { ListeCalistir(ekran, 3); }
void FirmaFaturaListesiCalistir(TfrmRaporlar& ekran) { ListeCalistir(ekran, 4); }

} // namespace kf
