#include "reports/statement/CariHareketEkrani.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <memory>

#include "reports/screen/TfrmRaporlar.h"
#include "reports/statement/CariHareketRaporu.h"
#include "reports/statement/TQrpCariHareket.h"

namespace kf {

namespace {

// The screen's instance of a statement layout, kept for the screen's life.
struct CariHareketNesnesi : RaporNesnesi {
    std::unique_ptr<CariHareketDokumu> dokum;
};

} // namespace

void CariHareketCalistir(TfrmRaporlar& ekran)
{
    CariHareketCalistirma c;
    c.tur = ekran.RaporTuru();
    c.excel = ekran.ChkExcel->isChecked();
    c.taslakDahil = ekran.ChkTaslakDahil->isChecked();
    c.dosyaAdiAl = [&ekran](int tur) { return ekran.DosyaAdiAl(tur); };
    c.dokum = [&ekran](int tur) -> CariHareketDokumu& {
        auto& n = ekran.Rapor<CariHareketNesnesi>(tur == 6 ? QStringLiteral("QrpCariHareketDetay")
                                                            : QStringLiteral("QrpCariHareket"));
        if (!n.dokum)
            n.dokum = std::make_unique<CariHareketDokumu>(ekran.dm(), tur == 6);
        return *n.dokum;
    };
    c.sureBaslat = [&ekran](int adimlar) { ekran.SureBaslat(adimlar); };
    c.sureAdim = [&ekran](int adim) { ekran.SureAdim(adim); };
    c.sureBitir = [&ekran] { ekran.SureBitir(); };
    c.nabiz = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    c.ebeveyn = &ekran;
    CariHareketDokumuAl(ekran.dm(), c);
}

} // namespace kf
