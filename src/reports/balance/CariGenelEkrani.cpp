#include "reports/balance/CariGenelEkrani.h"

#include <QCoreApplication>
#include <memory>

#include "reports/balance/CariGenelRaporu.h"
#include "reports/balance/TQrpCariGenel.h"

namespace kf {

namespace {

struct CariGenelNesnesi : RaporNesnesi {
    std::unique_ptr<TQrpCariGenel> dokum;
};

} // namespace

void CariGenelCalistir(RaporOrtami& ortam, const RaporIstegi& istek)
{
    RaporParametreleriniYaz(ortam.dm, istek);
    CariGenelCalistirma c;
    c.excel = istek.excel;
    c.taslakDahil = istek.taslakDahil;
    c.tumFirmalar = istek.iptalFirmalarDahil;
    c.sifirDahil = istek.sifirBakiyeDahil;
    c.dosyaAdiAl = ortam.dosyaAdiAl;
    c.dokum = [&ortam]() -> TQrpCariGenel& {
        auto& n = ortam.Rapor<CariGenelNesnesi>(QStringLiteral("QrpCariGenel"));
        if (!n.dokum)
            n.dokum = std::make_unique<TQrpCariGenel>(ortam.dm);
        return *n.dokum;
    };
    c.butonlar = ortam.dugmeler;
    c.sureBaslat = ortam.sureBaslat;
    c.sureAdim = ortam.sureAdim;
    c.sureBitir = ortam.sureBitir;
    c.nabiz = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    c.ebeveyn = ortam.ebeveyn;
    c.onizle = [&ortam](TQrpCariGenel& d, QWidget*) { ortam.Onizle(d); };
    CariGenelListesiAl(ortam.dm, c);
}

} // namespace kf
