// The line commands: new, edit and delete through the line window, which a
// registered screen provides.
#include "documents/debitnote/TfrmDekont.h"

#include "core/DM1.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "documents/shared/BelgeEkranParcalari.h"
#include "documents/shared/BelgeYazimi.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QScopeGuard>
#include <QTableView>

namespace kf {

namespace {

constexpr int kTasarim3EnFazlaSatir = 6;

} // namespace

void TfrmDekont::SatirKomutlariniBagla()
{
    // Each action is enabled by the screen's state (DurumuUygula).
    const SatirEylemleri e = kf::SatirKomutlariniBagla(
        this, {DBGridDetay, Bilesen<QAbstractButton>(QStringLiteral("BitBtnYeni")),
               Bilesen<QAbstractButton>(QStringLiteral("BitBtnGuncelle")),
               Bilesen<QAbstractButton>(QStringLiteral("BitBtnSil")), [this] { YeniDetay(); },
               [this] { DetayGuncelle(); }, [this] { DetaySil(); }, false});
    ActionYeni = e.yeni;
    ActionDegistir = e.degistir;
    ActionSil = e.sil;
    if (auto* b = Bilesen<QAbstractButton>(QStringLiteral("BitBtnGiderPusulasi")))
        connect(b, &QAbstractButton::clicked, this, command([this] { GiderPusulasiAktar(); }));
    connect(&ScreenRegistry::instance(), &ScreenRegistry::changed, this, [this] {
        if (opened())
            DurumuUygula();
    });
}

void TfrmDekont::YeniDetay()
{
    if (!ActionYeni->isEnabled())
        return;
    if (dekontTuru_ == 3 && Detay().isOpen() && Detay().recordCount() >= kTasarim3EnFazlaSatir) {
        showErrorMessage(QStringLiteral("Dekont formatınız en fazla 6 kalem dekont detay bilgisi girişine müsade "
                                        "etmektedir! Daha fazla giriş yapılamaz."));
        return;
    }
    DetayEkraniAc(true);
}

void TfrmDekont::DetayGuncelle()
{
    if (!ActionDegistir->isEnabled() || !Detay().isOpen() || Detay().isEmpty())
        return;
    DetayEkraniAc(false);
}

void TfrmDekont::DetayEkraniAc(bool yeni)
{
    dm_.YeniDekontDetay = yeni;
    // The line window writes the line and the total together; whatever it
    // did, the status bar follows.
    {
        const auto calisiyor = commandRunning();
        // However the window ended (a failure while it opened, too), no
        // unsaved line stays behind it.
        const auto birak = qScopeGuard([this] {
            if (Detay().isOpen() && Detay().isEditing())
                Detay().cancel();
        });
        runCommand([this] {
            QVariantMap alanlar;
            ScreenRegistry::instance().open(QString::fromLatin1(kDekontDetayEkrani), this, alanlar);
        });
    }
    IslemYapanGoster();
}

void TfrmDekont::DetaySil()
{
    if (!ActionSil->isEnabled() || !Detay().isOpen() || Detay().isEmpty())
        return;
    if (!askOkCancel(QStringLiteral("Dekonta ait belgeyi silmek istiyor musunuz?")))
        return;
    runCommand([this] {
        BelgeYazimi(dm_, kDekontBelgesi, Dekont(), LastUpdate::Always, Pencereler.Saat).run([this] { Detay().remove(); });
    });
    IslemYapanGoster();
}

} // namespace kf
