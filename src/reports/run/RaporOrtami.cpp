#include "reports/run/RaporOrtami.h"

#include "core/lookup/ExceleCikart.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/run/rules/RaporEkrani.h"

namespace kf {

void RaporOrtami::Onizle(report::Report& r) const
{
    if (onizle)
        onizle(r);
    else
        report::previewModal(r, ebeveyn);
}

QString RaporOrtami::DosyaAdiAl(int dosyaTuru) const { return dosyaAdiAl ? dosyaAdiAl(dosyaTuru) : QString(); }

bool RaporOrtami::ExceleYaz(const QString& yol, const RaporIstegi& istek, Dataset& ds, const QString& baslikSoneki,
                            const QString& altBaslik, const QStringList& alanSirasi, const SayfaliListe& sayfalar) const
{
    if (yol.isEmpty()) return false;
    const QString baslik = RaporBaslikSatiri(istek.ilk, istek.son, baslikSoneki);
    return ExceleCikart(yol, ds, baslik, altBaslik.isEmpty() ? RaporHesapTuruMetni(istek.dovizCinsi) : altBaslik,
                        alanSirasi, sayfalar);
}

bool RaporOrtami::RaporAcik(const QString& ad) const
{
    for (const auto& n : nesneler_)
        if (n->ad == ad) return true;
    return false;
}

} // namespace kf
