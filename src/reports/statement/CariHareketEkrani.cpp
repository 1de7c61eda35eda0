#include "reports/statement/CariHareketEkrani.h"

#include <memory>

#include "reports/statement/CariHareketRaporu.h"
#include "reports/statement/TQrpCariHareket.h"

namespace kf {

namespace {

// The environment's instance of a statement layout.
struct CariHareketNesnesi : RaporNesnesi {
    std::unique_ptr<CariHareketDokumu> dokum;
};

} // namespace

void CariHareketCalistir(RaporOrtami& ortam, const RaporIstegi& istek)
{
    RaporParametreleriniYaz(ortam.dm, istek);
    CariHareketCalistirma c;
    c.tur = istek.tur;
    c.excel = istek.excel;
    c.taslakDahil = istek.taslakDahil;
    c.dosyaAdiAl = ortam.dosyaAdiAl;
    c.dokum = [&ortam](int tur) -> CariHareketDokumu& {
        auto& n = ortam.Rapor<CariHareketNesnesi>(tur == 6 ? QStringLiteral("QrpCariHareketDetay")
                                                            : QStringLiteral("QrpCariHareket"));
        if (!n.dokum)
            n.dokum = std::make_unique<CariHareketDokumu>(ortam.dm, tur == 6);
        return *n.dokum;
    };
    c.ebeveyn = ortam.ebeveyn;
    c.onizle = [&ortam](CariHareketDokumu& d, QWidget*) { ortam.Onizle(d); };
    CariHareketDokumuAl(ortam.dm, c);
}

} // namespace kf
