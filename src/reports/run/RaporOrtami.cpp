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

bool RaporOrtami::ExceleYaz(const RaporIstegi& istek, int dosyaTuru, Dataset& ds, const QString& baslikSoneki,
                            const QString& altBaslik, const QStringList& alanSirasi) const
{
    const QString yol = dosyaAdiAl ? dosyaAdiAl(dosyaTuru) : QString();
    if (yol.isEmpty()) return false;
    const QString baslik = RaporBaslikSatiri(istek.ilk, istek.son, baslikSoneki);
    return ExceleCikart(yol, ds, baslik, altBaslik.isEmpty() ? RaporHesapTuruMetni(istek.dovizCinsi) : altBaslik,
                        alanSirasi);
}

bool RaporOrtami::RaporAcik(const QString& ad) const
{
    for (const auto& n : nesneler_)
        if (n->ad == ad) return true;
    return false;
}

} // namespace kf
