#include "reports/itemreport/FaturaKalemListesi.h"

#include "core/DM1.h"
#include "core/helpers/YerelAyarlar.h"
#include "platform/BackgroundWait.h"
#include "platform/BesideTheWindow.h"
#include "platform/Connection.h"
#include "platform/ReadingMoment.h"
#include "platform/ui/Progress.h"
#include "platform/ui/ProgressBeside.h"
#include "reports/engine/Preparer.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "reports/itemreport/TfrmFaturaKalemRapor.h"
#include "reports/itemreport/rules/FaturaKalemRaporu.h"
#include "reports/run/ButonlarKapali.h"
#include "reports/run/KumSaati.h"

#include <QCoreApplication>
#include <functional>

namespace kf {

namespace {

// Switches the screen's buttons off for the run and deletes the user's rows
// at its end, whatever way it ends.
class KalemRaporuCalismasi {
public:
    KalemRaporuCalismasi(const std::function<void(bool)>& dugmeler, Connection& c, int kullaniciId)
        : dugmeler_(dugmeler), c_(c), kullaniciId_(kullaniciId)
    {
        if (dugmeler_) dugmeler_(false);
    }
    ~KalemRaporuCalismasi()
    {
        try {
            // A year's rows take seconds to go, and their commit most of one
            // more: the second connection deletes them while the screen
            // repaints; without one, this connection does, letting it repaint.
            const int id = kullaniciId_;
            if (!waitInBackground(c_, QStringLiteral("FaturaKalemSatirlariSil"),
                                  [id](Connection& ikinci) { FaturaKalemSatirlariSil(ikinci, id); }, [] {}))
                FaturaKalemSatirlariSil(c_, kullaniciId_, [] {
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                });
        } catch (...) {
            // The rows are deleted again before the next run of this user.
        }
        if (dugmeler_) dugmeler_(true);
    }
    KalemRaporuCalismasi(const KalemRaporuCalismasi&) = delete;
    KalemRaporuCalismasi& operator=(const KalemRaporuCalismasi&) = delete;

private:
    const std::function<void(bool)>& dugmeler_;
    Connection& c_;
    int kullaniciId_;
};

} // namespace

void FaturaKalemListesiCalistir(RaporOrtami& ortam, const RaporIstegi& istek)
{
    TDM1& dm = ortam.dm;
    if (dm.Sabit.FaturaTuru < 3)
        throw UserError(
            QStringLiteral("HATA: Bu rapor yalnızca fatura tipi 4,5,6 ve 7 gibi kalemli faturalar için alınabilir!"));
    Connection& c = *dm.ADOConnection1;
    const QString bicim = kisaTarihFormati();
    const QString tarihAraligi = istek.ilk.toString(bicim) + u'_' + istek.son.toString(bicim);
    if (ReadingMoment::lastsOn(c)) {
        // The embedded file: the pivot read from the invoices themselves, as
        // they stood at the click (the moment held while the grid reads its
        // pages); no work table, nothing written.
        ButonlarKapali kapali(ortam.dugmeler);
        ReadingMoment an(c);
        std::unique_ptr<KalemPivotSayfalari> sayfalar;
        {
            KumSaati k;
            DeferredProgress ilerleme(ortam.ebeveyn, QStringLiteral("Rapor hazırlanıyor..."), 100);
            // The lines found so far, a count the user sees grow while a
            // year is read.
            const auto adim = [&](qint64 okunan, qint64 toplam, qint64 satirlar) {
                return ilerleme.step(okunan, toplam, KalemSayaciMetni(satirlar));
            };
            try {
                if (!an.ownConnection()) {
                    sayfalar = std::make_unique<KalemPivotSayfalari>(an.connection(), istek, adim);
                } else {
                    // A year's invoices are read from a disk another program
                    // may keep busy, a read held for a quarter of a second:
                    // beside the window, on the moment's own connection, the
                    // progress moved from here.
                    besideTheWindowCounting<qint64, qint64, qint64>(
                        {0, 1, 0},
                        [&](const KalemPivotSayfalari::Ilerleme& ilerle) {
                            sayfalar = std::make_unique<KalemPivotSayfalari>(an.connection(), istek, ilerle);
                        },
                        adim);
                }
            } catch (const report::Cancelled&) {
                return;
            }
        }
        if (sayfalar->satirSayisi() == 0) {
            showErrorMessage(QStringLiteral("HATA: Rapora esas fatura kaydı bulunamadı!"));
            return;
        }
        TfrmFaturaKalemRapor f(dm, ortam.ebeveyn);
        f.SayfalariAl(std::move(sayfalar), an.ownConnection());
        f.TarihAraligi = tarihAraligi;
        f.exec();
        return;
    }
    KalemRaporuCalismasi calisma(ortam.dugmeler, c, dm.Kullanici.KullaniciId);
    int faturalar = 0;
    {
        KumSaati k;
        // A year of a large office takes a while: past a moment, a progress
        // with "İptal" over the screen, which keeps answering.
        DeferredProgress ilerleme(ortam.ebeveyn, QStringLiteral("Rapor hazırlanıyor..."), 100);
        // The rows are written, and committed, on the second connection's
        // thread where there is one: a year's millions take most of a second
        // to commit by themselves.
        const int kullanici = dm.Kullanici.KullaniciId;
        try {
            runBesideProgress(c, QStringLiteral("FTFATURAKALEMRAPOR"), ilerleme,
                              [&](Connection& baglanti, const std::function<bool(double)>& devam) {
                                  faturalar = FaturaKalemSatirlariYaz(baglanti, kullanici, istek, devam);
                              });
        } catch (const report::Cancelled&) {
            return;
        }
    }
    if (faturalar == 0) {
        showErrorMessage(QStringLiteral("HATA: Rapora esas fatura kaydı bulunamadı!"));
        return;
    }
    TfrmFaturaKalemRapor f(dm, ortam.ebeveyn);
    f.TarihAraligi = tarihAraligi;
    f.exec();
}

} // namespace kf
