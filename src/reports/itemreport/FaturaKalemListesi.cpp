#include "reports/itemreport/FaturaKalemListesi.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <memory>

#include "core/DM1.h"
#include "core/helpers/YerelAyarlar.h"
#include "platform/Connection.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Progress.h"
#include "reports/engine/Preparer.h"
#include "reports/itemreport/TfrmFaturaKalemRapor.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"
#include "reports/screen/KumSaati.h"
#include "reports/screen/TfrmRaporlar.h"

namespace kf {

namespace {

// Switches the screen's buttons off for the run and deletes the user's rows
// at its end, whatever way it ends.
class KalemRaporuCalismasi {
public:
    KalemRaporuCalismasi(TfrmRaporlar& ekran, Connection& c, int kullaniciId)
        : ekran_(ekran), c_(c), kullaniciId_(kullaniciId)
    {
        ekran_.ButonlarAcikKapali(false);
    }
    ~KalemRaporuCalismasi()
    {
        try {
            FaturaKalemSatirlariSil(c_, kullaniciId_);
        } catch (...) {
            // The rows are deleted again before the next run of this user.
        }
        ekran_.ButonlarAcikKapali(true);
    }
    KalemRaporuCalismasi(const KalemRaporuCalismasi&) = delete;
    KalemRaporuCalismasi& operator=(const KalemRaporuCalismasi&) = delete;

private:
    TfrmRaporlar& ekran_;
    Connection& c_;
    int kullaniciId_;
};

} // namespace

void FaturaKalemListesiCalistir(TfrmRaporlar& ekran)
{
    TDM1& dm = ekran.dm();
    if (dm.FaturaTuru < 3)
        throw UserError(
            QStringLiteral("HATA: Bu rapor yalnızca fatura tipi 4,5,6 ve 7 gibi kalemli faturalar için alınabilir!"));
    Connection& c = *dm.ADOConnection1;
    KalemRaporuCalismasi calisma(ekran, c, dm.KullaniciId);
    KalemRaporIstegi istek;
    istek.ilk = dm.RaporBasTarihi;
    istek.son = dm.RaporBitTarihi;
    istek.dovizCinsi = dm.RaporDovizCinsi;
    istek.firma = dm.RaporFirmaKodu;
    istek.taslakDahil = ekran.ChkTaslakDahil->isChecked();
    int faturalar = 0;
    {
        KumSaati k;
        // A year of a large office takes a while: past a moment, a progress
        // with "İptal" over the screen, which keeps answering.
        QElapsedTimer sure;
        sure.start();
        std::unique_ptr<Progress> ilerleme;
        try {
            faturalar = FaturaKalemSatirlariYaz(c, dm.KullaniciId, istek, [&](double bitti) {
                if (!ilerleme) {
                    if (sure.elapsed() < 200) return true;
                    ilerleme = std::make_unique<Progress>(&ekran, QStringLiteral("Rapor hazırlanıyor..."), 1000);
                }
                return ilerleme->step(qint64(bitti * 1000));
            });
        } catch (const report::Cancelled&) {
            return;
        }
    }
    if (faturalar == 0) {
        showErrorMessage(QStringLiteral("HATA: Rapora esas fatura kaydı bulunamadı!"));
        return;
    }
    TfrmFaturaKalemRapor f(dm, &ekran);
    const QString bicim = kisaTarihFormati();
    f.TarihAraligi = istek.ilk.toString(bicim) + u'_' + istek.son.toString(bicim);
    f.exec();
}

} // namespace kf
