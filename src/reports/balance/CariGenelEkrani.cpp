#include "reports/balance/CariGenelEkrani.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <memory>

#include "reports/balance/CariGenelRaporu.h"
#include "reports/balance/TQrpCariGenel.h"
#include "reports/screen/TfrmRaporlar.h"

namespace kf {

namespace {

struct CariGenelNesnesi : RaporNesnesi {
    std::unique_ptr<TQrpCariGenel> dokum;
};

} // namespace

void CariGenelCalistir(TfrmRaporlar& ekran)
{
    CariGenelCalistirma c;
    c.excel = ekran.ChkExcel->isChecked();
    c.taslakDahil = ekran.ChkTaslakDahil->isChecked();
    c.tumFirmalar = ekran.CheckBoxTumFirmalariDahilEt->isChecked();
    c.sifirDahil = ekran.CheckBox1->isChecked();
    c.dosyaAdiAl = [&ekran](int tur) { return ekran.DosyaAdiAl(tur); };
    c.dokum = [&ekran]() -> TQrpCariGenel& {
        auto& n = ekran.Rapor<CariGenelNesnesi>(QStringLiteral("QrpCariGenel"));
        if (!n.dokum)
            n.dokum = std::make_unique<TQrpCariGenel>(ekran.dm());
        return *n.dokum;
    };
    c.butonlar = [&ekran](bool acik) { ekran.ButonlarAcikKapali(acik); };
    c.sureBaslat = [&ekran](int adimlar) { ekran.SureBaslat(adimlar); };
    c.sureAdim = [&ekran](int adim) { ekran.SureAdim(adim); };
    c.sureBitir = [&ekran] {
        ekran.SureBitir();
        // The end of the run: the counters back to "- -", the bar emptied.
        ekran.lblMax->setText(QStringLiteral("- -"));
        ekran.lblCurrent->setText(QStringLiteral("- -"));
        ekran.ProgressBar1->setMaximum(100);
        ekran.ProgressBar1->setValue(0);
    };
    c.nabiz = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    c.ebeveyn = &ekran;
    CariGenelListesiAl(ekran.dm(), c);
}

} // namespace kf
