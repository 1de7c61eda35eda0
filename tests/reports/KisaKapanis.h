#pragma once
// Shortens each invoice screen's closing delay as it shows, and closes a
// screen that stays open so a broken batch fails instead of hanging (after
// the hang guard: a loaded machine may print for seconds first); and the
// end of a print test that drove the real invoice screen.
#include "Bekle.h"
#include "core/mainwindow/MainKomutlari.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "invoicing/screen/TfrmFatura.h"
#include "platform/ui/ScreenRegistry.h"
#include "reports/engine/DirectPrint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace kf::test {

class KisaKapanis : public QObject {
public:
    int acilan = 0;
    int takilan = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            if (auto* f = qobject_cast<TfrmFatura*>(o)) {
                ++acilan;
                f->TimerClose->setInterval(10);
                QTimer::singleShot(kf::test::kAskiMs, f, [this, f] {
                    ++takilan;
                    f->reject();
                });
            }
        }
        return false;
    }
};

// Takes the filter, the print commands, the printer and the screen away again.
inline void FaturaYazdirmaTestiniBitir(KisaKapanis& kapanis)
{
    qApp->removeEventFilter(&kapanis);
    for (FaturaKomutu k : {FaturaKomutu::KagitFaturaOngoruntu, FaturaKomutu::FaturaYaz, FaturaKomutu::MarjinAyar})
        FaturaKomutlari::remove(k);
    report::setPrinterFactory({});
    ScreenRegistry::instance().remove(QLatin1String(komut::TfrmFatura));
    EXPECT_EQ(kapanis.takilan, 0) << "an invoice screen did not close itself";
}

} // namespace kf::test
