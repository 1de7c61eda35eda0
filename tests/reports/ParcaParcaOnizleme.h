#pragma once
// A report read in parts as its preview reads it: parts aimed at one row and
// pages of seven rows while it lives, the layout prepared to its first page
// (the rows read by then noted) and then to its end.
#include "reports/engine/Preparer.h"
#include "reports/run/GunParcalari.h"
#include "reports/run/RaporOrtami.h"
#include "reports/run/SayfaliSatirlar.h"

namespace kf::test {

class ParcaParcaOnizleme {
public:
    explicit ParcaParcaOnizleme(RaporOrtami& ortam)
        : hedef_(GunParcalari::hedefSiniri(1)), boy_(SayfaliSatirlar::sayfaBoyu(7))
    {
        ortam.onizle = [this](report::Report& r) {
            report::Preparation p(r);
            // As the preview does: a source whose part is still written
            // hands the turn back before the page is done.
            while (!p.advance([&] { return p.model().pageCount() > 0; }) && p.model().pageCount() == 0) {
            }
            ilkSayfadaOkunan = r.rows()->rowCount();
            p.advance();
            okunan = p.takeModel();
        };
    }
    ~ParcaParcaOnizleme()
    {
        GunParcalari::hedefSiniri(hedef_);
        SayfaliSatirlar::sayfaBoyu(boy_);
    }
    ParcaParcaOnizleme(const ParcaParcaOnizleme&) = delete;
    ParcaParcaOnizleme& operator=(const ParcaParcaOnizleme&) = delete;

    report::PageModel okunan;
    int ilkSayfadaOkunan = -1;

private:
    int hedef_;
    int boy_;
};

} // namespace kf::test
